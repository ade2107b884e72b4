// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace wavelon {
namespace {

// Checks a QtCanvas by drawing on small in-memory images and reading the pixels back, or by asking
// it for font metrics, device values and system colours. The pixel tests hand a drawing function
// to the fixture's paint(), which builds a painter and a canvas for that one call, so pens, modes
// and origins start afresh with each call while the image keeps its pixels. Cases that share one
// image therefore fill it again before they paint. The other tests build image, painter and canvas
// themselves, in that order, because each works on the one before it.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A white image painted through a QtCanvas.
class CanvasImage : public ::testing::Test {
protected:
    CanvasImage() : image(80, 60, QImage::Format_RGB32) { image.fill(Qt::white); }

    // The canvas is declared after the painter, so it is destroyed first, while the painter it
    // works on is still active. Both are gone when paint() returns, and the tests read the pixels
    // only then. Whatever a test needs from the canvas later, such as metrics, has to be copied
    // out inside the drawing function.
    template <typename Draw> void paint(Draw&& draw) {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        draw(canvas);
    }

    bool ink(int x, int y) const { return image.pixel(x, y) != White; }

    // The smallest rectangle holding every pixel that is not white.
    std::optional<QRect> inkBounds() const {
        // Stays empty when the whole image is white, so a test can tell no ink from a single inked
        // pixel at the origin.
        std::optional<QRect> bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (ink(x, y)) {
                    // Each inked pixel counts as a 1 by 1 rectangle: ink at (10, 10) and (12, 11)
                    // gives left 10, top 10, width 3 and height 2.
                    bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
                }
            }
        }
        return bounds;
    }

    QImage image;
};

// The end point is left out in each direction, so a line from 10 to 30 inks 10 to 29 and one from
// 30 to 10 inks 30 down to 11. A line that simply dropped its rightmost or lowest pixel would fail
// the leftward and upward cases.
TEST_F(CanvasImage, LineToLeavesOutItsEndPoint) {
    const struct {
        QPoint from;
        QPoint to;
        QPoint lastDrawn;
    } cases[] = {
        {{10, 10}, {30, 10}, {29, 10}}, // rightward
        {{30, 20}, {10, 20}, {11, 20}}, // leftward
        {{40, 5}, {40, 25}, {40, 24}},  // downward
        {{50, 25}, {50, 5}, {50, 6}},   // upward
        {{5, 30}, {25, 50}, {24, 49}},  // diagonal
        {{60, 50}, {70, 40}, {69, 41}}, // diagonal, upward
        {{70, 55}, {71, 55}, {70, 55}}, // one pixel long
    };
    for (const auto& c : cases) {
        // The cases share one image, so ink left by an earlier line could otherwise be taken for
        // this one's.
        image.fill(Qt::white);
        paint([&](Canvas& canvas) {
            canvas.MoveTo(c.from.x(), c.from.y());
            canvas.LineTo(c.to.x(), c.to.y());
        });
        EXPECT_EQ(image.pixel(c.from), Black) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(image.pixel(c.lastDrawn), Black) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(image.pixel(c.to), White) << c.to.x() << "," << c.to.y();
    }
}

// The first line stops at (19, 10) and the second starts at the current point (20, 10), so the
// corner is drawn by the second line. If LineTo did not move the current point to its end, the
// second line would start elsewhere.
TEST_F(CanvasImage, ConsecutiveLinesJoinWithoutGapsOrOverlap) {
    paint([](Canvas& canvas) {
        canvas.MoveTo(10, 10);
        canvas.LineTo(20, 10);
        canvas.LineTo(20, 20);
    });
    for (int x = 10; x < 20; ++x) {
        EXPECT_TRUE(ink(x, 10)) << x;
    }
    for (int y = 10; y < 20; ++y) {
        EXPECT_TRUE(ink(20, y)) << y;
    }
    EXPECT_FALSE(ink(20, 20));
    // A QRect made from two points includes both, so the right edge is column 20 and the bottom
    // edge row 19, one short of the last end point.
    EXPECT_EQ(inkBounds(), QRect(QPoint(10, 10), QPoint(20, 19)));
}

// Only the end of the whole polyline is left out. The middle point (30, 10) is inked as the start
// of the second segment.
TEST_F(CanvasImage, PolylineLeavesOutItsLastPoint) {
    paint([](Canvas& canvas) {
        const CanvasPoint points[] = {{10, 10}, {30, 10}, {30, 30}};
        canvas.Polyline(points);
    });
    EXPECT_TRUE(ink(10, 10));
    EXPECT_TRUE(ink(30, 10));
    EXPECT_TRUE(ink(30, 29));
    EXPECT_FALSE(ink(30, 30));
}

// The outline of Rectangle(10, 20, 30, 35) runs through columns 10 and 29 and rows 20 and 34. The
// light grey brush fills what lies within, columns 11 to 28 and rows 21 to 33, and the last two
// checks read opposite corners of that inside.
TEST_F(CanvasImage, RectangleRightAndBottomLinesAtRightAndBottomMinusOne) {
    paint([](Canvas& canvas) {
        canvas.SelectObject(canvas.GetStockObject(gdi::LTGRAY_BRUSH));
        canvas.Rectangle(10, 20, 30, 35);
    });
    EXPECT_EQ(inkBounds(), QRect(QPoint(10, 20), QPoint(29, 34)));
    for (const QPoint edge : {QPoint(10, 27), QPoint(29, 27), QPoint(20, 20), QPoint(20, 34)}) {
        EXPECT_EQ(image.pixel(edge), Black) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(image.pixel(11, 21), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixel(28, 33), qRgb(0xC0, 0xC0, 0xC0));
}

TEST_F(CanvasImage, HollowRectangleAndRectangleWithoutOutline) {
    // On a blue ground a white fill shows up, and so does a place that was not painted; on the
    // usual white ground the two would look the same.
    image.fill(Qt::blue);
    paint([](Canvas& canvas) {
        canvas.SelectObject(canvas.GetStockObject(gdi::NULL_BRUSH));
        canvas.Rectangle(10, 10, 20, 20);
        canvas.SelectObject(canvas.GetStockObject(gdi::NULL_PEN));
        canvas.SelectObject(canvas.GetStockObject(gdi::WHITE_BRUSH));
        // With no pen the fill covers columns 40 to 48 and rows 10 to 18. Column 49 and row 19
        // stay blue, although a pen would have drawn the outline there.
        canvas.Rectangle(40, 10, 50, 20);
    });
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 255)); // the inside is left alone
    EXPECT_EQ(image.pixel(19, 19), Black);
    // Without a pen the inside ends where the outline's last pixels would be.
    EXPECT_EQ(image.pixel(40, 10), White);
    EXPECT_EQ(image.pixel(48, 18), White);
    EXPECT_EQ(image.pixel(49, 15), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(45, 19), qRgb(0, 0, 255));
}

TEST_F(CanvasImage, FillRectCoversRightAndBottomExclusive) {
    paint([](Canvas& canvas) {
        // Colours given to the canvas hold red in the lowest byte, so 0x0000FF is red here, while
        // qRgb puts red in the highest of its three colour bytes.
        const CanvasObject brush = canvas.CreateSolidBrush(0x0000FF);
        // FillRect takes the brush as an argument. It is not selected into the canvas, so it can
        // be deleted straight afterwards.
        canvas.FillRect(CanvasRect{5, 6, 15, 16}, brush);
        canvas.DeleteObject(brush);
    });
    EXPECT_EQ(inkBounds(), QRect(QPoint(5, 6), QPoint(14, 15)));
    EXPECT_EQ(image.pixel(5, 6), qRgb(255, 0, 0));
}

// Setting the origin returns the one before it, (0, 0) at first and (20, 30) the second time. The
// line from -10 to 10 lands on device columns 10 to 29 of row 30, its end at column 30 being left
// out.
TEST_F(CanvasImage, ViewportOriginMovesLogicalCoordinates) {
    paint([](Canvas& canvas) {
        EXPECT_EQ(canvas.SetViewportOrg(20, 30), (CanvasPoint{0, 0}));
        // Device to logical takes the origin off each corner: 0 - 20 = -20, 42 - 30 = 12, 80 - 20
        // = 60 and 60 - 30 = 30.
        EXPECT_EQ(canvas.DPtoLP(CanvasRect{0, 42, 80, 60}), (CanvasRect{-20, 12, 60, 30}));
        canvas.MoveTo(-10, 0);
        canvas.LineTo(10, 0);
        EXPECT_EQ(canvas.SetViewportOrg(0, 0), (CanvasPoint{20, 30}));
    });
    EXPECT_EQ(inkBounds(), QRect(QPoint(10, 30), QPoint(29, 30)));
}

// The same dotted pen is drawn in both background modes. Opaque fills the gaps with the background
// colour, red here, and transparent leaves the white image showing through.
TEST_F(CanvasImage, DottedLineGapsFollowTheBackgroundMode) {
    const struct {
        gdi::BkMode mode;
        QRgb gap;
    } cases[] = {{gdi::OPAQUE, qRgb(255, 0, 0)}, {gdi::TRANSPARENT, White}};
    for (const auto& c : cases) {
        image.fill(Qt::white);
        paint([&](Canvas& canvas) {
            const CanvasObject dotted = canvas.CreatePen(gdi::PS_DOT, 1, 0x000000);
            canvas.SelectObject(dotted);
            canvas.SetBkColor(0x0000FF);
            canvas.SetBkMode(c.mode);
            DrawLine(canvas, 0, 5, 40, true);
            // A selected object cannot be deleted, so another pen has to take the dotted one's
            // place first.
            canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
            canvas.DeleteObject(dotted);
        });
        int dots = 0;
        int gaps = 0;
        for (int x = 0; x < 40; ++x) {
            const QRgb pixel = image.pixel(x, 5);
            // A comparison adds 1 when it holds and 0 when not. Dots and gaps together must make
            // 40, so a pixel of a third colour, such as a blended edge, fails the test without the
            // dot pattern being spelled out.
            dots += pixel == Black;
            gaps += pixel == c.gap;
        }
        EXPECT_GT(dots, 10) << c.mode;
        EXPECT_GT(gaps, 10) << c.mode;
        EXPECT_EQ(dots + gaps, 40) << c.mode;
    }
}

// Selecting a pen hands back the one it replaces, which on a fresh canvas is the stock black pen.
// That handle is selected again at the end so that the red pen is free to be deleted.
TEST_F(CanvasImage, PenColourAndNullPen) {
    paint([](Canvas& canvas) {
        const CanvasObject red = canvas.CreatePen(gdi::PS_SOLID, 1, 0x000000FF);
        const CanvasObject previous = canvas.SelectObject(red);
        EXPECT_EQ(previous, canvas.GetStockObject(gdi::BLACK_PEN));
        DrawLine(canvas, 0, 5, 10, true);
        // With the null pen selected, the same call as above must leave row 7 white.
        canvas.SelectObject(canvas.GetStockObject(gdi::NULL_PEN));
        DrawLine(canvas, 0, 7, 10, true);
        canvas.SelectObject(previous);
        canvas.DeleteObject(red);
    });
    EXPECT_EQ(image.pixel(3, 5), qRgb(255, 0, 0));
    EXPECT_FALSE(ink(3, 7));
}

// The cell height and the average character width that a font request asks for, both in pixels on
// these untransformed canvases.
struct FontCase {
    int32_t height;
    int32_t width;
};

class FontMatching : public ::testing::TestWithParam<FontCase> {};

// Nothing is painted here, only measured, so a 10 by 10 image is enough for the painter to work
// on. Exact equality cannot be asked for, since the fonts installed decide how near a match can
// come.
TEST_P(FontMatching, ReportsMetricsCloseToWhatWasAsked) {
    const FontCase c = GetParam();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    LogFont request;
    request.lfHeight = c.height;
    request.lfWidth = c.width;
    request.lfPitchAndFamily = gdi::FF_SWISS;
    const CanvasObject font = canvas.CreateFontIndirect(request);
    canvas.SelectObject(font);
    const TextMetrics metrics = canvas.GetTextMetrics();
    // The height may fall one pixel short of the request but may not exceed it, so text laid out
    // in rows of the asked height does not run into the next row.
    EXPECT_LE(metrics.tmHeight, c.height);
    EXPECT_GE(metrics.tmHeight, c.height - 1);
    // The width may be off by a tenth, or by one pixel for small fonts: 3 pixels for a width of
    // 36, but 1 for a width of 7, where 7 / 10 is 0 in whole numbers.
    EXPECT_LE(std::abs(metrics.tmAveCharWidth - c.width), std::max(1, c.width / 10));
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    EXPECT_GE(metrics.tmInternalLeading, 0);
    EXPECT_LT(metrics.tmInternalLeading, metrics.tmHeight / 2 + 1);
    EXPECT_GE(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
    // Lower-case text runs close to the average width a letter.
    const CanvasSize extent = canvas.GetTextExtent("intentional readings");
    // The sample text has 20 characters. At a width of 7 it should measure about 140 pixels, give
    // or take 140 / 4 + 2 = 37.
    EXPECT_NEAR(extent.cx, 20 * c.width, 20 * c.width / 4 + 2);
    EXPECT_EQ(extent.cy, metrics.tmHeight);
}

// Most of these cells are about three times as high as wide. The 40 by 20 one is only twice as
// high, so it asks for unusually wide letters, and 9 by 3 tests the rounding at a very small size.
INSTANTIATE_TEST_SUITE_P(Sizes, FontMatching,
                         ::testing::Values(FontCase{22, 7}, FontCase{16, 5}, FontCase{25, 8},
                                           FontCase{48, 16}, FontCase{108, 36}, FontCase{40, 20},
                                           FontCase{9, 3}));

// The height stays at 24 while the asked width grows from 4 to 14, and the same word must come out
// wider at each step. A canvas that looked at the height alone would measure the same width each
// time and fail.
TEST(FontRequests, WidthFollowsTheAskedAverageAtOneHeight) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    int32_t previous = 0;
    for (const int32_t width : {4, 7, 10, 14}) {
        LogFont request;
        request.lfHeight = 24;
        request.lfWidth = width;
        request.lfFaceName = "Helvetica";
        const CanvasObject font = canvas.CreateFontIndirect(request);
        // The earlier font is kept and selected again at the end of each round, because the new
        // one cannot be deleted while it is selected.
        const CanvasObject before = canvas.SelectObject(font);
        const int32_t cx = canvas.GetTextExtent("Wednesday").cx;
        EXPECT_GT(cx, previous) << width;
        previous = cx;
        EXPECT_LE(std::abs(canvas.GetTextMetrics().tmHeight - 24), 1) << width;
        canvas.SelectObject(before);
        EXPECT_TRUE(canvas.DeleteObject(font));
    }
}

// A positive height asks for the whole cell, a negative one for the characters without the
// internal leading. So -20 must give a cell height that is 20 once the leading is taken off,
// whatever the leading of the font that was matched.
TEST(FontRequests, NegativeHeightIsTheCharacterHeight) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    LogFont request;
    request.lfHeight = -20;
    request.lfFaceName = "Helvetica";
    canvas.SelectObject(canvas.CreateFontIndirect(request));
    const TextMetrics metrics = canvas.GetTextMetrics();
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 20);
}

// The legend's size follows the system font's character height; reading it
// alone must give what the whole match of SYSTEM_FONT reports, for system
// fonts set in points or pixels, on screens of several resolutions.
TEST(FontRequests, SystemCharacterHeightIsTheStockFontsOwn) {
    // A zero means the size is not set in that unit. With both at zero the font keeps the default
    // size that QFont gives it.
    struct SystemFont {
        const char* family;
        double points;
        int pixels;
        int dotsPerInch;
    };
    const SystemFont table[] = {
        {"Sans Serif", 9, 0, 96},      {"Sans Serif", 10.5, 0, 120}, {"DejaVu Sans", 8, 0, 144},
        {"Liberation Sans", 0, 0, 96}, {"Helvetica", 0, 13, 96},     {"Monospace", 11, 0, 72},
    };
    for (const SystemFont& wanted : table) {
        QImage image(10, 10, QImage::Format_RGB32);
        // QImage keeps its resolution in dots per metre, and an inch is 0.0254 metres: 96 / 0.0254
        // is 3779.5, rounded to 3780.
        const int dotsPerMetre = static_cast<int>(std::lround(wanted.dotsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QFont font{QString::fromLatin1(wanted.family)};
        if (wanted.pixels > 0) {
            font.setPixelSize(wanted.pixels);
        } else if (wanted.points > 0) {
            font.setPointSizeF(wanted.points);
        }
        // The resolution is set before the painter opens on the image, and the font before the
        // canvas is built, so both are in place when the canvas first measures anything.
        QPainter painter(&image);
        painter.setFont(font);
        QtCanvas canvas(painter);
        // No font has been selected, so these are the metrics of the stock system font, the full
        // match that the short way is compared with.
        const TextMetrics system = canvas.GetTextMetrics();
        EXPECT_GT(system.tmHeight, 0) << wanted.family;
        EXPECT_EQ(canvas.systemCharacterHeight(), system.tmHeight - system.tmInternalLeading)
            << wanted.family << " " << wanted.points << "pt " << wanted.pixels << "px at "
            << wanted.dotsPerInch << " dpi";
    }
}

// The same three capitals are drawn with x as the left edge and with x as the middle. The bounds
// of their ink are then compared with the cell worked out from the measured width.
TEST_F(CanvasImage, TextAlignmentAndCell) {
    const struct {
        uint16_t align;
        int x;
        bool centred; // else x is the left edge
    } cases[] = {{gdi::TA_LEFT | gdi::TA_TOP, 20, false}, {gdi::TA_CENTER, 40, true}};
    for (const auto& c : cases) {
        image.fill(Qt::white);
        // Filled in by the drawing function, as the canvas that measures them no longer exists
        // when the pixels are checked.
        int32_t width = 0;
        TextMetrics metrics;
        paint([&](Canvas& canvas) {
            LogFont request;
            request.lfHeight = 20;
            request.lfWidth = 8;
            request.lfPitchAndFamily = gdi::FF_SWISS;
            const CanvasObject font = canvas.CreateFontIndirect(request);
            const CanvasObject before = canvas.SelectObject(font);
            metrics = canvas.GetTextMetrics();
            width = canvas.GetTextExtent("HHH").cx;
            canvas.SetTextAlign(c.align);
            canvas.SetBkMode(gdi::TRANSPARENT);
            canvas.TextOut(c.x, 10, "HHH");
            canvas.SelectObject(before);
            canvas.DeleteObject(font);
        });
        const auto bounds = inkBounds();
        // The bounds are dereferenced below, so the test has to stop here if no text was drawn.
        ASSERT_TRUE(bounds.has_value());
        // Centred on x = 40, a text 24 pixels wide would start at 40 - 12 = 28 and end at column
        // 51. Letters leave a little space at their sides, hence the tolerance of 3 in the checks
        // below.
        const int left = c.centred ? c.x - width / 2 : c.x;
        EXPECT_NEAR(bounds->left(), left, 3) << c.align;
        EXPECT_NEAR(bounds->right(), left + width - 1, 3) << c.align;
        // y is the top of the cell: capitals start below the internal leading
        // and end on the baseline.
        EXPECT_GE(bounds->top(), 10);
        // The row just above the baseline is the last one inked, as H has no part below it: an
        // ascent of 16 from row 10 gives row 25.
        EXPECT_NEAR(bounds->bottom(), 10 + metrics.tmAscent - 1, 1) << c.align;
    }
}

TEST_F(CanvasImage, OpaqueTextFillsItsCellInTheBackgroundColour) {
    const struct {
        gdi::BkMode mode;
        bool filled;
    } cases[] = {{gdi::OPAQUE, true}, {gdi::TRANSPARENT, false}};
    for (const auto& c : cases) {
        image.fill(Qt::white);
        CanvasSize extent;
        paint([&](Canvas& canvas) {
            canvas.SetBkMode(c.mode);
            canvas.SetBkColor(0x00FF00);
            canvas.SetTextColor(0x0000FF);
            extent = canvas.GetTextExtent("Mi");
            canvas.TextOut(5, 5, "Mi");
        });
        // The first and last pixels of the cell tell whether the background was filled. Each
        // comparison is set against the expected flag, so the transparent case also proves that
        // the corners are not green.
        EXPECT_EQ(image.pixel(5, 5) == qRgb(0, 255, 0), c.filled) << c.mode;
        EXPECT_EQ(image.pixel(5 + extent.cx - 1, 5 + extent.cy - 1) == qRgb(0, 255, 0), c.filled);
        EXPECT_FALSE(ink(5 + extent.cx + 1, 5));
        bool red = false;
        for (int y = 5; y < 5 + extent.cy; ++y) {
            for (int x = 5; x < 5 + extent.cx; ++x) {
                // Smoothed letters have blended edges, so one strongly red pixel is enough. The
                // limit on green matters, because white has full red too and would pass on red
                // alone.
                red = red || (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100);
            }
        }
        EXPECT_TRUE(red) << "text colour";
    }
}

// Text and lines take turns on one painter: each must keep its own colour,
// and a dotted line its background, whatever was drawn before it.
TEST_F(CanvasImage, TextAndLinesTakingTurnsKeepTheirOwnColours) {
    paint([](Canvas& canvas) {
        const CanvasObject dotted = canvas.CreatePen(gdi::PS_DOT, 1, 0x00000000);
        canvas.SelectObject(dotted);
        canvas.SetBkColor(0x00FF0000); // blue gaps
        canvas.SetBkMode(gdi::TRANSPARENT);
        canvas.SetTextColor(0x000000FF);
        // The text is drawn with a transparent background, so only the letters are coloured and
        // the blue background colour must not appear around them. The mode turns opaque for the
        // line alone.
        canvas.TextOut(2, 2, "MM");
        canvas.SetTextColor(0x0000FF00);
        canvas.TextOut(42, 2, "MM");
        canvas.SetBkMode(gdi::OPAQUE);
        DrawLine(canvas, 0, 25, 60, true);
        canvas.SetBkMode(gdi::TRANSPARENT);
        canvas.SetTextColor(0x000000FF);
        canvas.TextOut(2, 35, "MM");
        canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
        canvas.DeleteObject(dotted);
    });
    // How far one colour channel stands out in a region, at its strongest.
    const auto strongest = [this](QRect region, auto channel) {
        int best = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The channel's value less the mean of the other two: pure red scores 255 for red,
                // while white, grey and black score 0. Green blended with white scores no more
                // than 0 for red, which is why the second text can be held to exactly 0.
                const int others = qRed(pixel) + qGreen(pixel) + qBlue(pixel) - channel(pixel);
                best = std::max(best, channel(pixel) - others / 2);
            }
        }
        return best;
    };
    const auto red = [](QRgb p) { return qRed(p); };
    const auto green = [](QRgb p) { return qGreen(p); };
    // The three regions keep clear of row 25, where the dotted line runs, so its blue gaps do not
    // enter the text scores. The first two meet without overlapping, at columns 39 and 40.
    const QRect first(0, 0, 40, 22);
    const QRect second(40, 0, 40, 22);
    const QRect third(0, 30, 40, 30);
    EXPECT_GT(strongest(first, red), 150) << "the first text is red";
    EXPECT_GT(strongest(second, green), 150) << "the second text is green";
    EXPECT_EQ(strongest(second, red), 0) << "and not red";
    EXPECT_GT(strongest(third, red), 150) << "the text after the line is red";
    int dots = 0;
    int gaps = 0;
    for (int x = 0; x < 60; ++x) {
        dots += image.pixel(x, 25) == Black;
        gaps += image.pixel(x, 25) == qRgb(0, 0, 255);
    }
    EXPECT_GT(dots, 20) << "the line keeps its black pen after the text";
    EXPECT_GT(gaps, 20) << "and its opaque gaps";
    EXPECT_EQ(dots + gaps, 60);
}

// The stock fonts are there on a fresh canvas, without asking for them.
TEST_F(CanvasImage, StockFontsMeasureAndDrawOnAFreshCanvas) {
    TextMetrics system;
    TextMetrics fixed;
    int32_t fixedWidthOfI = 0;
    int32_t fixedWidthOfM = 0;
    paint([&](Canvas& canvas) {
        system = canvas.GetTextMetrics();
        canvas.SetBkMode(gdi::TRANSPARENT);
        // Drawn before the fixed font is selected, so the ink checked at the end comes from the
        // font a new canvas starts with.
        canvas.TextOut(2, 2, "M");
        canvas.SelectObject(canvas.GetStockObject(gdi::SYSTEM_FIXED_FONT));
        fixed = canvas.GetTextMetrics();
        fixedWidthOfI = canvas.GetTextExtent("iiii").cx;
        fixedWidthOfM = canvas.GetTextExtent("MMMM").cx;
    });
    EXPECT_GT(system.tmHeight, 0);
    EXPECT_GT(fixed.tmHeight, 0);
    EXPECT_GT(fixedWidthOfI, 0);
    // Four narrow letters measure the same as four wide ones only if each character advances
    // equally.
    EXPECT_EQ(fixedWidthOfI, fixedWidthOfM) << "the fixed font is fixed-pitch";
    EXPECT_TRUE(inkBounds().has_value());
}

// Follows a pen and a brush from creation to deletion. Deleting fails for an object that is
// selected, for a stock object and for one already deleted, and a failed call leaves the current
// selection alone.
TEST(CanvasObjectsDiscipline, SelectedObjectsCannotBeDeleted) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    const CanvasObject pen = canvas.CreatePen(gdi::PS_DASH, 1, 0x123456);
    const CanvasObject brush = canvas.CreateSolidBrush(0x654321);
    EXPECT_EQ(canvas.SelectObject(pen), canvas.GetStockObject(gdi::BLACK_PEN));
    EXPECT_EQ(canvas.SelectObject(brush), canvas.GetStockObject(gdi::WHITE_BRUSH));
    EXPECT_FALSE(canvas.DeleteObject(pen));
    // The black pen is not selected at this point, so it is refused for being a stock object.
    EXPECT_FALSE(canvas.DeleteObject(canvas.GetStockObject(gdi::BLACK_PEN)));
    EXPECT_EQ(canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN)), pen);
    EXPECT_TRUE(canvas.DeleteObject(pen));
    EXPECT_FALSE(canvas.DeleteObject(pen)); // already gone
    EXPECT_FALSE(canvas.SelectObject(pen)); // a dead object selects nothing
    // Only the brush is left. Stock objects do not count, or the number could not reach 0 at the
    // end.
    EXPECT_EQ(canvas.liveObjectCount(), 1);
    canvas.SelectObject(canvas.GetStockObject(gdi::NULL_BRUSH));
    EXPECT_TRUE(canvas.DeleteObject(brush));
    EXPECT_EQ(canvas.liveObjectCount(), 0);
}

TEST(CanvasDevice, CapsFromTheImage) {
    const struct {
        QImage::Format format;
        int32_t planes;
    } cases[] = {{QImage::Format_RGB32, 4}, {QImage::Format_Grayscale8, 1}};
    for (const auto& c : cases) {
        QImage image(321, 123, c.format);
        // The canvas turns dots per metre back into whole dots per inch: 11811 x 0.0254 is
        // 299.9994 and 5906 x 0.0254 is 150.01, so the first would come out as 299 if it were cut
        // off instead of rounded.
        image.setDotsPerMeterX(11811); // 300 dots per inch
        image.setDotsPerMeterY(5906);  // 150
        QPainter painter(&image);
        QtCanvas canvas(painter);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::HORZRES), 321);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::VERTRES), 123);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::LOGPIXELSX), 300);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::LOGPIXELSY), 150);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::PLANES), c.planes);
        // A value set by hand takes the place of the one derived from the image format.
        canvas.overrideDeviceCap(gdi::PLANES, 3);
        EXPECT_EQ(canvas.GetDeviceCaps(gdi::PLANES), 3);
    }
}

TEST(CanvasDevice, SystemColoursFromThePalette) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    QtCanvas canvas(painter, palette);
    // System colours come back with red in the lowest byte, so red 1, green 2 and blue 3 read as
    // 0x030201.
    EXPECT_EQ(canvas.GetSysColor(gdi::COLOR_WINDOW), 0x030201u);
    EXPECT_EQ(canvas.GetSysColor(gdi::COLOR_WINDOWTEXT), 0x060504u);
    EXPECT_EQ(canvas.GetSysColor(gdi::COLOR_BTNFACE), 0x090807u);
}

TEST_F(CanvasImage, BitBltCopiesUnscaled) {
    QImage source(8, 6, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(2, 1, qRgb(255, 0, 0));
    source.setPixel(7, 5, qRgb(0, 0, 255));
    paint([&](ImageCanvas& canvas) {
        canvas.SetViewportOrg(10, 0);
        // Copies 5 by 4 pixels starting at source (2, 1), which are columns 2 to 6 and rows 1 to
        // 4. The viewport origin moves the target from (20, 30) to (30, 30) but has no effect on
        // the source position.
        canvas.BitBlt(20, 30, 5, 4, source, 2, 1);
    });
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 0, 0)); // source (2, 1)
    EXPECT_FALSE(ink(35, 34));                       // (7, 5) lies outside the copied part
    EXPECT_EQ(inkBounds(), QRect(30, 30, 1, 1));
}

// The canvas changes the painter's origin and font while it lives. The inner scope destroys it
// before the painter, which must then have its untouched transform and its own font back for
// whoever draws next.
TEST(CanvasLifetime, RestoresThePainter) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QFont font = painter.font();
    {
        QtCanvas canvas(painter);
        canvas.SetViewportOrg(5, 5);
        LogFont request;
        request.lfHeight = 30;
        canvas.SelectObject(canvas.CreateFontIndirect(request));
    }
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_EQ(painter.font(), font);
}

} // namespace
} // namespace wavelon

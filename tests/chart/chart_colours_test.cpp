// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/chart_colours.h"
#include "chart/chart_painter.h"
#include "chart/legend_window.h"
#include "model/chart_geometry.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace wavelon {
namespace {

using test::AppFixture;

// Checks that the chart and the legend stay readable whatever palette the desktop uses. The
// contrast formula and the choice of replacement colours are tested on plain values first. The
// later tests set a light or dark palette, start the program under it, grab the widgets as images
// and count the pixels that do or do not stand out from their background. The palette has to be
// set before the program starts and put back after it ends, which the order of the local objects
// ensures.
constexpr ColorRef White = MakeColorRef(255, 255, 255);
constexpr ColorRef Black = MakeColorRef(0, 0, 0);

TEST(ContrastRatio, FollowsTheWcagFormula) {
    const struct {
        ColorRef a;
        ColorRef b;
        double ratio;
    } cases[] = {
        {White, Black, 21.0},
        {Black, White, 21.0},
        {MakeColorRef(119, 119, 119), White, 4.48},
        {MakeColorRef(118, 118, 118), White, 4.54},
        {MakeColorRef(0, 0, 255), White, 8.59},
        {MakeColorRef(40, 90, 200), MakeColorRef(40, 90, 200), 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
    }
}

TEST(ReadableChartColours, LightDesktopsKeepTheirColoursDarkOnesGiveWay) {
    const ColorRef cream = MakeColorRef(255, 250, 230);
    const ColorRef navy = MakeColorRef(0, 0, 128);
    const ColorRef paleGrey = MakeColorRef(170, 170, 170);
    const ColorRef midGrey = MakeColorRef(100, 100, 100);
    // Window and text are judged one after the other. A window darker than the chart's fill
    // becomes white, and a text that does not read on both the window and the fill becomes black.
    // With the fill as window and white text, only the text changes.
    const struct {
        ChartSystemColours system;
        ChartSystemColours readable;
    } cases[] = {
        {{White, Black}, {White, Black}}, // the usual light desktop: the look as it is
        {{cream, navy}, {cream, navy}},
        {{ChartFillGrey, Black}, {ChartFillGrey, Black}},
        {{MakeColorRef(35, 35, 35), MakeColorRef(230, 230, 230)}, {White, Black}},
        {{Black, White}, {White, Black}},
        {{MakeColorRef(180, 180, 180), Black}, {White, Black}}, // darker than the fill
        {{ChartFillGrey, White}, {ChartFillGrey, Black}},
        {{White, paleGrey}, {White, Black}},
        {{White, midGrey}, {White, Black}}, // reads on white, not on the grey fill
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadableChartColours(c.system), c.readable)
            << std::hex << c.system.window << " " << c.system.windowText;
    }
}

// Setting a colour by role alone covers the active, inactive and disabled groups, so the result
// does not depend on whether the window is active.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

// The desktop's palette for one test.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the palette from before the
    // change. A copy would restore it a second time, hence the deleted copy operations.
    QPalette saved_ = QApplication::palette();
};

ColorRef At(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return MakeColorRef(static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
                        static_cast<uint8_t>(qBlue(pixel)));
}

// What is behind the text and lines of an area: its most common colour.
ColorRef MostCommon(const QImage& image, const QRect& area) {
    // The area must lie inside the image and hold at least one pixel, since the largest entry of
    // an empty map cannot be read. On a tie the lowest colour value wins, as the map is sorted by
    // colour.
    std::map<ColorRef, int> counts;
    // QRect's bottom and right are the last row and column inside it, so the loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[At(image, x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

struct Readability {
    int readable = 0;   // pixels that stand out from the background well enough for text
    int unreadable = 0; // other pixels that differ from it
};

// Pixels equal to the background and those in skipped columns count in neither total; every other
// pixel counts in exactly one.
Readability Measure(const QImage& image, const QRect& area, ColorRef background,
                    const std::set<int>& skippedColumns = {}) {
    Readability result;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const ColorRef pixel = At(image, x, y);
            if (skippedColumns.contains(x) || pixel == background) {
                continue;
            }
            (ContrastRatio(pixel, background) >= ReadableTextContrast ? result.readable
                                                                      : result.unreadable)++;
        }
    }
    return result;
}

struct PaletteCase {
    const char* name;
    bool dark;
    // The text written to the settings as the value of ColourDisplay; "0" also selects the
    // stricter checks on lines and samples.
    const char* colourKey;
};

constexpr PaletteCase PaletteCases[] = {{"light, colour", false, "1"},
                                        {"light, monochrome", false, "0"},
                                        {"dark, colour", true, "1"},
                                        {"dark, monochrome", true, "0"}};

// Labels must read on the chart's fill under any desktop palette; in black
// and white the curves and the grid too.
TEST(ChartUnderAnyPalette, LabelsAndLinesReadOnWhatIsBehindThem) {
    for (const PaletteCase& c : PaletteCases) {
        // Declared before the fixture, so it is destroyed after it and the program never outlives
        // the palette it started with.
        const DesktopPalette desktop(c.dark ? DarkPalette() : QApplication::palette());
        AppFixture fixture;
        ChartWindow& window = fixture.startShown(std::string("[Wavelon]\nPerson0=Alpha:727364\n"
                                                             "DaysInView=14\nColourDisplay=") +
                                                 c.colourKey + "\n");
        const QImage chart = window.chartArea()->grab().toImage();
        const ChartViewState& view = window.viewState();
        const int height = chart.height();
        const int width = chart.width();
        const int bandTop = height - view.BandHeight;
        const int monthRowTop = height - view.MonthRowHeight;
        // The grid lines and the selection frame's sides cross the band.
        std::set<int> gridColumns = {0, width - 1};
        for (int i = 0; i <= fixture.app->settings.DaysInView; ++i) {
            // A line is left out with a neighbour on each side. For 14 days that is 15 lines and
            // at most 45 columns, so the labels between them are still measured.
            const int x = ColumnX(i, view.DayWidth8);
            gridColumns.insert({x - 1, x, x + 1});
        }

        // Starts below the band's top line and stops above the month row's. With a height of 600,
        // a band of 60 and a month row of 20, it covers rows 541 to 579, and the month row below
        // covers 581 to 598.
        const QRect dayRows(0, bandTop + 1, width, monthRowTop - bandTop - 1);
        const QRect monthRow(0, monthRowTop + 1, width, height - monthRowTop - 2);
        for (const QRect& row : {dayRows, monthRow}) {
            // Taken for each row on its own, so the two may have different fills.
            const ColorRef fill = MostCommon(chart, row);
            const Readability labels = Measure(chart, row, fill, gridColumns);
            // Only a minimum of readable pixels is asked for, because the softened edges of
            // letters may fall below the limit.
            EXPECT_GT(labels.readable, 100) << c.name << ": rows from " << row.top();
        }
        const QRect curves(1, ChartTop + 1, width - 2, bandTop - ChartTop - 2);
        if (std::string_view(c.colourKey) == "0") {
            const ColorRef background = MostCommon(chart, curves);
            const Readability lines = Measure(chart, curves, background);
            EXPECT_GT(lines.readable, 1000) << c.name;
            // In black and white nothing may be faint: a single curve or grid pixel below the
            // limit fails the case.
            EXPECT_EQ(lines.unreadable, 0) << c.name;
        }
        fixture.app.reset();
    }
}

TEST(LegendUnderAnyPalette, NamesAndSamplesReadOnItsBackground) {
    for (const PaletteCase& c : PaletteCases) {
        const DesktopPalette desktop(c.dark ? DarkPalette() : QApplication::palette());
        AppFixture fixture;
        ChartWindow& window = fixture.startShown(
            std::string("[Wavelon]\nPerson0=Alpha:727364\nColourDisplay=") + c.colourKey + "\n");
        ShowOrPlaceLegend(*fixture.app, window);
        auto* legend = dynamic_cast<LegendWindow*>(fixture.app->currentLegend.data());
        ASSERT_NE(legend, nullptr) << c.name;
        const QImage face = legend->grab().toImage();
        // A point inside the frame and left of the samples, so it shows the bare background.
        const ColorRef background = At(face, 4, 4);
        // Inside the frame: the names from x 88, the samples from 8 to 79.
        const QRect names(88, 2, face.width() - 88 - 4, face.height() - 6);
        const Readability text = Measure(face, names, background);
        EXPECT_GT(text.readable, 60) << c.name;
        if (std::string_view(c.colourKey) == "0") {
            const Readability samples =
                Measure(face, QRect(8, 2, 72, face.height() - 6), background);
            EXPECT_GT(samples.readable, 100) << c.name;
            EXPECT_EQ(samples.unreadable, 0) << c.name;
        }
        // The frame is read at the left edge, five rows down and so away from the corner.
        EXPECT_GE(ContrastRatio(At(face, 0, 5), background), ReadableTextContrast)
            << c.name << ": the frame";
        fixture.app.reset();
    }
}

} // namespace
} // namespace wavelon

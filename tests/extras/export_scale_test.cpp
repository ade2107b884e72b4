// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/chart_export.h"
#include "chart/chart_painter.h"
#include "extras/export_chart.h"
#include "support/app_fixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

// The size is divided by the scale and rounded up: 512 / 1.5 = 341.33 gives 342, and 1281 / 2 =
// 640.5 gives 641. A scale of 0 means none was set, and the pixels are taken as they are instead
// of being divided by zero.
TEST(ChartPixelsOf, APictureAtTheWindowsScaleHoldsTheWindowsChart) {
    const struct {
        QSize pixels;
        double scale;
        QSize chart;
    } cases[] = {
        {{1700, 1220}, 2.0, {850, 610}}, {{800, 500}, 1.0, {800, 500}},
        {{960, 512}, 1.5, {640, 342}},   {{1281, 64}, 2.0, {641, 32}},
        {{1000, 625}, 1.25, {800, 500}}, {{640, 341}, 0.0, {640, 341}},
    };
    for (const auto& c : cases) {
        ChartPicture picture;
        picture.width = c.pixels.width();
        picture.height = c.pixels.height();
        picture.scale = c.scale;
        EXPECT_EQ(ChartPixelsOf(picture), c.chart)
            << c.pixels.width() << "x" << c.pixels.height() << " at " << c.scale;
    }
}

// What the chart area shows on a screen at `scale`: its paint on a picture
// of that pixel ratio.
QImage ChartAreaAt(ChartWindow& window, double scale) {
    QWidget& area = *window.chartArea();
    // Sized in screen pixels, so an area of 400 by 300 at scale 2 needs 800 by 600. Giving the
    // image its pixel ratio before rendering lets the widget paint in its own coordinates and
    // still fill the picture.
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so a known background is laid down before the widget
    // paints.
    image.fill(Qt::white);
    area.render(&image);
    // Back to a ratio of 1, so that callers cut and compare plain pixels.
    image.setDevicePixelRatio(1);
    return image;
}

// The parameter is a piece of settings text appended to the start settings, so one test runs once
// for each look of the chart.
class ExportAtScale : public testing::TestWithParam<const char*> {};

// Compares, pixel by pixel, what the chart area paints at twice its size with what the export
// paints at its default size. The legend is switched off because the export would draw it into the
// picture.
TEST_P(ExportAtScale, TheDefaultPictureOfAWindowAtTwiceIsWhatTheWindowShows) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(
        std::string("[Wavelon]\nPerson0=Ann:726953\nDisplayLegend=0\n") + GetParam());
    window.resize(425 + 40, 400);
    // Lets the resize take effect before the chart area's size is read.
    QCoreApplication::processEvents();
    const double scale = 2;
    const QImage screen = ChartAreaAt(window, scale);
    const QSize size = DefaultExportSize(window.chartArea()->size(), scale);
    const ChartPicture picture = CurrentChartPicture(*fixture.app, window, size, scale);
    QImage exported(size, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read. The image is not filled
        // beforehand, so a match on every pixel also needs PaintChartPicture() to cover the whole
        // of it.
        QPainter painter(&exported);
        PaintChartPicture(painter, picture, fixture.app->sineTable);
    }
    ASSERT_EQ(screen.width(), exported.width());
    // The chart area has a strip of ChartTop above the chart that the export leaves out, so the
    // comparison starts below it, at the scaled offset.
    const QImage below =
        screen.copy(0, qRound(ChartTop * scale), exported.width(), exported.height());
    // Differences are counted and not asserted one by one, so a failure says how far apart the
    // pictures are.
    int differing = 0;
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            differing += below.pixel(x, y) != exported.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << below.width() * below.height();
}

// Once with the default colours and once in monochrome.
INSTANTIATE_TEST_SUITE_P(Looks, ExportAtScale, testing::Values("", "ColourDisplay=0\n"));

// The window's picture is its chart times the screen's ratio, and the scale counts how many whole
// times it fits in both directions. For 9999 by 9999 the width fits 11 times and the height 19, so
// the answer is 11. One missing pixel, 1699 for 1700, drops 2 to 1. Smaller sizes and an empty
// chart count as one time. At ratio 1.25 two times gives 2.5, with 641 * 2.5 = 1602.5 rounded to
// 1603.
TEST(ExportScaleFor, WholeTimesTheWindowsPictureInBothDirections) {
    const struct {
        QSize size;
        QSize chart;
        double ratio;
        double scale;
    } cases[] = {
        {{850, 519}, {850, 519}, 1, 1},        {{1700, 1038}, {850, 519}, 1, 2},
        {{3400, 2076}, {850, 519}, 1, 4},      {{1699, 1038}, {850, 519}, 1, 1},
        {{9999, 9999}, {850, 519}, 1, 11},     {{10000, 600}, {850, 519}, 1, 1},
        {{64, 64}, {850, 519}, 1, 1},          {{1700, 1038}, {850, 519}, 2, 2},
        {{3400, 2076}, {850, 519}, 2, 4},      {{801, 649}, {641, 519}, 1.25, 1.25},
        {{1603, 1298}, {641, 519}, 1.25, 2.5}, {{850, 519}, {0, 519}, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ExportScaleFor(c.size, c.chart, c.ratio), c.scale)
            << c.size.width() << "x" << c.size.height() << " of " << c.chart.width() << "x"
            << c.chart.height() << " at " << c.ratio;
    }
}

// Exports through the window's own command, size field and file prompt, so the whole path to the
// file is covered and not only the painting. The parameter is how many times the chart's size is
// exported.
class ExportAtTimesTheWindow : public testing::TestWithParam<int> {
protected:
    // The window's chart exported as the user would, `times` its size.
    QImage exportAtTimes(ChartWindow& window, int times) {
        const QSize chart(window.chartArea()->width(), window.chartArea()->height() - ChartTop);
        const QString path = fixture.folder.file(QStringLiteral("chart.png"));
        // The answer to the file prompt has to be waiting before the export asks for it. Each call
        // overwrites the same file, which is harmless as the returned picture is already in
        // memory.
        fixture.files.answer(path);
        window.exportChartCommand();
        window.exportChartWindow()->setPictureSize(chart * times);
        EXPECT_TRUE(window.exportChartWindow()->exportChart());
        // A loaded PNG may come in another pixel format, so it is brought to the one ChartAreaAt()
        // uses before pixels are compared.
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    AppFixture fixture;
};

// The region where two pictures of one size differ.
QRect ChangedRegion(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, which a union ignores, so equal pictures give an empty result.
    // Otherwise it is the box around all differences: pixels (3,4) and (10,6) give 8 by 3 at
    // (3,4). Both pictures must have the same size, as the loops go by the first.
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

// Exported from the window at whole times its chart's size, the picture is
// the one the window shows on a screen at that many times.
TEST_P(ExportAtTimesTheWindow, IsTheWindowsPictureAtThatScale) {
    const int times = GetParam();
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Ann:726953\nDisplayLegend=0\n");
    window.resize(425 + 40, 400);
    QCoreApplication::processEvents();
    const QImage screen = ChartAreaAt(window, times);
    const QImage exported = exportAtTimes(window, times);
    ASSERT_EQ(exported.width(), screen.width());
    // ChartTop times a whole number is exact, so no rounding is needed here.
    const QImage below = screen.copy(0, ChartTop * times, exported.width(), exported.height());
    EXPECT_TRUE(ChangedRegion(below, exported).isEmpty());
}

// The legend is found by exporting with and without it and taking the region that differs, once at
// the window's size and once enlarged.
TEST_P(ExportAtTimesTheWindow, TheLegendGrowsWithThePicture) {
    const int times = GetParam();
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Ann:726953\nDisplayLegend=0\n");
    window.resize(425 + 40, 400);
    QCoreApplication::processEvents();
    const QImage once = exportAtTimes(window, 1);
    const QImage scaled = exportAtTimes(window, times);
    // Switched on only after both plain pictures are taken, so the legend is all that differs
    // within each pair.
    fixture.app->settings.DisplayLegend = true;
    const QRect legendOnce = ChangedRegion(once, exportAtTimes(window, 1));
    const QRect legendScaled = ChangedRegion(scaled, exportAtTimes(window, times));
    ASSERT_FALSE(legendOnce.isEmpty());
    // One window pixel becomes `times` pixels in the export, so the tolerance is one window pixel:
    // a legend 100 wide may come out at 396 to 404 for four times.
    EXPECT_NEAR(legendScaled.width(), legendOnce.width() * times, times);
    EXPECT_NEAR(legendScaled.height(), legendOnce.height() * times, times);
}

INSTANTIATE_TEST_SUITE_P(Times, ExportAtTimesTheWindow, testing::Values(2, 4));

} // namespace
} // namespace wavelon

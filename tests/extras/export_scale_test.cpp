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
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    area.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

class ExportAtScale : public testing::TestWithParam<const char*> {};

TEST_P(ExportAtScale, TheDefaultPictureOfAWindowAtTwiceIsWhatTheWindowShows) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(
        std::string("[Wavelon]\nPerson0=Ann:726953\nDisplayLegend=0\n") + GetParam());
    window.resize(425 + 40, 400);
    QCoreApplication::processEvents();
    const double scale = 2;
    const QImage screen = ChartAreaAt(window, scale);
    const QSize size = DefaultExportSize(window.chartArea()->size(), scale);
    const ChartPicture picture = CurrentChartPicture(*fixture.app, window, size, scale);
    QImage exported(size, QImage::Format_RGB32);
    {
        QPainter painter(&exported);
        PaintChartPicture(painter, picture, fixture.app->sineTable);
    }
    ASSERT_EQ(screen.width(), exported.width());
    const QImage below =
        screen.copy(0, qRound(ChartTop * scale), exported.width(), exported.height());
    int differing = 0;
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            differing += below.pixel(x, y) != exported.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << below.width() * below.height();
}

INSTANTIATE_TEST_SUITE_P(Looks, ExportAtScale, testing::Values("", "ColourDisplay=0\n"));

} // namespace
} // namespace wavelon

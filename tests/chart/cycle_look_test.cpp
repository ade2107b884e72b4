// SPDX-License-Identifier: GPL-3.0-or-later
// The legend is read against the chart: each cycle's sample line must look
// like that cycle's curve, and the cycles must look different from each other.
#include "app/chart_window.h"
#include "chart/chart_painter.h"
#include "chart/legend_layout.h"
#include "chart/legend_window.h"
#include "model/chart_geometry.h"
#include "support/app_fixture.h"
#include "support/recording_canvas.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace wavelon {
namespace {

using test::AppFixture;
using test::CanvasCall;
using test::RecordingCanvas;

// The pens of the curves, in drawing order, on a 600 × 442 chart of 31 days.
std::vector<PenSpec> CurvePens(bool colour, int16_t cycles) {
    const DayNumber birth = DayNumberOf(1990, 5, 17);
    const PersonRecord ann{"Ann", birth};
    ChartViewState view;
    view.FirstDay = DayNumberOf(2024, 3, 4);
    view.SelectedDay = view.FirstDay + 7;
    Settings settings;
    settings.ColourDisplay = colour;
    settings.NumCycles = cycles;
    RecordingCanvas canvas;
    DrawChart(canvas, CanvasRect{0, 0, 600, 442}, false, settings, &ann, MakeCyclePens(colour),
              view, view.SelectedDay, BuildSineTable());
    std::vector<PenSpec> pens;
    for (const CanvasCall& curve : canvas.callsNamed("Polyline")) {
        pens.push_back(curve.state.pen);
    }
    return pens;
}

// The pens of the legend's sample lines, row by row: its frame and shadow
// are drawn with wider pens.
std::vector<PenSpec> SamplePens(bool colour, int16_t cycles) {
    LogFont font;
    font.lfHeight = 14;
    font.lfPitchAndFamily = gdi::FF_SWISS;
    RecordingCanvas canvas;
    DrawLegend(canvas, CanvasRect{0, 0, 180, 50},
               LegendLook{colour, cycles, MakeCyclePens(colour), font});
    std::vector<PenSpec> pens;
    for (const CanvasCall& line : canvas.callsNamed("LineTo")) {
        if (line.state.pen.width == CyclePenWidth) {
            pens.push_back(line.state.pen);
        }
    }
    return pens;
}

TEST(CycleLook, EachSampleLineIsDrawnAsItsCyclesCurve) {
    for (const bool colour : {true, false}) {
        for (const int16_t cycles : {int16_t{3}, int16_t{4}}) {
            SCOPED_TRACE(testing::Message() << "colour " << colour << ", " << cycles << " cycles");
            const std::vector<PenSpec> curves = CurvePens(colour, cycles);
            ASSERT_EQ(curves.size(), static_cast<size_t>(cycles));
            EXPECT_EQ(SamplePens(colour, cycles), curves);
        }
    }
}

// In colour the cycles differ by colour on solid lines; in black and white
// they are all black and differ by line style.
TEST(CycleLook, EveryCycleLooksDifferent) {
    std::set<ColorRef> colours;
    for (const PenSpec& pen : CurvePens(true, 4)) {
        EXPECT_EQ(pen.style, gdi::PS_SOLID);
        EXPECT_NE(pen.colour, MakeColorRef(255, 255, 255));
        colours.insert(pen.colour);
    }
    EXPECT_EQ(colours.size(), 4u);

    std::set<gdi::PenStyle> styles;
    for (const PenSpec& pen : CurvePens(false, 4)) {
        EXPECT_EQ(pen.colour, MakeColorRef(0, 0, 0));
        EXPECT_NE(pen.style, gdi::PS_NULL);
        styles.insert(pen.style);
    }
    EXPECT_EQ(styles.size(), 4u);
}

// On the screen: every colour of the legend's samples is a colour the chart
// draws its curves in.
TEST(CycleLook, TheLegendsColoursAreTheChartsOnTheScreen) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Alpha:727364\nColourDisplay=1\n");
    ShowOrPlaceLegend(*fixture.app, window);
    auto* legend = dynamic_cast<LegendWindow*>(fixture.app->currentLegend.data());
    ASSERT_NE(legend, nullptr);
    const QImage face = legend->grab().toImage();
    const QImage chart = window.chartArea()->grab().toImage();

    // The samples run from x 8 to 79, inside the frame and its shadow.
    const QRgb background = face.pixel(4, 4) & 0xFFFFFF;
    std::set<QRgb> samples;
    for (int y = 2; y < face.height() - 3; ++y) {
        for (int x = 8; x < 79; ++x) {
            if (const QRgb colour = face.pixel(x, y) & 0xFFFFFF; colour != background) {
                samples.insert(colour);
            }
        }
    }
    std::set<QRgb> drawn;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            drawn.insert(chart.pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(samples.size(), 4u);
    for (const QRgb colour : samples) {
        EXPECT_TRUE(drawn.contains(colour)) << std::hex << colour;
    }
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_painter.h"
#include "chart/legend_layout.h"
#include "model/chart_geometry.h"
#include "platform/font_faces.h"
#include "platform/qt_canvas.h"
#include "support/face_canvas.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

using test::FaceCanvas;

// The sans-serif faces installed here: the two the program ships with, and
// one whose ascent is taller than its em where it is present.
std::vector<std::string> SansSerifFacesToTry() {
    std::vector<std::string> faces = {"Liberation Sans", "DejaVu Sans"};
    if (QFontDatabase::hasFamily(QStringLiteral("Nimbus Sans"))) {
        faces.emplace_back("Nimbus Sans");
    }
    return faces;
}

TEST(SansSerifFace, TheFirstInstalledOfTheShippedFaces) {
    const struct {
        QStringList installed;
        QString chosen;
    } cases[] = {
        {{"Nimbus Sans", "DejaVu Sans", "Liberation Sans"}, "Liberation Sans"},
        {{"liberation sans"}, "Liberation Sans"},
        {{"DejaVu Sans [Foundry]", "Liberation Sans Narrow"}, "DejaVu Sans"},
        {{"Nimbus Sans", "DejaVu Sans"}, "DejaVu Sans"},
        {{"Nimbus Sans", "Liberation Serif"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstInstalledFace(ShippedSansSerifFaces, c.installed), c.chosen)
            << c.installed.join(',').toStdString();
    }
}

// Whatever the system would match for "Helvetica" or "sans-serif".
TEST(SansSerifFace, FontsAskedForByFamilyAloneGetTheShippedFace) {
    ASSERT_EQ(SansSerifFace(), "Liberation Sans") << "fonts-liberation2 is not installed";

    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    for (const int32_t height : {3, 22, -13}) {
        LogFont request;
        request.lfHeight = height;
        request.lfPitchAndFamily = gdi::FF_SWISS;
        canvas.SelectObject(canvas.CreateFontIndirect(request));
        // The painter takes the selected font when text is drawn with it.
        canvas.TextOut(0, 0, "x");
        EXPECT_EQ(painter.fontInfo().family(), "Liberation Sans") << height;
    }
}

// A chart painted twice into images, with and without its labels: the
// pixels that differ are the labels'.
struct PaintedChart {
    QImage withLabels;
    QImage withoutLabels;
    ChartViewState view;
};

PaintedChart PaintChart(const std::string& face, int16_t daysInView, int width, int height) {
    Settings settings;
    settings.DaysInView = daysInView;
    const PersonRecord person{"", DayNumberOf(1990, 5, 17)};
    const SineTable sineTable = BuildSineTable();
    PaintedChart painted;
    for (const bool labels : {true, false}) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ChartViewState view;
        view.FirstDay = DayNumberOf(2024, 1, 24); // through the 31st and a 1st
        view.SelectedDay = view.FirstDay - 1;     // no selection frame
        {
            QPainter painter(&image);
            QtCanvas qt(painter);
            FaceCanvas canvas(qt, face, labels);
            DrawChart(canvas, CanvasRect{0, 0, width, height}, false, settings, &person,
                      MakeCyclePens(true), view, view.FirstDay, sineTable);
        }
        (labels ? painted.withLabels : painted.withoutLabels) = image;
        painted.view = view;
    }
    return painted;
}

int LabelPixelsInRow(const PaintedChart& painted, int y) {
    int count = 0;
    for (int x = 0; x < painted.withLabels.width(); ++x) {
        count += painted.withLabels.pixel(x, y) != painted.withoutLabels.pixel(x, y);
    }
    return count;
}

// The band's lines lie at its top and at the month row's top; the weekday
// names and day numbers between them, the month names below.
TEST(ChartLabelRows, HoldTheirTextInEveryInstalledSansSerifFace) {
    const struct {
        int16_t days;
        int width;
        int height;
    } views[] = {{7, 640, 400},  {14, 640, 400},  {31, 640, 400}, {31, 1200, 800},
                 {90, 640, 400}, {90, 1200, 800}, {7, 1200, 800}};
    for (const std::string& face : SansSerifFacesToTry()) {
        for (const auto& v : views) {
            const PaintedChart painted = PaintChart(face, v.days, v.width, v.height);
            const int bandTop = v.height - painted.view.BandHeight;
            const int monthRowTop = v.height - painted.view.MonthRowHeight;
            std::printf("%s %d %d band %d month %d\n", face.c_str(), v.days, v.width,
                        painted.view.BandHeight, painted.view.MonthRowHeight);
            const std::string where =
                face + ", " + std::to_string(v.days) + " days in " + std::to_string(v.width);
            int labelPixels = 0;
            for (int y = bandTop + 1; y < v.height; ++y) {
                labelPixels += LabelPixelsInRow(painted, y);
            }
            EXPECT_GT(labelPixels, 10 * v.days) << where;
            EXPECT_EQ(LabelPixelsInRow(painted, bandTop), 0) << where << ": the band's top line";
            EXPECT_EQ(LabelPixelsInRow(painted, monthRowTop), 0)
                << where << ": the month row's line";
            for (int y = 0; y < bandTop; ++y) {
                ASSERT_EQ(LabelPixelsInRow(painted, y), 0)
                    << where << ": above the band, row " << y;
            }
        }
    }
}

TEST(ChartLabelRows, SmallRowIsTheCharacterHeightUnlessTheAscentIsTaller) {
    const struct {
        int32_t height;
        int32_t ascent;
        int32_t internalLeading;
        int32_t row;
    } cases[] = {
        {25, 20, 3, 22}, // a face with its accent room inside the em
        {16, 13, 2, 14},
        {22, 17, 5, 18}, // ascent and em alike: the figures' feet need a row more
        {24, 19, 7, 20}, // the ascent reaches above the em
    };
    for (const auto& c : cases) {
        TextMetrics metrics;
        metrics.tmHeight = c.height;
        metrics.tmAscent = c.ascent;
        metrics.tmDescent = c.height - c.ascent;
        metrics.tmInternalLeading = c.internalLeading;
        EXPECT_EQ(SmallRowHeightOf(metrics), c.row) << c.height << "/" << c.ascent;
    }
}

// The height of the ink of "H" drawn in the canvas's selected font.
int CapitalHeight(Canvas& canvas, QImage& image) {
    image.fill(Qt::white);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
    canvas.TextOut(2, 2, "H");
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

// The legend's letters are nine tenths as tall as the system font's, in
// whatever faces the two come.
TEST(LegendFont, LettersNineTenthsAsTallAsTheSystemFont) {
    for (const std::string& systemFace : SansSerifFacesToTry()) {
        for (const int systemPixels : {12, 13, 16, 20}) {
            for (const std::string& legendFace : SansSerifFacesToTry()) {
                QImage image(60, 60, QImage::Format_RGB32);
                QPainter painter(&image);
                QFont system(QString::fromStdString(systemFace));
                system.setPixelSize(systemPixels);
                painter.setFont(system);
                QtCanvas qt(painter);
                FaceCanvas canvas(qt, legendFace);
                const int systemCapital = CapitalHeight(canvas, image);
                const TextMetrics metrics = canvas.GetTextMetrics();
                const LogFont legend = LegendFontFor(metrics.tmHeight - metrics.tmInternalLeading);
                const CanvasObject font = canvas.CreateFontIndirect(legend);
                canvas.SelectObject(font);
                const int legendCapital = CapitalHeight(canvas, image);
                const std::string where = systemFace + " " + std::to_string(systemPixels) +
                                          " px, legend in " + legendFace;
                // Within the rounding of a pixel and a half.
                EXPECT_GE(legendCapital * 10 + 15, systemCapital * 9) << where;
                EXPECT_LE(legendCapital * 100, systemCapital * 100) << where;
                canvas.SelectObject(canvas.GetStockObject(gdi::SYSTEM_FONT));
                canvas.DeleteObject(font);
            }
        }
    }
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_canvas.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

constexpr int Width = 90;
constexpr int Height = 60;

// A white picture of Width x Height units at `scale` device pixels to the
// unit, painted through a QtCanvas.
QImage Paint(double scale, const std::function<void(Canvas&)>& draw) {
    QImage image(qRound(Width * scale), qRound(Height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        QtCanvas canvas(painter);
        draw(canvas);
    }
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

int InkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != 0xFFFFFFFF ? 1 : 0;
        }
    }
    return count;
}

// Straight lines of every style, frames and a selection frame, as the grid,
// the legend's samples and the chart's frames draw them.
void DrawStraightLines(Canvas& canvas) {
    const gdi::PenStyle styles[] = {gdi::PS_SOLID, gdi::PS_DASH, gdi::PS_DOT, gdi::PS_DASHDOT};
    int32_t y = 3;
    for (const gdi::PenStyle style : styles) {
        const CanvasObject pen = canvas.CreatePen(style, 1, 0x00505050);
        const CanvasObject old = canvas.SelectObject(pen);
        canvas.MoveTo(4, y);
        canvas.LineTo(80, y);
        canvas.MoveTo(84 - y / 3, 2);
        canvas.LineTo(84 - y / 3, 50);
        canvas.SelectObject(old);
        canvas.DeleteObject(pen);
        y += 5;
    }
    canvas.SelectObject(canvas.GetStockObject(gdi::NULL_BRUSH));
    canvas.Rectangle(10, 25, 40, 55);
    canvas.Rectangle(45, 30, 46, 31); // one pixel
    canvas.MoveTo(60, 40);
    canvas.LineTo(60, 40); // nothing
    canvas.MoveTo(60, 45);
    canvas.LineTo(61, 45); // one pixel
}

// A curve of short slanted segments, as the cycles are drawn.
void DrawCurve(Canvas& canvas) {
    const CanvasObject pen = canvas.CreatePen(gdi::PS_SOLID, 1, 0x000000FF);
    const CanvasObject old = canvas.SelectObject(pen);
    std::vector<CanvasPoint> points;
    for (int32_t x = 2; x < Width - 2; x += 3) {
        points.push_back({x, 30 + ((x / 3) % 2 == 0 ? -(x % 20) : x % 20)});
    }
    canvas.Polyline(points);
    canvas.SelectObject(old);
    canvas.DeleteObject(pen);
}

TEST(QtCanvasScale, StraightLinesAtTwiceThePixelsAreThePictureAtOneMagnified) {
    const QImage single = Paint(1, DrawStraightLines);
    const QImage twice = Paint(2, DrawStraightLines);
    const QImage magnified =
        single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_EQ(twice.size(), magnified.size());
    int differing = 0;
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            differing += twice.pixel(x, y) != magnified.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << InkCount(magnified) << " inked pixels";
}

TEST(QtCanvasScale, CurvesKeepTheirWeightAtEveryScale) {
    const int single = InkCount(Paint(1, DrawCurve));
    ASSERT_GT(single, 100);
    for (const double scale : {1.25, 1.5, 2.0}) {
        // A hairline would cover about `scale` times the pixels, a pen
        // magnified with the picture scale squared.
        const int scaled = InkCount(Paint(scale, DrawCurve));
        EXPECT_GT(scaled, single * scale * scale * 0.85) << "at " << scale;
        EXPECT_LT(scaled, single * scale * scale * 1.3) << "at " << scale;
    }
}

TEST(QtCanvasScale, OnePixelToTheUnitDrawsAsAlways) {
    // The canvas named a scale of 1 paints as on a plain image.
    QImage plain(Width, Height, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QImage named = plain;
    {
        QPainter painter(&plain);
        QtCanvas canvas(painter);
        DrawStraightLines(canvas);
        DrawCurve(canvas);
    }
    {
        QPainter painter(&named);
        QtCanvas canvas(painter, QGuiApplication::palette(), 1.0);
        DrawStraightLines(canvas);
        DrawCurve(canvas);
    }
    EXPECT_EQ(plain, named);
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_picture.h"

namespace wavelon::test {
namespace {

constexpr QRgb ChartGrey = 0xc0c0c0;
constexpr QRgb Black = 0x000000;
constexpr QRgb PhysicalRed = 0xff0000;
// The dark grey of the lines between the chart and its label band.
constexpr QRgb BandLine = 0x505050;
// The border of the window decoration Qt draws itself on Wayland.
constexpr QRgb DecorationBorder = 0xefefef;
// The sample lines run from 8 to 79, the end point not drawn.
constexpr int SampleLeft = 8;
constexpr int SampleLength = 71;

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xffffff;
}

bool Inside(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// The first point from (x, y) in steps of (dx, dy) whose colour is `colour`.
std::optional<QPoint> Seek(const QImage& image, int x, int y, int dx, int dy, QRgb colour) {
    for (; Inside(image, x, y); x += dx, y += dy) {
        if (At(image, x, y) == colour) {
            return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace

int ChartPixelCount(const QImage& screen) {
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            count += At(screen, x, y) == ChartGrey ? 1 : 0;
        }
    }
    return count;
}

std::optional<QRect> FindLegend(const QImage& screen) {
    for (int y = 0; y < screen.height(); ++y) {
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = At(screen, x, y) == PhysicalRed ? run + 1 : 0;
            const bool ends = x + 1 == screen.width() || At(screen, x + 1, y) != PhysicalRed;
            if (run != SampleLength || !ends) {
                continue;
            }
            const int left = x + 1 - run - SampleLeft;
            if (!Inside(screen, left, y) || At(screen, left, y) != Black) {
                continue;
            }
            // The frame's top edge above the sample, and how far the frame
            // runs right along it and down along its left edge; it is drawn
            // two pixels in from the right and bottom, where the shadow lies.
            const std::optional<QPoint> top = Seek(screen, left + SampleLeft, y - 1, 0, -1, Black);
            if (!top) {
                continue;
            }
            int right = left;
            while (Inside(screen, right + 1, top->y()) &&
                   At(screen, right + 1, top->y()) == Black) {
                ++right;
            }
            int bottom = y;
            while (Inside(screen, left, bottom + 1) && At(screen, left, bottom + 1) == Black) {
                ++bottom;
            }
            return QRect(QPoint(left, top->y()), QPoint(right + 2, bottom + 2));
        }
    }
    return std::nullopt;
}

std::optional<QRect> ClientAround(const QImage& screen, QPoint inside) {
    const std::optional<QPoint> left =
        Seek(screen, inside.x(), inside.y(), -1, 0, DecorationBorder);
    const std::optional<QPoint> right =
        Seek(screen, inside.x(), inside.y(), 1, 0, DecorationBorder);
    const std::optional<QPoint> top = Seek(screen, inside.x(), inside.y(), 0, -1, DecorationBorder);
    const std::optional<QPoint> bottom =
        Seek(screen, inside.x(), inside.y(), 0, 1, DecorationBorder);
    if (!left || !right || !top || !bottom) {
        return std::nullopt;
    }
    return QRect(QPoint(left->x() + 1, top->y() + 1), QPoint(right->x() - 1, bottom->y() - 1));
}

std::optional<int> LabelBandTop(const QImage& screen, const QRect& legend, int bottom) {
    for (int y = legend.bottom() + 1; y < bottom && y < screen.height(); ++y) {
        int black = 0;
        for (int x = legend.left(); x <= legend.right(); ++x) {
            black += qGray(At(screen, x, y)) <= qGray(BandLine) ? 1 : 0;
        }
        // A curve may cross the line.
        if (black * 10 >= legend.width() * 9) {
            return y;
        }
    }
    return std::nullopt;
}

int DifferingPixels(const QImage& before, const QImage& after, const QRect& area) {
    int count = 0;
    const QRect within = area & before.rect() & after.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            count += At(before, x, y) != At(after, x, y) ? 1 : 0;
        }
    }
    return count;
}

} // namespace wavelon::test

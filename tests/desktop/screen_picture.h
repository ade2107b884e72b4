// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace wavelon::test {

// Where a compositor tells no client where its windows stand, the tests find
// the program's windows in pictures of the screen, by what the program
// draws: the chart's grey fill, the legend's frame and its sample lines.

// The pixels of the chart's grey fill.
int ChartPixelCount(const QImage& screen);

// The legend's rectangle on the screen, found by its first sample line (the
// Physical cycle's red, a row no curve draws) and its black frame; none when
// no legend shows.
std::optional<QRect> FindLegend(const QImage& screen);

// The client area of the window around `inside`, a point in its chart: the
// rectangle that the light border and title bar of the window decoration Qt
// draws itself on Wayland enclose, as seen along the point's row and column.
std::optional<QRect> ClientAround(const QImage& screen, QPoint inside);

// The top of the chart's label band below `legend`: the first row under it
// that is dark across the legend's width, but where a curve crosses it. None when there is none
// above `bottom`.
std::optional<int> LabelBandTop(const QImage& screen, const QRect& legend, int bottom);

// How many pixels of `area` differ between two pictures of the screen.
int DifferingPixels(const QImage& before, const QImage& after, const QRect& area);

} // namespace wavelon::test

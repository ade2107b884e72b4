// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/image_format.h"
#include "model/chart_view_state.h"
#include "model/cycles.h"
#include "model/display_names.h"
#include "model/people.h"
#include "model/settings.h"
#include "platform/safe_file_write.h"

#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace wavelon {

// One chart as a picture: the view the main window would show below its
// toolbar strip, in a picture `width` by `height` pixels.
struct ChartPicture {
    Settings settings; // DaysInView, NumCycles, ColourDisplay, DisplayLegend
    PersonRecord person;
    ChartViewState view; // FirstDay and SelectedDay; the rest is filled by the paint
    DayNumber today = 0;
    // Someone whose curves share the chart, in lighter or grey pens; the
    // legend then names both people.
    std::optional<PersonRecord> second;
    int width = 800;
    int height = 500;
    // The window's scale: painter units to one of the chart's pixels. A
    // picture of a window at 2x, twice its size, is drawn at 2x like it.
    double scale = 1;
    const DisplayNames* names = &EnglishNames(); // the labels and the legend's names
};

// Paints the chart with the main window's own routine, and the legend where
// the floating legend stands over the window, into `painter`, which paints
// on a device `picture.width` by `picture.height` pixels at 96 dots per
// inch, magnified by `picture.scale`.
void PaintChartPicture(QPainter& painter, const ChartPicture& picture, const SineTable& sineTable);

// The picture's size in the chart's own pixels: `picture`'s size over its
// scale, rounded up so that the chart covers the whole picture.
QSize ChartPixelsOf(const ChartPicture& picture);

// Writes the picture as PNG, SVG or a one-page PDF, whole or not at all
// (WriteFileSafely). Returns an empty text, or why the file could not be
// written (to follow a colon).
QString ExportChartPicture(const ChartPicture& picture, const SineTable& sineTable,
                           ImageFormat format, const QString& path,
                           SpecialTarget special = SpecialTarget::Refuse);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_export.h"
#include "extras/extra_window.h"

#include <QSize>
#include <QStringList>
#include <optional>

class QSpinBox;
class QPushButton;

namespace wavelon {

class ChartHost;

inline constexpr uint32_t ExportChartHelpContext = 1000;

// The picture of what the main window's chart shows now, `size` pixels large,
// drawn at `scale` (the screen's device pixel ratio for an export).
ChartPicture CurrentChartPicture(const AppContext& app, ChartHost& window, QSize size,
                                 double scale = 1);

// The chart area below the toolbar strip, in the screen's pixels; exported
// at the screen's scale, it is the picture the window shows.
QSize DefaultExportSize(QSize chartAreaSize, double devicePixelRatio);

// The scale an export `size` pixels large is drawn at, for a window whose
// chart below the toolbar strip is `chartSize` large on a screen at
// `devicePixelRatio`: the screen's ratio, times the whole number of times
// the export holds the window's picture in width and in height alike, at
// least once. Text, lines and the legend grow with a picture twice the
// window's in both directions as they do on a screen at twice the ratio.
double ExportScaleFor(QSize size, QSize chartSize, double devicePixelRatio);

// The filters offered when saving, in ImageFormat order.
QStringList ImageFormatFilters();
// By the file name's extension, or none when it names no format we write.
std::optional<ImageFormat> ImageFormatOfPath(const QString& path);

// "Export chart...": the current view as PNG, SVG or PDF.
class ExportChartWindow final : public ExtraWindow {
public:
    ExportChartWindow(AppContext& app, ChartHost& chart);

    // Names the selected person and sets the size to the chart's as it
    // stands on the screen now.
    void showSelectedPerson();
    void showDefaultSize();
    QSize pictureSize() const;
    void setPictureSize(QSize size);
    QPushButton* exportButton() const { return export_; }

    // Asks where to save and writes the file; false when cancelled or failed.
    bool exportChart();

protected:
    // Names the newly selected person, or closes when no one is left.
    void followPeople() override;

private:
    void showPersonName();

    ChartHost& chart_;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QPushButton* export_ = nullptr;
};

} // namespace wavelon

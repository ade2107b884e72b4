// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/legend_layout.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

namespace wavelon {

class AppContext;
class ChartHost;
enum class ChangeLasts;

// The small floating window that names the cycles beside a sample of each
// cycle's pen. It has no caption or border: a press anywhere drags it, a
// double click closes it and switches the legend off for good, until the
// View dialog switches it on again.
class LegendWindow final : public QWidget {
public:
    // A hidden legend owned by `owner`; ShowOrPlaceLegend shows it.
    LegendWindow(AppContext& app, ChartHost& owner);
    ~LegendWindow() override;

    const LogFont& legendFont() const { return font_; }

    // Sizes the legend to its names and puts it at the bottom right of the
    // main window, then gives the keyboard focus back to the main window.
    void PlaceLegend();

    // The main window's state changed: the next chart paint puts the legend
    // back at its corner.
    void requestReposition() { repositionPending_ = true; }
    bool repositionPending() const { return repositionPending_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showHelp();
    // What every end of the legend does, whoever causes it; runs once. The
    // legend is switched off for as long as `switchedOff` says, if at all.
    void retire(std::optional<ChangeLasts> switchedOff);
    // Closes, to be opened afresh, when the View dialog changed what it shows.
    void followSettings(uint16_t keys);

    AppContext& app_;
    ChartHost& owner_;
    LogFont font_;
    bool retired_ = false;
    bool closingByUser_ = false; // a double click is closing the window
    bool repositionPending_ = false;

    // A drag in progress: where the press was on the screen and where the
    // window stood then.
    bool dragging_ = false;
    bool systemMoveTried_ = false;
    QPoint pressPosition_;
    QPoint originAtPress_;
};

// What the legend shows, as a screen reader reads it: each cycle shown with
// the colour of its line, or in black and white the line's pattern.
QString LegendDescription(bool colourDisplay, int16_t numCycles,
                          const DisplayNames& names = EnglishNames());

// What the chart paint does for the legend after drawing a chart: creates
// the legend when it is switched on and missing, or puts it back at the
// bottom right after the main window was minimised, maximised or restored.
// Does nothing while the people list is empty or the main window minimised.
void ShowOrPlaceLegend(AppContext& app, ChartHost& owner);

// Closes an open legend without recording it as switched off in the
// settings file: only the user's double click does that.
void CloseLegendQuietly(AppContext& app);

// The open legend, if any, comes back to its corner at the next chart paint.
void RequestLegendReposition(AppContext& app);
// Whether the open legend waits to be put back at its corner.
bool LegendRepositionPending(const AppContext& app);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's first frame as kept paint calls, and the bare windows that
// play them back: the start-up's floor, drawing what the program drew with
// bare Qt, without the program's code.

#include "support/paint_recording.h"

#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace wavelon::bench {

struct FirstFrameCalls {
    QRect window; // the main window, on the screen
    QRect area;   // its chart area, toolbar buttons included
    QRect bar;    // its scroll bar
    int barMinimum = 0, barMaximum = 0, barPageStep = 0, barValue = 0;
    PaintRecording chart;
    // Where windows are placed by the program, the legend floats as a window
    // of its own; elsewhere it is a child of the area and in `chart`.
    bool legendIsWindow = false;
    QRect legend; // on the screen
    PaintRecording legendCalls;
};

bool SaveFirstFrameCalls(const QString& path, const FirstFrameCalls& calls);
bool LoadFirstFrameCalls(const QString& path, FirstFrameCalls& calls);

// Paints nothing but the kept calls.
class ReplayWidget final : public QWidget {
public:
    ReplayWidget(const PaintRecording& calls, QWidget* parent, Qt::WindowFlags flags = {});
    // Runs after each paint.
    void onPainted(std::function<void()> painted) { painted_ = std::move(painted); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const PaintRecording& calls_;
    std::function<void()> painted_;
};

// A bare main window, its area playing the chart back above a bare scroll
// bar, and a bare frameless window with the legend, where the program put
// them.
class BareFirstFrame {
public:
    explicit BareFirstFrame(const FirstFrameCalls& calls);
    void show();
    QWidget& window() { return window_; }
    ReplayWidget& area() { return area_; }
    QWidget* legend() { return legend_.get(); }

private:
    QWidget window_;
    ReplayWidget area_;
    QScrollBar bar_;
    std::unique_ptr<ReplayWidget> legend_;
};

} // namespace wavelon::bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/navigation.h"

#include <QPoint>
#include <QWidget>
#include <functional>

namespace wavelon {

class AppContext;
class ChartHost;

// What the chart area leaves to the window around it.
struct ChartAreaActions {
    std::function<void(QPoint globalPosition)> openWindowMenu;
    std::function<void(QPoint position, bool doubleClick)> selectDayAt;
    std::function<void(ScrollCode code)> scroll;
};

// The client area of the main window above its scroll bar: the chart is
// painted here, the toolbar sits on its top strip, and clicks and the wheel
// here reach the window's navigation.
class ChartArea final : public QWidget {
public:
    // Sits in the window `host` owns and paints the chart it holds.
    ChartArea(AppContext& app, ChartHost& host, ChartAreaActions actions);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The chart looks the same with and without the focus: gaining or losing
    // it repaints nothing, as it would by default (the window's activation
    // after its first frame painted the whole chart again).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    AppContext& app_;
    ChartHost& host_;
    ChartAreaActions actions_;
};

} // namespace wavelon

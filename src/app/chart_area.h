// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace wavelon {

class ChartWindow;

// The client area of the main window above its scroll bar: the chart is
// painted here, the toolbar sits on its top strip, and clicks and the wheel
// here reach the window's navigation.
class ChartArea final : public QWidget {
public:
    explicit ChartArea(ChartWindow& window);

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
    ChartWindow& window_;
};

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_area.h"

#include "app/application.h"
#include "app/chart_window.h"
#include "app/first_frame.h"
#include "chart/chart_colours.h"
#include "chart/chart_painter.h"
#include "chart/legend_window.h"
#include "model/clock.h"
#include "platform/accessibility.h"
#include "platform/qt_canvas.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cstdlib>

namespace wavelon {

ChartArea::ChartArea(ChartWindow& window) : QWidget(&window), window_(window) {
    SetAccessibleRole(this, QAccessible::Chart);
    // The background, where no grey fill covers it, is the system window
    // colour, unless the chart's lines and labels would not read on it.
    setAutoFillBackground(true);
    setPalette(ReadableChartPalette(palette()));
}

void ChartArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtCanvas canvas(painter, palette());
    // The display's measures, as a window's device context reports them.
    if (const QScreen* screen = this->screen()) {
        canvas.overrideDeviceCap(gdi::HORZRES, screen->geometry().width());
        canvas.overrideDeviceCap(gdi::VERTRES, screen->geometry().height());
    }
    Application& app = window_.app_;
    const ChartPainted painted =
        DrawChart(canvas, CanvasRect{0, 0, width(), height()}, window_.isMinimized(), app.settings,
                  app.people, window_.pens_, window_.view_, TodayOf(app.clock()), app.sineTable,
                  nullptr, app.names);
    if (painted == ChartPainted::Chart) {
        ShowOrPlaceLegend(app, window_);
        NoteChartFrameFinished();
    }
}

void ChartArea::focusInEvent(QFocusEvent*) {}

void ChartArea::focusOutEvent(QFocusEvent*) {}

void ChartArea::mousePressEvent(QMouseEvent* event) {
    // The toolbar strip beside the buttons opens the window menu.
    if (event->button() == Qt::LeftButton && event->position().y() < ChartTop) {
        window_.windowMenu()->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        window_.selectDayAt(event->position().toPoint(), false);
    } else if (event->button() == Qt::RightButton) {
        window_.app_.ShowHelp(HelpCommand::Context, window_.app_.helpContext, &window_);
    }
}

void ChartArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        window_.selectDayAt(event->position().toPoint(), true);
    }
}

void ChartArea::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel moves the selection by a day.
    const int notches = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(notches); ++i) {
        window_.scroll(notches > 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    }
    event->accept();
}

} // namespace wavelon

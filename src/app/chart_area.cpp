// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_area.h"

#include "app/first_frame.h"
#include "chart/chart_colours.h"
#include "chart/chart_host.h"
#include "chart/chart_painter.h"
#include "chart/legend_window.h"
#include "model/clock.h"
#include "platform/accessibility.h"
#include "platform/app_context.h"
#include "platform/qt_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cstdlib>
#include <utility>

namespace wavelon {

ChartArea::ChartArea(AppContext& app, ChartHost& host, ChartAreaActions actions)
    : QWidget(&host.ownerWidget()), app_(app), host_(host), actions_(std::move(actions)) {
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
    AppContext& app = app_;
    const ChartPainted painted =
        DrawChart(canvas, CanvasRect{0, 0, width(), height()}, host_.ownerWidget().isMinimized(),
                  app.settings, app.people.selectedPerson(), host_.cyclePens(), host_.viewState(),
                  TodayOf(app.clock()), app.sineTable, nullptr, app.names);
    if (painted == ChartPainted::Chart) {
        ShowOrPlaceLegend(app, host_);
        NoteChartFrameFinished();
    }
}

void ChartArea::focusInEvent(QFocusEvent*) {}

void ChartArea::focusOutEvent(QFocusEvent*) {}

void ChartArea::mousePressEvent(QMouseEvent* event) {
    // The toolbar strip beside the buttons opens the window menu.
    if (event->button() == Qt::LeftButton && event->position().y() < ChartTop) {
        actions_.openWindowMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        actions_.selectDayAt(event->position().toPoint(), false);
    } else if (event->button() == Qt::RightButton) {
        app_.ShowHelp(HelpCommand::Context, app_.helpContext, &host_.ownerWidget());
    }
}

void ChartArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        actions_.selectDayAt(event->position().toPoint(), true);
    }
}

void ChartArea::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel moves the selection by a day.
    const int notches = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(notches); ++i) {
        actions_.scroll(notches > 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    }
    event->accept();
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/legend_window.h"

#include "chart/chart_colours.h"
#include "chart/chart_host.h"
#include "model/help_contexts.h"
#include "platform/accessibility.h"
#include "platform/app_context.h"
#include "platform/app_events.h"
#include "platform/qt_canvas.h"
#include "platform/task_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>

namespace wavelon {
namespace {

// Runs `use` on a canvas with the widget's font and resolution, for
// measuring outside a paint.
template <typename Use> auto WithMeasuringCanvas(const QWidget& widget, Use&& use) {
    QImage image = MeasuringImage(widget.logicalDpiX(), widget.logicalDpiY());
    QPainter painter(&image);
    painter.setFont(widget.font());
    QtCanvas canvas(painter, widget.palette());
    return use(canvas);
}

// The main window's rectangle on the screen, its frame included.
CanvasRect FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return CanvasRect{frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

void GiveFocusBack(QWidget& owner) {
    // Never away from a dialog the user is working in.
    if (!owner.isVisible() || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    owner.activateWindow();
    owner.setFocus();
}

} // namespace

LegendWindow::LegendWindow(AppContext& app, ChartHost& owner)
    // Where the window system places top-level windows itself, a floating
    // legend could never be put at its corner: it is drawn inside the chart.
    : QWidget(app.windowSystem.placesWindows ? &owner.ownerWidget() : owner.chartArea(),
              app.windowSystem.placesWindows
                  ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                  : Qt::Widget),
      app_(app), owner_(owner) {
    SetAccessibleRole(this, QAccessible::Window);
    // Frameless, it has no title for a screen reader to read.
    setAccessibleName(QCoreApplication::translate("Legend", "Legend"));
    setAccessibleDescription(
        LegendDescription(app.settings.ColourDisplay, app.settings.NumCycles, app.names));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The keys always belong to the chart.
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QString());
    setPalette(ReadableChartPalette(palette()));
    const int32_t systemCharacterHeight = WithMeasuringCanvas(
        *this, [](const QtCanvas& canvas) { return canvas.systemCharacterHeight(); });
    font_ = LegendFontFor(systemCharacterHeight);
    if (isWindow()) {
        KeepOffTaskBar(*this);
    }
    connect(&app_.events(), &AppEvents::settingsChanged, this, &LegendWindow::followSettings);
}

LegendWindow::~LegendWindow() {
    // Going with the main window, or after a close already handled: the
    // setting stays as it is.
    retire(ChangeLasts::ThisRun);
}

void LegendWindow::retire(std::optional<ChangeLasts> switchedOff) {
    if (retired_) {
        return;
    }
    retired_ = true;
    if (app_.currentLegend == this) {
        app_.currentLegend = nullptr;
    }
    if (switchedOff) {
        app_.setLegendShown(false, *switchedOff);
    }
}

void LegendWindow::followSettings(uint16_t keys) {
    if ((keys & ViewKeys) == 0 || retired_) {
        return;
    }
    // The next chart paint opens the legend afresh, measured for the new
    // cycles and drawn in the new pens, while the settings say it is on.
    retire(std::nullopt);
    close();
}

void LegendWindow::PlaceLegend() {
    const LegendSize size = WithMeasuringCanvas(*this, [this](Canvas& canvas) {
        return MeasureLegend(canvas, font_, app_.settings.NumCycles, app_.names);
    });
    const QWidget& owner = owner_.ownerWidget();
    const int16_t bandHeight = owner_.viewState().BandHeight;
    if (isWindow()) {
        const int32_t frameWidth = owner.geometry().x() - owner.frameGeometry().x();
        const CanvasPoint topLeft = LegendTopLeft(FrameOf(owner), frameWidth, bandHeight, size);
        setGeometry(topLeft.x, topLeft.y, size.width, size.height);
    } else {
        // The same corner of the main window, in the chart's own coordinates;
        // the window system keeps the frame to itself.
        const QPoint origin = parentWidget()->mapFrom(&owner, QPoint(0, 0));
        const CanvasRect window{origin.x(), origin.y(), origin.x() + owner.width(),
                                origin.y() + owner.height()};
        const CanvasPoint topLeft = LegendTopLeft(window, 0, bandHeight, size);
        setGeometry(topLeft.x, topLeft.y, size.width, size.height);
        raise();
    }
    repositionPending_ = false;
    if (isWindow()) {
        GiveFocusBack(owner_.ownerWidget());
    }
}

namespace {

// The lines of MakeCyclePens, cycle by cycle.
constexpr std::array<const char*, CycleCount> ColourLines = {
    QT_TRANSLATE_NOOP("Legend", "%1: red line"), QT_TRANSLATE_NOOP("Legend", "%1: green line"),
    QT_TRANSLATE_NOOP("Legend", "%1: yellow line"), QT_TRANSLATE_NOOP("Legend", "%1: blue line")};
constexpr std::array<const char*, CycleCount> MonochromeLines = {
    QT_TRANSLATE_NOOP("Legend", "%1: solid line"), QT_TRANSLATE_NOOP("Legend", "%1: dashed line"),
    QT_TRANSLATE_NOOP("Legend", "%1: dotted line"),
    QT_TRANSLATE_NOOP("Legend", "%1: dash-dotted line")};

} // namespace

QString LegendDescription(bool colourDisplay, int16_t numCycles, const DisplayNames& names) {
    const auto& lines = colourDisplay ? ColourLines : MonochromeLines;
    QStringList parts;
    for (int k = 0; k < std::clamp<int>(numCycles, 0, CycleCount); ++k) {
        parts << QCoreApplication::translate("Legend", lines[k])
                     .arg(QString::fromStdString(names.cycles[k]));
    }
    return parts.join(QStringLiteral(", "));
}

void LegendWindow::paintEvent(QPaintEvent*) {
    // The legend has no parts of its own: its description says what it shows,
    // and follows the View dialog's changes as the picture does.
    const QString description =
        LegendDescription(app_.settings.ColourDisplay, app_.settings.NumCycles, app_.names);
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
    QPainter painter(this);
    QtCanvas canvas(painter, palette());
    // The display's rows, not the legend's own.
    if (const QScreen* display = screen()) {
        canvas.overrideDeviceCap(gdi::VERTRES, display->geometry().height());
    }
    const LegendLook look{app_.settings.ColourDisplay, app_.settings.NumCycles, owner_.cyclePens(),
                          font_, &app_.names};
    DrawLegend(canvas, CanvasRect{0, 0, width(), height()}, look);
}

void LegendWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        showHelp();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        systemMoveTried_ = false;
        pressPosition_ = event->globalPosition().toPoint();
        originAtPress_ = pos();
    }
}

void LegendWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint offset = event->globalPosition().toPoint() - pressPosition_;
    if (!systemMoveTried_) {
        // A press that stays put may still become a double click.
        if (offset.manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        systemMoveTried_ = true;
        // The window system moves the window as if by its caption where it
        // can; elsewhere the legend follows the mouse itself.
        if (isWindow() && windowHandle() != nullptr && windowHandle()->startSystemMove()) {
            dragging_ = false;
            return;
        }
    }
    if (isWindow()) {
        move(originAtPress_ + offset);
        return;
    }
    // Inside the chart it stays wholly in view.
    const QSize room = parentWidget()->size() - size();
    const QPoint wanted = originAtPress_ + offset;
    move(std::clamp(wanted.x(), 0, std::max(0, room.width())),
         std::clamp(wanted.y(), 0, std::max(0, room.height())));
}

void LegendWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        // A window manager may hand the keyboard to whatever it just moved.
        if (isWindow()) {
            GiveFocusBack(owner_.ownerWidget());
        }
    }
}

void LegendWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        closingByUser_ = true;
        close();
        closingByUser_ = false;
    }
}

void LegendWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LegendWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The window goes later, but the legend ends now. Only the user's double
    // click switches it off in the file: the window system and the program's
    // own shutdown close every window, and the legend must come back next run.
    retire(closingByUser_ ? ChangeLasts::InFile : ChangeLasts::ThisRun);
}

void LegendWindow::showHelp() {
    app_.ShowHelp(HelpCommand::Context, LegendHelpContext, &owner_.ownerWidget());
}

void ShowOrPlaceLegend(AppContext& app, ChartHost& owner) {
    if (app.people.Count == 0 || owner.ownerWidget().isMinimized()) {
        return;
    }
    if (app.currentLegend.isNull()) {
        if (!app.settings.DisplayLegend) {
            return;
        }
        auto* legend = new LegendWindow(app, owner);
        app.currentLegend = legend;
        legend->PlaceLegend();
        legend->show();
        if (legend->isWindow()) {
            GiveFocusBack(owner.ownerWidget());
        }
        return;
    }
    auto* legend = dynamic_cast<LegendWindow*>(app.currentLegend.data());
    if (legend && legend->repositionPending()) {
        legend->PlaceLegend();
    }
}

void CloseLegendQuietly(AppContext& app) {
    if (app.currentLegend.isNull()) {
        return;
    }
    app.currentLegend->close();
}

void RequestLegendReposition(AppContext& app) {
    if (auto* legend = dynamic_cast<LegendWindow*>(app.currentLegend.data())) {
        legend->requestReposition();
    }
}

bool LegendRepositionPending(const AppContext& app) {
    const auto* legend = dynamic_cast<const LegendWindow*>(app.currentLegend.data());
    return legend && legend->repositionPending();
}

} // namespace wavelon

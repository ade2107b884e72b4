// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"

#include "app/chart_area.h"
#include "app/first_frame.h"
#include "chart/chart_accessible_text.h"
#include "chart/chart_colours.h"
#include "chart/chart_painter.h"
#include "chart/legend_window.h"
#include "chart/navigation_keys.h"
#include "chart/scroll_actions.h"
#include "chart/toolbar.h"
#include "dialogs/about_dialog.h"
#include "dialogs/people_dialog.h"
#include "dialogs/view_dialog.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "interp/interpretation_window.h"
#include "model/clock.h"
#include "model/window_state.h"
#include "platform/accessibility.h"
#include "platform/app_context.h"
#include "platform/app_events.h"
#include "platform/bitmaps.h"
#include "platform/frame_placement.h"
#include "platform/help_hook.h"
#include "platform/qt_canvas.h"
#include "platform/window_keys.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/printer_device.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>

namespace wavelon {
namespace {

constexpr int DateCheckMilliseconds = 20000;
constexpr int LegendSettleMilliseconds = 2000;

} // namespace

ChartWindow::ChartWindow(AppContext& app) : app_(app) {
    SetAccessibleRole(this, QAccessible::Window);
    setWindowTitle(QStringLiteral("Wavelon"));
    setFocusPolicy(Qt::StrongFocus);

    // A sixth of the screen from its top left corner, four sixths of it in
    // size, frame included.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        PlaceFrame(*this, QRect(size.width() / 6, size.height() / 6, size.width() / 6 * 4,
                                size.height() / 6 * 4));
    }
    // After a change of the window state the window manager moves and sizes
    // the window in several steps; the legend follows them for a moment.
    legendSettle_ = new QTimer(this);
    legendSettle_->setSingleShot(true);
    legendSettle_->setInterval(LegendSettleMilliseconds);
    // Five buttons side by side, and the toolbar's height twice over.
    setMinimumSize(ButtonCount * ButtonWidth, 2 * 52);

    area_ = new ChartArea(
        app_, *this,
        {[this](QPoint globalPosition) { windowMenu_->popup(globalPosition); },
         [this](QPoint position, bool doubleClick) { selectDayAt(position, doubleClick); },
         [this](ScrollCode code) { scroll(code); }});
    // A screen reader follows the focus: let it rest on the chart, which
    // tells the selected day.
    area_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(area_);
    makeScrollBar();
    makeToolbar();
    view_ = InitialViewState(app_.clock(), app_.settings.DaysInView);
    makeWindowMenu();

    helpHook_ = std::make_unique<HelpHook>(this);
    // Quitting closes the legend too, which only a double click switches off.
    OnKeys(this, QuitKeys(), [this] { close(); });
    LoadPerson(false);
    refreshCyclePens();
    refreshWindowIcon();
    connect(&app_.events(), &AppEvents::settingsChanged, this, &ChartWindow::followSettings);
    restoreSavedWindowState();
}

void ChartWindow::makeScrollBar() {
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    scrollBar_->setAccessibleName(QCoreApplication::translate("ChartWindow", "Days shown"));
    scrollBar_->setRange(0, ScrollRangeMax);
    scrollBar_->setTracking(false);
    connect(scrollBar_, &QAbstractSlider::actionTriggered, this, &ChartWindow::onScrollAction);
    // Without tracking, dragging the thumb reports only its moves.
    connect(scrollBar_, &QAbstractSlider::sliderMoved, this,
            [this](int position) { scroll(ScrollCode::ThumbTrack, position); });
}

void ChartWindow::makeToolbar() {
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new ToolbarButton(i, area_);
        button->move(i * ButtonWidth, 0);
        button->onHelpRequest = [this](uint32_t context) {
            if (context == HelpOnHelpContext) {
                app_.ShowHelp(HelpCommand::HelpOnHelp, 0, this);
            } else {
                app_.ShowHelp(HelpCommand::Context, context, this);
            }
        };
        buttons_[i] = button;
        shortcutKeys_[i] = ShortcutKeyOf(ButtonLabel(i).toStdString());
    }
    connect(buttons_[PeopleButton], &QAbstractButton::clicked, this, &ChartWindow::peopleCommand);
    connect(buttons_[ViewButton], &QAbstractButton::clicked, this, &ChartWindow::viewCommand);
    connect(buttons_[InterpretButton], &QAbstractButton::clicked, this,
            &ChartWindow::interpretCommand);
    connect(buttons_[PrintButton], &QAbstractButton::clicked, this, &ChartWindow::printCommand);
    connect(buttons_[HelpButton], &QAbstractButton::clicked, this, &ChartWindow::helpCommand);
}

void ChartWindow::makeWindowMenu() {
    // Where the window system keeps no menu of ours, the window has its own,
    // opened from the keyboard or by a click on the toolbar strip beside the
    // buttons.
    windowMenu_ = new QMenu(this);
    windowMenu_->addAction(QCoreApplication::translate("ChartWindow", "&Critical days..."), this,
                           &ChartWindow::criticalDaysCommand);
    windowMenu_->addAction(QCoreApplication::translate("ChartWindow", "C&ompare with..."), this,
                           &ChartWindow::compareCommand);
    windowMenu_->addAction(QCoreApplication::translate("ChartWindow", "&Export chart..."), this,
                           &ChartWindow::exportChartCommand);
    windowMenu_->addSeparator();
    // They need a person's chart.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> actions = windowMenu_->actions();
        for (qsizetype i = 0; i < 3 && i < actions.size(); ++i) {
            actions[i]->setEnabled(app_.people.Count > 0);
        }
    });
    windowMenu_->addAction(QCoreApplication::translate("ChartWindow", "&About Wavelon..."), this,
                           &ChartWindow::aboutCommand);
}

ChartWindow::~ChartWindow() {
    if (timerHandle_ != 0) {
        killTimer(timerHandle_);
        timerHandle_ = 0;
    }
    if (app_.helpUsed) {
        app_.helpEngine().WinHelp(this, app_.helpFilePath, HelpCommand::Quit, 0);
    }
    helpHook_.reset();
    // The interpretation and the legend go with this window's children, after
    // this part of the window is gone: nothing may call back into it.
    if (QWidget* interpretation = app_.currentInterpretation.data()) {
        disconnect(interpretation, nullptr, this, nullptr);
    }
    disconnect(&app_.events(), nullptr, this, nullptr);
}

QWidget* ChartWindow::chartArea() const {
    return area_;
}

void ChartWindow::followSettings(uint16_t keys) {
    // A legend switched off leaves the chart as it is; one switched on opens
    // at the next paint.
    const bool legendOn = (keys & SaveDisplayLegend) != 0 && app_.settings.DisplayLegend;
    if ((keys & (SaveDaysInView | SaveColourDisplay | SaveShowIntuitional)) == 0 && !legendOn) {
        return;
    }
    refreshCyclePens();
    if ((keys & SaveColourDisplay) != 0) {
        area_->update();
    } else {
        const Rect16& r = view_.ChartRect;
        area_->update(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
    describeSelection(); // the cycles shown may have changed
}

void ChartWindow::refreshCyclePens() {
    pens_ = MakeCyclePens(app_.settings.ColourDisplay);
}

NavigationContext ChartWindow::navigationContext() const {
    return {app_.settings.DaysInView, app_.people.selectedPerson(),
            !app_.currentInterpretation.isNull()};
}

void ChartWindow::LoadPerson(bool repaint) {
    apply(wavelon::LoadPerson(view_, navigationContext(), repaint));
}

void ChartWindow::goToDay(DayNumber day) {
    apply(GoToDay(view_, day, navigationContext()));
}

void ChartWindow::apply(const NavigationEffects& effects) {
    if (effects.caption) {
        setWindowTitle(QString::fromUtf8(*effects.caption));
    }
    if (effects.scrollPosition) {
        scrollPosition_ = *effects.scrollPosition;
        // While the thumb is dragged the bar is left where the user holds it.
        if (effects.redrawScrollBar) {
            scrollBar_->setSliderPosition(scrollPosition_);
            scrollBar_->setValue(scrollPosition_);
        }
    }
    if (effects.invalidateClient) {
        area_->update();
    } else if (effects.invalidateChart) {
        const Rect16& r = view_.ChartRect;
        area_->update(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
    // Only the minimised picture follows the view; the program icon stays.
    if (isMinimized() && (effects.invalidateClient || effects.invalidateChart)) {
        refreshWindowIcon();
    }
    // The comparison shows the same days.
    if (compare_ != nullptr && compare_->isVisible() &&
        (effects.invalidateClient || effects.invalidateChart)) {
        compare_->chart()->update();
    }
    if (effects.closeInterpretation) {
        CloseInterpretation(app_);
    }
    if (effects.showInterpretation) {
        ShowInterpretation(app_, view_.SelectedDay);
    }
    describeSelection();
}

void ChartWindow::describeSelection() {
    const PersonRecord* person = app_.people.selectedPerson();
    const QString day = person == nullptr
                            ? QString()
                            : QString::fromStdString(SelectedDayText(
                                  view_.SelectedDay, *person, app_.settings.NumCycles, app_.names));
    const QString name =
        day.isEmpty() ? QCoreApplication::translate("ChartWindow", "Biorhythm chart") : day;
    // With no one in the list, a newcomer learns where to begin.
    const bool nobody = person == nullptr;
    buttons_[PeopleButton]->setHighlighted(nobody);
    QString description =
        nobody ? QCoreApplication::translate(
                     "ChartWindow", "No people yet: press P or click People to add someone.")
        : day.isEmpty() ? QString()
                        : QCoreApplication::translate("ChartWindow", "Biorhythm chart of %1")
                              .arg(QString::fromStdString(person->Name));
    // The interpretation opens beside the chart, which keeps the keyboard: a
    // screen reader hears of it from the chart, as the change of the
    // description of what has the focus.
    QWidget* interpretation = app_.currentInterpretation.data();
    if (interpretation != nullptr) {
        connect(interpretation, &QObject::destroyed, this, &ChartWindow::describeSelection,
                Qt::UniqueConnection);
        if (interpretation->isVisible() && !description.isEmpty()) {
            description = QCoreApplication::translate(
                              "ChartWindow", "%1; the interpretation is open: press F6 to read it.")
                              .arg(description);
        }
    }
    if (area_->accessibleName() != name) {
        area_->setAccessibleName(name);
    }
    if (area_->accessibleDescription() != description) {
        area_->setAccessibleDescription(description);
    }
}

void ChartWindow::scroll(ScrollCode code, int32_t thumbPosition) {
    const ScrollRequest request{code, thumbPosition, scrollPosition_};
    apply(HandleScroll(view_, request, navigationContext(), app_.clock()));
}

void ChartWindow::onScrollAction(int action) {
    // The thumb's moves while it is held arrive as sliderMoved; this is its release.
    const auto code = ScrollCodeOfSliderAction(action, false);
    if (!code) {
        return;
    }
    scroll(*code, scrollBar_->sliderPosition());
    // The bar shows where the view begins, not where the step would have put it.
    if (!scrollBar_->isSliderDown()) {
        scrollBar_->setSliderPosition(scrollPosition_);
    }
}

void ChartWindow::selectDayAt(QPoint position, bool doubleClick) {
    apply(SelectDayAt(view_, position.x(), position.y(), doubleClick, area_->height(),
                      navigationContext()));
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    // With Alt held the key belongs to the window system.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        PopupFromKeyboard(windowMenu_, mapToGlobal(QPoint(0, 0)));
        return;
    }
    // To the interpretation window and back by the keyboard alone.
    if (event->key() == SwitchWindowKey && event->modifiers() == Qt::NoModifier) {
        ActivateInterpretation(app_);
        return;
    }
    const int key = event->key();
    if (event->modifiers() & Qt::AltModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const auto code = ScrollCodeOfQtKey(key)) {
        scroll(*code);
        return;
    }
    if (key == Qt::Key_F1) {
        app_.ShowHelp(HelpCommand::Context, app_.helpContext, this);
        return;
    }
    using Command = void (ChartWindow::*)();
    constexpr std::array<Command, ButtonCount> commands = {
        &ChartWindow::peopleCommand, &ChartWindow::viewCommand, &ChartWindow::interpretCommand,
        &ChartWindow::printCommand, &ChartWindow::helpCommand};
    bool matched = false;
    for (int i = 0; i < ButtonCount; ++i) {
        if (shortcutKeys_[i] != 0 && key == shortcutKeys_[i]) {
            (this->*commands[i])();
            matched = true;
        }
    }
    if (!matched) {
        QWidget::keyPressEvent(event);
    }
}

void ChartWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The right button asks for help, and the menu keys are handled as keys.
    event->accept();
}

void ChartWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        app_.ShowHelp(HelpCommand::Context, app_.helpContext, this);
        return;
    }
    QWidget::mousePressEvent(event);
}

bool ChartWindow::event(QEvent* event) {
    if (event->type() == HelpRequestEvent) {
        app_.ShowHelp(HelpCommand::Context, app_.helpContext, this);
        return true;
    }
    if (event->type() == QEvent::WindowUnblocked && stateCheckPending_) {
        stateCheckPending_ = false;
        windowStateChanged();
    }
    return QWidget::event(event);
}

void ChartWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        windowStateChanged();
    }
}

void ChartWindow::windowStateChanged() {
    const bool reportsMinimised = app_.windowSystem.reportsMinimised;
    const int16_t state = WindowStateOf({isMinimized(), isMaximized(), isFullScreen()},
                                        countedWindowState_, reportsMinimised);
    // Started minimised counts as becoming minimised: the date check runs and
    // the task bar shows the states picture.
    if (state == WindowMinimised && timerHandle_ == 0) {
        view_.TimerDay = app_.clock().today().day;
        timerHandle_ = startTimer(DateCheckMilliseconds);
    } else if (state != WindowMinimised && timerHandle_ != 0) {
        killTimer(timerHandle_);
        timerHandle_ = 0;
    }
    refreshWindowIcon();
    if (state == countedWindowState_) {
        return;
    }
    // While a dialog holds the window, a window manager minimises and
    // restores the two as one: that is no change the user made to this
    // window. What still stands when the dialog closes is.
    if (isWindowBlocked()) {
        stateCheckPending_ = true;
        return;
    }
    countedWindowState_ = state;
    app_.setWindowState(state);
    if (app_.currentLegend) {
        RequestLegendReposition(app_);
        legendSettle_->start();
        // A restored window may come back from the window system's copy
        // without a paint of its own.
        area_->update();
    }
}

bool ChartWindow::isWindowBlocked() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != this;
}

void ChartWindow::followWindowManager() {
    if (app_.currentLegend && legendSettle_->isActive()) {
        RequestLegendReposition(app_);
        // A busy window manager may take a while over its next step.
        legendSettle_->start();
        area_->update();
    }
}

void ChartWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followWindowManager();
}

void ChartWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerHandle_) {
        QWidget::timerEvent(event);
        return;
    }
    const uint16_t day = app_.clock().today().day;
    if (day != view_.TimerDay) {
        view_.TimerDay = day;
        area_->update();
        refreshWindowIcon();
    }
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followWindowManager();
    // A legend drawn inside the window keeps to its corner.
    if (!app_.windowSystem.placesWindows) {
        RequestLegendReposition(app_);
    }
    const int barHeight = scrollBar_->sizeHint().height();
    area_->setGeometry(0, 0, width(), height() - barHeight);
    scrollBar_->setGeometry(0, height() - barHeight, width(), barHeight);
}

QImage ChartWindow::iconStatePicture(int size) const {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const PersonRecord* person = app_.people.selectedPerson();
    if (person == nullptr) {
        return picture; // no one has cycle states to show
    }
    QPainter painter(&picture);
    QtCanvas canvas(painter);
    DrawIconState(canvas, CanvasRect{0, 0, size, size}, app_.settings, pens_, TodayOf(app_.clock()),
                  person->BirthDay, app_.names);
    return picture;
}

void ChartWindow::refreshWindowIcon() {
    // The task bar shows the window's icon; while minimised it is the picture
    // of today's cycle states.
    if (isMinimized() && app_.people.Count > 0) {
        setWindowIcon(QIcon(QPixmap::fromImage(iconStatePicture(64))));
    } else {
        setWindowIcon(ProgramIcon());
    }
}

void ChartWindow::restoreSavedWindowState() {
    const int16_t saved = app_.settings.WindowState;
    const bool reportsMinimised = app_.windowSystem.reportsMinimised;
    countedWindowState_ = WindowStateAtStart(saved, reportsMinimised);
    const std::optional<int16_t> restored = WindowStateToRestore(saved, reportsMinimised);
    if (!restored) {
        return;
    }
    // Before the window is first shown, so that the window system maps it in
    // that state: a request after the map may come before the window manager
    // has taken the window, and be lost.
    setWindowState(*restored == WindowMaximised ? Qt::WindowMaximized : Qt::WindowMinimized);
}

void ChartWindow::peopleCommand() {
    // Another copy of the program may have changed the list meanwhile.
    if (app_.refreshPeople()) {
        LoadPerson(true);
    }
    const HelpContextScope help(app_, PeopleHelpContext);
    RunPeopleDialog(app_, *this);
}

void ChartWindow::viewCommand() {
    const HelpContextScope help(app_, ViewHelpContext);
    RunViewDialog(app_, *this, [this](DayNumber day) { ShowInterpretation(app_, day); });
    describeSelection(); // the cycles shown may have changed
}

void ChartWindow::aboutCommand() {
    RunAboutDialog(app_, this);
}

void ChartWindow::criticalDaysCommand() {
    if (app_.people.Count > 0) {
        OpenExtraWindow(criticalDays_, app_, this);
    }
}

void ChartWindow::compareCommand() {
    if (app_.people.Count > 0) {
        OpenExtraWindow(compare_, app_, *this);
    }
}

void ChartWindow::exportChartCommand() {
    if (app_.people.Count > 0) {
        OpenExtraWindow(exportChart_, app_, *this);
    }
}

void ChartWindow::interpretCommand() {
    ShowInterpretation(app_, view_.SelectedDay);
    activateWindow();
    setFocus();
    describeSelection();
}

void ChartWindow::printCommand() {
    HelpContextScope help(app_, PrintHelpContext);
    if (app_.people.Count > 0 && RunPrintDialog(app_, this, app_.printers()) == IdOk) {
        help.change(PrintingHelpContext);
        PrinterDevice printer(app_.printers(), app_.alerts());
        PrintJob(app_, printer);
    }
}

void ChartWindow::helpCommand() {
    app_.ShowHelp(HelpCommand::Context, app_.helpContext, this);
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_host.h"
#include "model/chart_view_state.h"
#include "model/cycle_pens.h"
#include "model/navigation.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class QMenu;
class QScrollBar;
class QTimer;

namespace wavelon {

class AppContext;
class ChartArea;
class CompareWindow;
class CriticalDaysWindow;
class ExportChartWindow;
class HelpHook;
class ToolbarButton;

// The program's main window: the toolbar along the top, the chart below it
// and the scroll bar along the bottom. It turns buttons, keys and the mouse
// into the program's commands and navigation, and remembers whether it is
// normal, minimised or maximised.
class ChartWindow final : public QWidget, public ChartHost {
public:
    explicit ChartWindow(AppContext& app);
    ~ChartWindow() override;

    QWidget& ownerWidget() override { return *this; }
    ChartViewState& viewState() override { return view_; }
    const CyclePens& cyclePens() const override { return pens_; }
    void refreshCyclePens() override;
    void goToDay(DayNumber day) override;
    void LoadPerson(bool repaint) override;
    QWidget* chartArea() const override;
    QScrollBar* scrollBar() const { return scrollBar_; }
    ToolbarButton* button(int index) const { return buttons_[index]; }

    // The picture of today's cycle states that the task bar shows while the
    // window is minimised.
    QImage iconStatePicture(int size) const;

    // The toolbar commands, also reached by their shortcut keys.
    void peopleCommand();
    void viewCommand();
    void interpretCommand();
    void printCommand();
    void helpCommand();
    void aboutCommand();
    // The window menu's own windows; each opens (or comes forward) with the
    // selected person.
    void criticalDaysCommand();
    void compareCommand();
    void exportChartCommand();
    CriticalDaysWindow* criticalDaysWindow() const { return criticalDays_; }
    CompareWindow* compareWindow() const { return compare_; }
    ExportChartWindow* exportChartWindow() const { return exportChart_; }

    // The timer that checks the date while the window is minimised; 0 when
    // none runs.
    int dateCheckTimer() const { return timerHandle_; }

    // The window's own menu: "Critical days...", "Compare with...",
    // "Export chart..." and "About Wavelon...".
    QMenu* windowMenu() const { return windowMenu_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The parts of the window, made once by the constructor: the scroll bar
    // along its bottom, the toolbar's buttons and the window's own menu.
    void makeScrollBar();
    void makeToolbar();
    void makeWindowMenu();
    NavigationContext navigationContext() const;
    void apply(const NavigationEffects& effects);
    void scroll(ScrollCode code, int32_t thumbPosition = 0);
    void onScrollAction(int action);
    void selectDayAt(QPoint position, bool doubleClick);
    void windowStateChanged();
    // Whether a modal dialog holds the window now.
    bool isWindowBlocked() const;
    void refreshWindowIcon();
    void restoreSavedWindowState();
    // Keeps the legend at its corner while the window manager finishes a
    // change of the window state.
    void followWindowManager();
    // Repaints what a change of the settings `keys` names changes.
    void followSettings(uint16_t keys);
    // The chart's text for screen readers: the selected day and its states.
    void describeSelection();

    AppContext& app_;
    ChartViewState view_;
    CyclePens pens_{};
    ChartArea* area_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    std::array<ToolbarButton*, 5> buttons_{};
    std::array<int, 5> shortcutKeys_{};
    int32_t scrollPosition_ = 0; // where the scroll bar stands as far as navigation knows
    QMenu* windowMenu_ = nullptr;
    CriticalDaysWindow* criticalDays_ = nullptr;
    CompareWindow* compare_ = nullptr;
    ExportChartWindow* exportChart_ = nullptr;
    QTimer* legendSettle_ = nullptr;
    int timerHandle_ = 0; // the minimised-state timer, 0 when none runs
    // The show state the program counts its window in; a report of the
    // window system that differs from it is a change to save.
    int16_t countedWindowState_ = 0;
    // A change of the show state came while a dialog blocked the window.
    bool stateCheckPending_ = false;
    std::unique_ptr<HelpHook> helpHook_;
};

} // namespace wavelon

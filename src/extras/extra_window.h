// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/people.h"

#include <QWidget>
#include <cstdint>
#include <string_view>
#include <utility>

class QDialogButtonBox;

namespace wavelon {

class AppContext;

// A window of its own beside the chart, owned by the main window so that it
// stays above it and goes with it. F1 and the right mouse button open its
// section of the user guide; Escape and the keys that close any window of the
// program close it.
class ExtraWindow : public QWidget {
public:
    ExtraWindow(AppContext& app, QWidget* owner, uint32_t helpContext);

    uint32_t helpContext() const { return helpContext_; }
    void showHelp();
    // The people and cycles as they are now are those the window shows.
    void markPeopleShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Shows `text` in a box owned by this window, with the program's name
    // as its caption unless `caption` is given.
    void reportFailure(const QString& text, const QString& caption = {});
    // True when `reason` is empty; else shows `message` (messages.h) for the
    // file at `path` that could not be saved and why, and returns false.
    bool reportUnsaved(std::string_view message, const QString& path, const QString& reason);
    // The Help and Close buttons every such window ends with.
    void addHelpAndCloseButtons(QDialogButtonBox* buttons);

    // Called when the people or the cycles changed while the window was
    // open.
    virtual void followPeople() {}
    // Called on every change of the settings while the window is open, with
    // the SettingsKeys bits of what changed; follows a change of the cycles.
    virtual void followSettings(uint16_t keys);

    AppContext& app_;

private:
    // What an announcement of the people or the settings leads to: nothing
    // while the window is hidden (it takes the people afresh when shown), or
    // when the announcement changed nothing the window shows.
    void followPeopleIfChanged();

    uint32_t helpContext_;
    // What the window last showed, to tell a change from a look.
    PeopleList shownPeople_;
    int16_t shownCycles_ = 0;
};

// Creates the window on first use, over the middle of its owner, then
// brings it forward with the selected person.
template <typename Window, typename... Args>
Window* OpenExtraWindow(Window*& window, Args&&... args) {
    if (window == nullptr) {
        window = new Window(std::forward<Args>(args)...);
        const QWidget* owner = window->parentWidget();
        window->move(owner->geometry().center() - window->rect().center());
    }
    window->showSelectedPerson();
    window->markPeopleShown();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// `path` with ".extension" added when its file name has no extension.
QString WithExtension(const QString& path, const QString& extension);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <string_view>
#include <utility>

namespace wavelon {

class AppContext;

// A window of its own beside the chart, owned by the main window so that it
// stays above it and goes with it. F1 and the right mouse button open its
// section of the user guide; Escape closes it.
class ExtraWindow : public QWidget {
public:
    ExtraWindow(AppContext& app, QWidget* owner, uint32_t helpContext);

    uint32_t helpContext() const { return helpContext_; }
    void showHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Shows `text` in a box owned by this window, with the program's name
    // as its caption unless `caption` is given.
    void reportFailure(const QString& text, const QString& caption = {});
    // True when `reason` is empty; else shows `message` (messages.h) for the
    // file at `path` that could not be saved and why, and returns false.
    bool reportUnsaved(std::string_view message, const QString& path, const QString& reason);

    AppContext& app_;

private:
    uint32_t helpContext_;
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
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// `path` with ".extension" added when its file name has no extension.
QString WithExtension(const QString& path, const QString& extension);

} // namespace wavelon

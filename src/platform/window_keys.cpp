// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_keys.h"

#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace wavelon {
namespace {

// `fixed` first, then the desktop's bindings of `standard` that differ.
QList<QKeySequence> KeysOf(const QKeySequence& fixed, QKeySequence::StandardKey standard) {
    QList<QKeySequence> keys{fixed};
    for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
        // Where the desktop binds Close to Ctrl+W and Ctrl+F4, the result is Ctrl+W, Ctrl+F4. A
        // key listed twice would make two shortcuts in one window, which Qt treats as ambiguous
        // and does not activate.
        if (!key.isEmpty() && !keys.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

} // namespace

QList<QKeySequence> CloseWindowKeys() {
    return KeysOf(QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence::Close);
}

QList<QKeySequence> QuitKeys() {
    return KeysOf(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit);
}

void OnKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& action) {
    for (const QKeySequence& key : keys) {
        // The window owns the shortcut, so the shortcut and its copy of the action go with it.
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, action);
    }
}

void CloseOnKeys(QWidget* window, const QList<QKeySequence>& keys) {
    // The bare pointer is sound because the window is also the connection's context, which ends
    // the connection when the window is destroyed.
    OnKeys(window, keys, [window] { window->close(); });
}

void PopupFromKeyboard(QMenu* menu, const QPoint& position) {
    // The menu brings its items up to date as it opens.
    menu->popup(position);
    for (QAction* action : menu->actions()) {
        // The first entry that can be chosen is highlighted, so Enter works at once; with none,
        // the menu stays open without a highlight.
        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
            menu->setActiveAction(action);
            return;
        }
    }
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_hook.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

namespace wavelon {
namespace {

// Whether `widget` lies in a menu or in the open modal dialog (not a box).
bool InDialogOrMenu(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (qobject_cast<const QMenu*>(window)) {
        return true;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && window == modal && qobject_cast<const QDialog*>(modal) &&
           !qobject_cast<const QMessageBox*>(modal);
}

// An event that a child ignored travels on to its parents; only its first
// receiver counts. Keys go first to the focus widget of their window (a menu
// has none and takes them itself), mouse presses to the innermost widget
// under the pointer.
bool FirstReceiverOfKey(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QWidget* focus = window->focusWidget();
    return widget == (focus ? focus : window);
}

bool FirstReceiverOfPress(const QWidget* widget, const QMouseEvent* press) {
    return widget->childAt(press->position().toPoint()) == nullptr;
}

} // namespace

HelpHook::HelpHook(QWidget* target) : target_(target) {
    qApp->installEventFilter(this);
}

HelpHook::~HelpHook() {
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

bool HelpHook::eventFilter(QObject* watched, QEvent* event) {
    if (!target_ || !watched->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(watched);
    bool asksForHelp = false;
    if (event->type() == QEvent::KeyPress) {
        asksForHelp =
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_F1 && FirstReceiverOfKey(widget);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<const QMouseEvent*>(event);
        asksForHelp = press->button() == Qt::RightButton && FirstReceiverOfPress(widget, press);
    }
    if (asksForHelp && InDialogOrMenu(widget)) {
        QCoreApplication::postEvent(target_, new QEvent(HelpRequestEvent));
    }
    return false;
}

} // namespace wavelon

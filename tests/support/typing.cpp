// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace wavelon::test {

// Feeds text to widgets as synthetic key events, sent synchronously, so the widget has handled
// them when the call returns. toUcs4 joins surrogate pairs before the loop, and replacing selects
// with Ctrl+A first, so the first typed character or Backspace removes the old content.
void TypeText(QWidget* target, const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(target, &release);
    }
}

void ReplaceText(QWidget* target, const QString& text) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Backspace);
    } else {
        TypeText(target, text);
    }
}

} // namespace wavelon::test

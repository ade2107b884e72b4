// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

namespace wavelon {

// Posted to the main window when the user asks for help inside a dialog or a
// menu; the window answers with the help of the current context.
inline const QEvent::Type HelpRequestEvent = static_cast<QEvent::Type>(QEvent::User + 0x7000);

// Watches every event of the program: F1 or a press of the right mouse button
// inside a modal dialog or a menu posts a HelpRequestEvent to `target`.
// Message boxes are left alone, and every event goes on to its receiver.
class HelpHook final : public QObject {
public:
    explicit HelpHook(QWidget* target);
    ~HelpHook() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> target_;
};

} // namespace wavelon

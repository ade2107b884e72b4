// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string_view>

class QWidget;

namespace wavelon {

// The icon of a message box, which is also the sound of its beep.
enum class AlertIcon {
    Hand,        // date errors in dialogs; also the stop sign of printer problems
    Exclamation, // message-file and print-job failures
    Information,
};

// One of the program's message texts (messages.h) as a Qt text, in the
// interface's language.
inline QString MessageText(std::string_view text) {
    return QCoreApplication::translate("Messages", std::string(text).c_str());
}

// Message boxes and beeps. The program shows real boxes; tests record them,
// so no test ever waits on a modal box.
class Alerts {
public:
    virtual ~Alerts() = default;
    virtual void beep(AlertIcon icon) = 0;
    // A box with one OK button, owned by `owner`; returns when it is closed.
    virtual void messageBox(QWidget* owner, const QString& text, const QString& caption,
                            AlertIcon icon) = 0;
};

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_alerts.h"

#include <QApplication>
#include <QMessageBox>
#include <array>
#include <utility>

namespace wavelon {
namespace {

constexpr std::array<std::pair<AlertIcon, QMessageBox::Icon>, 3> BoxIcons{{
    {AlertIcon::Hand, QMessageBox::Critical},
    {AlertIcon::Exclamation, QMessageBox::Warning},
    {AlertIcon::Information, QMessageBox::Information},
}};

QMessageBox::Icon BoxIconFor(AlertIcon icon) {
    for (const auto& [alert, box] : BoxIcons) {
        if (alert == icon) {
            return box;
        }
    }
    return QMessageBox::NoIcon;
}

// The program's texts break lines with "\r\n" or a lone "\r"; a label breaks
// only at "\n".
QString WithNewlines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void QtAlerts::beep(AlertIcon /*icon*/) {
    // The desktop has one alert sound, whatever the icon.
    QApplication::beep();
}

void QtAlerts::messageBox(QWidget* owner, const QString& text, const QString& caption,
                          AlertIcon icon) {
    QMessageBox box(BoxIconFor(icon), caption, WithNewlines(text), QMessageBox::Ok, owner);
    // Names typed by the user appear in the texts; they are never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace wavelon

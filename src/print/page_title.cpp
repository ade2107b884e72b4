// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_title.h"

#include <QCoreApplication>

namespace wavelon {

// Chooses a page's title: the user's own text unchanged, or a translated default built around the
// person's name.
QString PageTitleOf(const QString& title, const std::string& personName) {
    if (!title.isEmpty()) {
        return title;
    }
    return QCoreApplication::translate("PrintDialog", "Wavelon biorhythms for %1")
        .arg(QString::fromStdString(personName));
}

} // namespace wavelon

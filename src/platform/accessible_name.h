// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace wavelon {

// Names `widget` for screen readers. A field with its list below it is
// named as a whole and in both of its parts, since the focus goes to a part.
void SetAccessibleNameOf(QWidget* widget, const QString& name);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessible_name.h"

#include "platform/simple_combo_box.h"

#include <QLineEdit>
#include <QListWidget>

namespace wavelon {

// Gives `name` to the widget itself and, for a SimpleComboBox, first to its edit field and its
// list, the parts that take the focus.
void SetAccessibleNameOf(QWidget* widget, const QString& name) {
    if (auto* combo = qobject_cast<SimpleComboBox*>(widget)) {
        combo->lineEdit()->setAccessibleName(name);
        combo->listWidget()->setAccessibleName(name);
    }
    widget->setAccessibleName(name);
}

} // namespace wavelon

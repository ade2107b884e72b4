// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "platform/dialog_builder.h"
#include "platform/simple_combo_box.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVariant>

namespace wavelon {
namespace {

constexpr char RoleProperty[] = "wavelonAccessibleRole";

// A radio button, also one that is not auto-exclusive because its dialog keeps
// the group: Qt's own interface takes that one for a check box.
class RadioButtonInterface final : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutMnemonic(button()->text());
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (action == toggleAction() || action == pressAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Answer for the object's own class only, before Qt tries its base classes.
    if (!widget || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    // Whether it excludes its siblings by itself is no matter to the user.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        return new RadioButtonInterface(radio);
    }
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&MakeInterface);
        installed = true;
    }
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallAccessibleInterfaces();
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void SetAccessibleNameOf(QWidget* widget, const QString& name) {
    if (auto* combo = qobject_cast<SimpleComboBox*>(widget)) {
        combo->lineEdit()->setAccessibleName(name);
        combo->listWidget()->setAccessibleName(name);
    }
    widget->setAccessibleName(name);
}

} // namespace wavelon

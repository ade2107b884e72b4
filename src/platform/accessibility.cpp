// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "platform/mnemonic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVariant>
#include <algorithm>

namespace wavelon {
namespace {

// Supplies Qt with accessible interfaces for widgets whose built-in ones tell a screen reader too
// little or the wrong thing. The setters at the end store a role or key as a dynamic property on
// the widget and register MakeInterface as a factory. When Qt wants a widget's interface,
// MakeInterface picks a class from the widget's type, accessible name and these properties. The
// interfaces keep no copy of the widget's state but read it from the widget when asked. Qt caches
// an interface once made, so whatever decides the choice must be set before the first query.
constexpr char RoleProperty[] = "wavelonAccessibleRole";
// Holds a QKeySequence. Its presence alone makes MakeInterface choose KeyBoundButtonInterface,
// even if the sequence is empty.
constexpr char KeyBindingProperty[] = "wavelonAccessibleKeyBinding";

// A radio button, also one that is not auto-exclusive because its dialog keeps
// the group: Qt's own interface takes that one for a check box.
class RadioButtonInterface final : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins and comes from the base class; the button's label is only
        // the fallback.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutMnemonic(button()->text());
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The generic widget state knows nothing of checking, so both flags are added here.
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
        // Press is accepted as well, though actionNames offers only toggle. click() emits the
        // button's signals as a user's click does, so a dialog that keeps the group itself can
        // react; setChecked() would not emit clicked().
        if (action == toggleAction() || action == pressAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// A button pressed by a key its window handles: the key is its binding.
class KeyBoundButtonInterface final : public QAccessibleWidget {
public:
    explicit KeyBoundButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        // The key is given both here and by keyBindingsForAction, since a client may ask either
        // way. NativeText spells it as the platform does.
        if (kind == QAccessible::Accelerator) {
            return key().toString(QKeySequence::NativeText);
        }
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutMnemonic(button()->text());
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Press is consumed here even when the button is disabled and then does nothing; other
        // actions go to the base class.
        if (action == pressAction()) {
            if (widget()->isEnabled()) {
                button()->click();
            }
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) {
            return {key().toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    // Read from the property on each call, so a key changed later by SetAccessibleKeyBinding shows
    // in an interface that already exists.
    QKeySequence key() const {
        return widget()->property(KeyBindingProperty).value<QKeySequence>();
    }
};

// A list to choose from, named by its label as a screen reader announces it.
// Qt names it by its current entry instead, which leaves the choice unnamed.
class NamedComboBoxInterface final : public QAccessibleWidget {
public:
    explicit NamedComboBoxInterface(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // The current entry is the value, which leaves the name to the base class; that finds the
        // accessible name MakeInterface requires.
        if (kind == QAccessible::Value) {
            return combo()->currentText();
        }
        return QAccessibleWidget::text(kind);
    }

    // The popup's view is the only child, at index 0. child and indexOfChild must agree on this,
    // or a client walking the tree loses its place.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Both actions open the list; choosing an entry is left to the view inside it.
        if (action == showMenuAction() || action == pressAction()) {
            combo()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A document to read, such as the user guide: a text with a caret that a
// screen reader reads by character, word and line. Qt gives a text browser
// the role of a label, which a screen reader reads as a whole, if at all.
class DocumentTextInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentTextInterface(QTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The cast matters: the text interface is the second base class, so its address differs from
    // that of the QAccessibleWidget part. Qt turns the void pointer straight back into a
    // QAccessibleTextInterface and would call through the wrong table if given the plain object
    // address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The role says editable text even for a read-only document, so these flags must tell
        // whether typing is possible.
        state.readOnly = edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return edit()->toPlainText();
        }
        return QAccessibleWidget::text(kind);
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = edit()->textCursor();
        // A text edit has at most one selection, so another index, or no selection, yields the
        // empty range 0 to 0.
        const bool has = index == 0 && cursor.hasSelection();
        *start = has ? cursor.selectionStart() : 0;
        *end = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    // With room for one selection only, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        // textCursor() returns a copy, so the change takes effect only when it is set back. The
        // caret stays where it was.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        edit()->setTextCursor(cursorOver(start, end));
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        edit()->setTextCursor(cursorOver(position, position));
    }
    QString text(int start, int end) const override {
        // selectedText() marks paragraph and line ends with Unicode separators. Each is replaced
        // by one line feed, so the length is unchanged and offsets still match the document.
        QString text = cursorOver(start, end).selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    // The document counts its closing paragraph separator too: "abc" counts 4 and gives 3, an
    // empty document gives 0. The result is also the last position a caret can take.
    int characterCount() const override { return edit()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        const QRect caret = edit()->cursorRect(cursorOver(offset, offset));
        // The width is the distance to the next caret position: carets at 40 and 48 give 8. Where
        // the next one is on another line, or is clamped to the same place at the end of the text,
        // the width is 1, so the rectangle is never empty in that direction.
        const QRect next = edit()->cursorRect(cursorOver(offset + 1, offset + 1));
        const int width = next.top() == caret.top() ? std::max(1, next.left() - caret.left()) : 1;
        return QRect(edit()->viewport()->mapToGlobal(caret.topLeft()),
                     QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Clients use screen coordinates, the edit those of its viewport. A point outside the
        // viewport gives -1.
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        return edit()->viewport()->rect().contains(local)
                   ? edit()->cursorForPosition(local).position()
                   : -1;
    }
    void scrollToSubstring(int start, int) override {
        // Moving the caret also drops the selection; the end of the range is not used.
        setCursorPosition(start);
        edit()->ensureCursorVisible();
    }
    // The whole document is reported as one run without attributes, whatever offset is asked for.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QTextEdit* edit() const { return static_cast<QTextEdit*>(widget()); }
    // Builds a separate cursor on the document, so reading text or measuring leaves the user's
    // caret alone until a caller passes the result to setTextCursor.
    QTextCursor cursorOver(int start, int end) const {
        // Offsets come from outside and may be stale. With 10 characters, 15 becomes 10 and -3
        // becomes 0; setPosition would refuse a position out of range.
        const auto clamped = [this](int offset) { return std::clamp(offset, 0, characterCount()); };
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(start));
        // The anchor stays at the start and the caret lands on the end, also when the end comes
        // first.
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        return cursor;
    }
};

// Qt calls this with the object's class name and then those of its base classes until a factory
// answers; null passes the question on. The order of the tests counts: a radio button is also a
// QAbstractButton and must be caught first. Qt takes ownership of the interface returned.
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
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && widget->property(KeyBindingProperty).isValid()) {
        return new KeyBoundButtonInterface(button);
    }
    // A combo box without an accessible name is not taken here, as it would have no name to
    // announce.
    if (auto* combo = qobject_cast<QComboBox*>(widget);
        combo && !combo->accessibleName().isEmpty()) {
        return new NamedComboBoxInterface(combo);
    }
    if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
        return new DocumentTextInterface(browser);
    }
    // Reached only by widgets no test above has taken, so a role set on a radio button, for
    // instance, has no effect.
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

// The role is stored as an int, the form MakeInterface reads back, and is fixed in the interface
// when that is created.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallAccessibleInterfaces();
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void SetAccessibleKeyBinding(QWidget* button, const QKeySequence& key) {
    InstallAccessibleInterfaces();
    button->setProperty(KeyBindingProperty, QVariant::fromValue(key));
}

} // namespace wavelon

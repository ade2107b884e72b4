// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/simple_combo_box.h"

#include "platform/accessibility.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

namespace wavelon {
namespace {

// Joins a line edit and an always visible list into one control, with the field on top and the
// list filling the rest. Left clicks in the list and Up or Down keys pass through the event filter
// to choose(), which moves the selection, emits selectionChosen and then fills the field. Changes
// made through setCurrentIndex() update list and field without that signal. A validator can cap
// the typed text, counting code points so that a surrogate pair is one character.
bool IsHighSurrogateAt(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text[at].isHighSurrogate();
}

// Keeps a text to a number of characters by dropping the ones just typed or
// pasted (those before the cursor), as a field with a length limit does.
class CharacterLimit final : public QValidator {
public:
    explicit CharacterLimit(int maxCharacters, QObject* parent)
        : QValidator(parent), maxCharacters_(maxCharacters) {}

    // With a limit of 4, typing X after "ab" in "abcd" gives "abXcd" with the cursor at 3; X is
    // removed and the cursor goes back to 2. The text is cut to fit in place, so the answer is
    // Acceptable.
    State validate(QString& input, int& cursor) const override {
        qsizetype excess = input.toUcs4().size() - maxCharacters_;
        while (excess > 0) {
            // Drop one character before the cursor, or the last one when the
            // cursor is at the start.
            qsizetype end = cursor > 0 ? cursor : input.size();
            qsizetype start = end - 1;
            // A pair goes as a whole, since half of one would be broken text.
            if (start > 0 && input[start].isLowSurrogate() && IsHighSurrogateAt(input, start - 1)) {
                --start;
            }
            input.remove(start, end - start);
            if (cursor > 0) {
                cursor = static_cast<int>(start);
            }
            --excess;
        }
        return Acceptable;
    }

private:
    int maxCharacters_ = 0;
};

} // namespace

SimpleComboBox::SimpleComboBox(QWidget* parent) : QWidget(parent) {
    SetAccessibleRole(this, QAccessible::ComboBox);
    edit_ = new QLineEdit(this);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFocusPolicy(Qt::NoFocus); // the field keeps the focus, as in one control
    list_->setUniformItemSizes(true);
    editHeight_ = edit_->sizeHint().height();
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);

    // textEdited fires for the user's typing but not for setText(), so setEditText() does not
    // report an edit.
    connect(edit_, &QLineEdit::textEdited, this, &SimpleComboBox::editTextEdited);
    edit_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    layOut();
}

int SimpleComboBox::count() const {
    return list_->count();
}

QString SimpleComboBox::itemText(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

void SimpleComboBox::addItem(const QString& text) {
    insertItem(count(), text);
}

void SimpleComboBox::insertItem(int index, const QString& text) {
    list_->insertItem(index, text);
}

void SimpleComboBox::removeItem(int index) {
    // takeItem() hands the item over to the caller, so it must be deleted here.
    delete list_->takeItem(index);
}

void SimpleComboBox::clear() {
    list_->clear();
}

int SimpleComboBox::currentIndex() const {
    const QListWidgetItem* item = list_->currentItem();
    // The list can keep a current row that is not selected; that counts as no choice, -1.
    return item && item->isSelected() ? list_->currentRow() : -1;
}

// An index out of range clears the selection and empties the field, as itemText() then returns an
// empty string.
void SimpleComboBox::setCurrentIndex(int index) {
    if (index >= 0 && index < count()) {
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(index));
    } else {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    }
    setEditText(itemText(index));
}

QString SimpleComboBox::editText() const {
    return edit_->text();
}

void SimpleComboBox::setEditText(const QString& text) {
    edit_->setText(text);
}

void SimpleComboBox::setMaxCharacters(int characters) {
    maxCharacters_ = characters;
    // The line edit does not delete a validator it is given, so the old one goes first. Zero or
    // less lifts the limit.
    delete edit_->validator();
    edit_->setValidator(characters > 0 ? new CharacterLimit(characters, edit_) : nullptr);
}

void SimpleComboBox::setEditHeight(int pixels) {
    editHeight_ = pixels;
    layOut();
}

void SimpleComboBox::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
    list_->setVerticalScrollBarPolicy(policy);
}

void SimpleComboBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void SimpleComboBox::layOut() {
    // Keeps the list's height from going negative: with a field height of 24 in a widget 20 high,
    // the field gets 20 and the list 0.
    const int editHeight = std::min(editHeight_, height());
    edit_->setGeometry(0, 0, width(), editHeight);
    list_->setGeometry(0, editHeight, width(), height() - editHeight);
}

// The list takes the choice at once and reports it; the field shows the
// chosen entry only once the report is handled, so a handler still reads
// what was typed.
void SimpleComboBox::choose(int index) {
    // Arrow steps past either end stop here: Down on row 2 of 3 asks for row 3 and changes
    // nothing.
    if (index < 0 || index >= count()) {
        return;
    }
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(index));
    emit selectionChosen(index);
    // Asks for the index again because a handler may have changed the list or the selection.
    setEditText(itemText(currentIndex()));
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == list_->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        const int row = list_->indexAt(mouse->position().toPoint()).row();
        edit_->setFocus(Qt::MouseFocusReason);
        if (row >= 0) {
            if (type == QEvent::MouseButtonPress) {
                choose(row);
            } else {
                // The first press of the double click has already chosen the row.
                emit itemDoubleClicked(row);
            }
        }
        // Swallows left clicks below the last row too, so the list does not act on them itself.
        return true;
    }
    if ((watched == edit_ || watched == list_) && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        if (step != 0) {
            const int current = currentIndex();
            // With nothing selected, either arrow starts at the first row.
            choose(current < 0 ? 0 : current + step);
            return true;
        }
    }
    return false;
}

} // namespace wavelon

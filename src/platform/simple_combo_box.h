// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace wavelon {

// An editable field with its list always open below it. Choosing in the list
// only reports the choice: the owner decides whether to take it, and
// setCurrentIndex then shows the entry's text in the field.
class SimpleComboBox final : public QWidget {
    Q_OBJECT

public:
    explicit SimpleComboBox(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    QListWidget* listWidget() const { return list_; }

    int count() const;
    QString itemText(int index) const;
    void addItem(const QString& text);
    void insertItem(int index, const QString& text);
    void removeItem(int index);
    void clear();

    // The selected entry, -1 when none. Setting it shows its text in the
    // field (or empties the field for -1) and reports nothing.
    int currentIndex() const;
    void setCurrentIndex(int index);

    QString editText() const;
    // Shows `text` in the field; reports nothing.
    void setEditText(const QString& text);

    // The most characters (Unicode code points, not UTF-16 units) the field
    // takes; what is typed or pasted beyond it is dropped. 0: no limit.
    void setMaxCharacters(int characters);
    int maxCharacters() const { return maxCharacters_; }

    // Height of the field above the list, in pixels.
    void setEditHeight(int pixels);
    // The list's vertical scroll bar: shown when needed, always (disabled
    // while not needed), or never.
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);

signals:
    // The user changed the field's text.
    void editTextEdited(const QString& text);
    // The user chose entry `index` in the list (by mouse or with the arrow
    // keys in the field or the list).
    void selectionChosen(int index);
    // The user double-clicked entry `index`.
    void itemDoubleClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void choose(int index);

    QLineEdit* edit_ = nullptr;
    QListWidget* list_ = nullptr;
    int editHeight_ = 0;
    int maxCharacters_ = 0;
};

} // namespace wavelon

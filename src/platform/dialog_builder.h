// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"
#include "platform/mnemonic.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QRect>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace wavelon {

class SimpleComboBox;

// The results a dialog ends with.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

// The dialog font's average character width and height in pixels: one
// dialog unit is a quarter of the first and an eighth of the second.
struct DialogBaseUnits {
    int charWidth = 0;
    int charHeight = 0;
    friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// x·charWidth/4, y·charHeight/8, each of the four values on its own,
// truncating.
QRect DialogUnitsToPixels(const DialogRect& rect, DialogBaseUnits base);

// The font a template names, on this system: "Helv" and "MS Sans Serif" are
// the sans-serif face (Liberation Sans or Helvetica), "Tms Rmn" the serif
// one, "Courier" the fixed-pitch one; other faces are taken as they are. Its
// size grows with a system font larger than usual (DialogPointSize).
QFont DialogFont(const DialogFontChoice& choice, const QFont& systemFont = QGuiApplication::font());

// The width is the average over the 52 letters A-Z and a-z, rounded; the
// height is the font's ascent plus descent.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The translation context of a template's texts: "PEOPLE dialog" for the
// template "PEOPLE". The build collects them from the template files.
inline QString DialogTextContext(const QString& templateName) {
    return templateName + QStringLiteral(" dialog");
}

// The caption and the control texts in the interface's language; the icon's
// text names a resource and stays.
void TranslateTemplateTexts(DialogTemplate& layout);

// A dialog made from a template: every control at its place in pixels, found
// by its id, in the template's tab order, with the template's font.
//
// Button 1 calls accept() and button 2 reject(); Enter presses the default
// push button (or the focused one), Escape calls reject(). accept() ends the
// dialog with IdOk and reject() with IdCancel: a dialog that checks its
// fields first overrides accept(). Alt and a control's mnemonic letter
// clicks a button, check box or radio button, or focuses the control after
// a static text or group box. The dialog is modal; one that runs beside its
// owner calls setModal(false) before it is shown.
class TemplateDialog : public QDialog {
public:
    // A dialog without an owner is placed relative to the screen.
    explicit TemplateDialog(const DialogTemplate& layout, QWidget* owner = nullptr);
    // The program's template of that name (FindDialogTemplate); an unknown
    // name gives an empty dialog.
    explicit TemplateDialog(QStringView resourceName, QWidget* owner = nullptr);

    const DialogTemplate& layout() const { return layout_; }
    DialogBaseUnits baseUnits() const { return base_; }
    QRect toPixels(const DialogRect& rect) const { return DialogUnitsToPixels(rect, base_); }

    // nullptr when no control has `id` or it is not of the asked type.
    QWidget* control(int id) const;
    QAbstractButton* button(int id) const;
    QPushButton* pushButton(int id) const;
    QCheckBox* checkBox(int id) const;
    QRadioButton* radioButton(int id) const;
    QLineEdit* edit(int id) const;
    SimpleComboBox* comboBox(int id) const;
    QLabel* label(int id) const;
    QGroupBox* groupBox(int id) const;
    QScrollBar* scrollBar(int id) const;

    // A control's text: an edit's or combo box's field, a label's or a
    // button's caption. Empty for an unknown id.
    QString itemText(int id) const;
    void setItemText(int id, const QString& text);
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);
    void enableItem(int id, bool enabled);

    void accept() override;
    void reject() override;

protected:
    // Some window managers offer to minimise any window, a modal dialog
    // included; one that went would leave the program blocked with nothing
    // to answer, so a modal dialog comes straight back.
    void changeEvent(QEvent* event) override;

private:
    void build(QWidget* owner);
    // Makes every control of the template in its order; returns the first
    // enabled tab stop, which takes the focus.
    QWidget* makeControls();
    // The widget of one control, placed.
    QWidget* makeControl(const ControlTemplate& control);
    QWidget* newWidget(const ControlTemplate& control);
    void orderTabs();
    void placeFrame(QWidget* owner);
    void wireMnemonics();
    // Fields are named after the text that labels them on the dialog.
    void nameForScreenReaders();

    DialogTemplate layout_;
    QFont font_;
    DialogBaseUnits base_;
    QHash<int, QWidget*> controls_;
    std::vector<QWidget*> inOrder_; // every control in template order
};

} // namespace wavelon

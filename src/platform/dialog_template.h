// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace wavelon {

// A rectangle in dialog units: x and width in quarters of the dialog font's
// average character width, y and height in eighths of its height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

enum class ControlKind {
    PushButton,
    DefaultPushButton, // pressed by Enter
    Edit,
    SimpleComboBox, // an edit field with its list always open below it
    LeftText,
    CentredText,
    RightText,
    BlackFrame, // a black rectangle outline, no text
    GroupBox,
    CheckBox,
    RadioButton,
    HorizontalScrollBar,
    Icon, // the text names the icon ("ICON1")
};

enum class ControlStyle : unsigned {
    TabStop = 1u << 0,         // reached with Tab
    Group = 1u << 1,           // starts a group of controls
    Disabled = 1u << 2,        // greyed out until the dialog enables it
    Border = 1u << 3,          // edits: a frame around the field
    CentreText = 1u << 4,      // edits: the text is centred
    Automatic = 1u << 5,       // check boxes and radio buttons change their own state
    AutoHorizScroll = 1u << 6, // edits and combo boxes: the text scrolls past the field's end
    VerticalScroll = 1u << 7,  // combo boxes: the list has a vertical scroll bar
    DisableNoScroll = 1u << 8, // combo boxes: that scroll bar stays, disabled, when not needed
};
Q_DECLARE_FLAGS(ControlStyles, ControlStyle)

enum class DialogStyle : unsigned {
    ModalFrame = 1u << 0, // a fixed frame that the user cannot resize
    Caption = 1u << 1,    // a title bar
    SystemMenu = 1u << 2, // the window menu and its close button
    Popup = 1u << 3,
    Visible = 1u << 4,       // shown as soon as it is made
    CentreOnOwner = 1u << 5, // the template's x and y are not used
};
Q_DECLARE_FLAGS(DialogStyles, DialogStyle)

// The control id of controls that are never addressed.
inline constexpr int UnaddressedId = -1;

struct ControlTemplate {
    int id = UnaddressedId;
    ControlKind kind = ControlKind::LeftText;
    QString text; // "&" marks the mnemonic, "&&" is a plain "&"
    DialogRect rect;
    ControlStyles styles;
};

struct DialogFontChoice {
    QString face = QStringLiteral("Helv");
    int pointSize = 8;
    friend bool operator==(const DialogFontChoice&, const DialogFontChoice&) = default;
};

// A dialog as data: its frame and its controls in tab order.
struct DialogTemplate {
    QString name; // the resource name, e.g. "PEOPLE"
    QString caption;
    DialogRect frame; // position relative to the owner's client area; size of the client area
    DialogFontChoice font;
    DialogStyles styles;
    std::vector<ControlTemplate> controls; // in tab order

    // nullptr when no control has `id`.
    const ControlTemplate* control(int id) const;
};

// Reads a template from its text form: one statement per line, "#" starts a
// comment line, texts in double quotes with \" and \\ as escapes.
//
//   dialog PEOPLE
//   caption "Wavelon: People"
//   frame 67 44 161 132
//   font "Helv" 8
//   style modal-frame caption
//   control 105 simple-combo-box "" 8 17 93 54 tab-stop vertical-scroll
//
// On a fault nothing is returned and `error` (when given) says which line
// and why.
std::optional<DialogTemplate> ParseDialogTemplate(QStringView text, QString* error = nullptr);

// The program's own dialogs by resource name: "PEOPLE", "VIEW", "ABOUT",
// "PRINT" and "ABORT". nullptr for any other name.
const DialogTemplate* FindDialogTemplate(QStringView name);

} // namespace wavelon

Q_DECLARE_OPERATORS_FOR_FLAGS(wavelon::ControlStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(wavelon::DialogStyles)

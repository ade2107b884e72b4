// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_builder.h"
#include "platform/dialog_template.h"
#include "platform/simple_combo_box.h"
#include "support/event_loop.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Follows a dialog from its text to a working window: ParseDialogTemplate reads the text into a
// DialogTemplate, base units measured from the dialog font turn its rectangles into pixels, and
// TemplateDialog builds the widgets, which are then driven by simulated keys and clicks. Templates
// come from strings passed through Parsed, which records a parse error as a failure and carries on
// with an empty template, or from the program's own set by name. Tests that depend on focus call
// ShowActive before sending input, and FocusedId turns the focused widget back into a template id.
DialogTemplate Parsed(const QString& text) {
    QString error;
    std::optional<DialogTemplate> parsed = ParseDialogTemplate(text, &error);
    EXPECT_TRUE(parsed.has_value()) << error.toStdString();
    return parsed.value_or(DialogTemplate{});
}

// The id of the control that holds the focus, looking through focus proxies.
int FocusedId(const TemplateDialog& dialog) {
    const QWidget* focus = dialog.focusWidget();
    for (const ControlTemplate& control : dialog.layout().controls) {
        const QWidget* widget = dialog.control(control.id);
        // A control made of several widgets, such as a combo box with an inner edit field, may
        // have its focus on a child, so an ancestor of the focused widget counts as well.
        if (widget && (widget == focus || widget->isAncestorOf(focus))) {
            return control.id;
        }
    }
    // Zero stands for no focus on any control; the templates here give no control that id.
    return 0;
}

// The assertion needs a function returning void and ends only this helper, so after a failure the
// calling test still goes on. Waiting for activation matters because key presses are sent to the
// application's focus widget, which exists only in an active window.
void ShowActive(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(DialogUnitsToPixels, EachValueOnItsOwnTruncated) {
    struct Case {
        DialogRect units;
        DialogBaseUnits base;
        QRect pixels;
    };
    // Horizontal values are multiplied by the character width and divided by 4, vertical ones by
    // the height and divided by 8. In the last row 264 * 8 / 4 = 528 and 218 * 18 / 8 = 490.5,
    // which becomes 490.
    const Case cases[] = {
        {{0, 0, 0, 0}, {6, 13}, {0, 0, 0, 0}},
        {{4, 8, 4, 8}, {6, 13}, {6, 13, 6, 13}},
        // 17·13/8 = 27.6, 93·6/4 = 139.5, 54·13/8 = 87.75: all truncated.
        {{8, 17, 93, 54}, {6, 13}, {12, 27, 139, 87}},
        {{112, 37, 40, 14}, {7, 16}, {196, 74, 70, 28}},
        // The right edge is not converted itself: 1·5/4 + 1·5/4 = 2, not 10/4.
        {{1, 1, 1, 1}, {5, 9}, {1, 1, 1, 1}},
        {{264, 218, 264, 218}, {8, 18}, {528, 490, 528, 490}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.base), c.pixels)
            << c.units.x << "," << c.units.y << " " << c.units.width << "x" << c.units.height;
    }
}

TEST(DialogFont, HelvIsAnEightPointSansSerifFace) {
    const QFont font = DialogFont({QStringLiteral("Helv"), 8});
    EXPECT_EQ(font.pointSize(), 8);
    // QFontInfo reports the font that was really found, not the one asked for, so this also needs
    // the Liberation fonts to be installed.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFont serif = DialogFont({QStringLiteral("Tms Rmn"), 10});
    EXPECT_EQ(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(serif.pointSize(), 10);
}

TEST(BaseUnitsOf, GrowWithTheFont) {
    const DialogBaseUnits small = BaseUnitsOf(DialogFont({QStringLiteral("Helv"), 8}));
    const DialogBaseUnits large = BaseUnitsOf(DialogFont({QStringLiteral("Helv"), 16}));
    EXPECT_GT(small.charWidth, 3);
    EXPECT_GT(small.charHeight, small.charWidth);
    // Base units are whole pixels, so doubling the font need not double them exactly. If a width
    // of 5.5 were held as 6, the large font would give 11, one less than twice 6, and the
    // allowance of one lets that pass.
    EXPECT_GE(large.charWidth, 2 * small.charWidth - 1);
    EXPECT_GE(large.charHeight, 2 * small.charHeight - 1);
    // The width is the average over the letters: a font twice as wide doubles it.
    QFont wide = DialogFont({QStringLiteral("Helv"), 8});
    wide.setStretch(200);
    EXPECT_NEAR(BaseUnitsOf(wide).charWidth, 2 * small.charWidth, 1);
}

TEST(WithoutMnemonic, DropsTheMarks) {
    // A single mark goes, a doubled one leaves one literal ampersand, and a mark at the very end
    // stays because no letter follows it.
    const std::pair<const char*, const char*> cases[] = {{"&Add", "Add"},  {"Colou&r", "Colour"},
                                                         {"A&&B", "A&B"},  {"Plain", "Plain"},
                                                         {"End&", "End&"}, {"", ""}};
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(text)), QString::fromUtf8(plain)) << text;
    }
}

TEST(ParseDialogTemplate, ReadsEveryPart) {
    // Once C++ has resolved its own escapes, the caption still holds a backslash before each inner
    // quote and a doubled backslash, the two escapes of the template format. The comment, the
    // blank line and the indented control show what the parser has to skip over.
    const DialogTemplate parsed = Parsed(QStringLiteral(
        "# a comment\n"
        "dialog TEST\n"
        "caption \"Say \\\"hi\\\" \\\\ there\"\n"
        "frame 10 20 100 50\n"
        "font \"Tms Rmn\" 10\n"
        "style modal-frame caption system-menu\n"
        "\n"
        "  control 5 edit \"\" 1 2 3 4 border centre-text tab-stop\n"
        "control -1 group-box \"Box\" 0 0 50 40\n"
        "control 1 default-push-button \"&OK\" 60 30 40 14 tab-stop group disabled\n"));
    EXPECT_EQ(parsed.name, QStringLiteral("TEST"));
    EXPECT_EQ(parsed.caption, QStringLiteral("Say \"hi\" \\ there"));
    EXPECT_EQ(parsed.frame, (DialogRect{10, 20, 100, 50}));
    EXPECT_EQ(parsed.font, (DialogFontChoice{QStringLiteral("Tms Rmn"), 10}));
    EXPECT_EQ(parsed.styles,
              DialogStyle::ModalFrame | DialogStyle::Caption | DialogStyle::SystemMenu);
    ASSERT_EQ(parsed.controls.size(), 3u);
    const ControlTemplate& edit = parsed.controls[0];
    EXPECT_EQ(edit.id, 5);
    EXPECT_EQ(edit.kind, ControlKind::Edit);
    EXPECT_EQ(edit.rect, (DialogRect{1, 2, 3, 4}));
    EXPECT_EQ(edit.styles, ControlStyle::Border | ControlStyle::CentreText | ControlStyle::TabStop);
    // The -1 in the text is the id of a control that the program does not address.
    EXPECT_EQ(parsed.controls[1].id, UnaddressedId);
    EXPECT_EQ(parsed.controls[1].text, QStringLiteral("Box"));
    EXPECT_EQ(parsed.controls[2].kind, ControlKind::DefaultPushButton);
    EXPECT_EQ(parsed.controls[2].styles,
              ControlStyle::TabStop | ControlStyle::Group | ControlStyle::Disabled);
    // The lookup returns a pointer into the controls vector, not a copy, so it holds only as long
    // as the template is alive and its vector unchanged.
    EXPECT_EQ(parsed.control(1), &parsed.controls[2]);
    EXPECT_EQ(parsed.control(7), nullptr);
}

TEST(ParseDialogTemplate, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"caption \"x\"\n", "line 1"},                               // before the dialog
        {"dialog A\ncontrol 1 knob \"\" 0 0 1 1\n", "line 2"},       // unknown kind
        {"dialog A\ncontrol 1 edit \"\" 0 0 1 1 shiny\n", "line 2"}, // unknown style
        {"dialog A\ncontrol 1 edit \"open 0 0 1 1\n", "line 2"},     // no closing quote
        {"dialog A\ncontrol 1 edit \"\" 0 zero 1 1\n", "line 2"},    // not a number
        {"dialog A\ncontrol 1 edit text 0 0 1 1\n", "line 2"},       // text not quoted
        {"dialog A\ncontrol 1 edit \"\" 0 0 1\n", "line 2"},         // a value missing
        {"dialog A\n\ncontrol 1 edit \"\" 0 0 1 1\ncontrol 1 edit \"\" 0 0 1 1\n", "line 4"},
        {"dialog A\nframe 1 2 3\n", "line 2"},
        {"dialog A\nstyle round\n", "line 2"},
        {"dialog A\ncaption \"a\\n\"\n", "line 2"}, // unknown escape
        {"dialog A\nwindow 1\n", "line 2"},         // unknown statement
        {"dialog A\ndialog B\n", "line 2"},
        {"font \"Helv\" 8\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        QString error;
        EXPECT_FALSE(ParseDialogTemplate(QString::fromUtf8(text), &error).has_value()) << text;
        // Only the start of the message is compared, so its wording may change as long as the line
        // comes first.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(where)))
            << text << " -> " << error.toStdString();
    }
    QString error;
    // A text holding nothing but a comment has no faulty line to name, yet it is refused because
    // no dialog was declared; some message must still be given.
    EXPECT_FALSE(ParseDialogTemplate(u"# nothing\n", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST(ProgramTemplates, CaptionFrameFontAndTabOrder) {
    struct Case {
        const char* name;
        const char* caption;
        DialogRect frame;
        std::vector<int> ids;
    };
    // The ids stand in template order, which is also the order of the Tab key, so moving a control
    // within a template fails here even when its rectangle stays the same.
    const Case cases[] = {
        {"PEOPLE",
         "Wavelon: People",
         {67, 44, 161, 132},
         {105, 106, 107, 108, 1, 2, 114, 104, 109, 110, 111, 112, 113}},
        {"VIEW",
         "Wavelon: View",
         {38, 43, 221, 115},
         {113, 114, 101, 102, 111, 125, 117, 118, 119, 1, 2, 115, 109, 112, 121, 122, 123, 124,
          126}},
        {"ABOUT", "About Wavelon", {47, 40, 264, 218}, {101, 114, 115, 1}},
        {"PRINT", "Wavelon: Print", {0, 0, 214, 181}, {114, 4,   101, -1,  102, 103, 104, 113,
                                                       106, 107, 108, 128, 129, 124, 130, 120,
                                                       116, 123, 117, 121, 118, 122, 119, 127,
                                                       125, 126, 105, 1,   115, 2}},
        {"ABORT", "", {76, 65, 116, 54}, {101, 102, 2}},
    };
    for (const Case& c : cases) {
        const DialogTemplate* found = FindDialogTemplate(QString::fromUtf8(c.name));
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(found->frame, c.frame) << c.name;
        EXPECT_EQ(found->font, (DialogFontChoice{QStringLiteral("Helv"), 8})) << c.name;
        EXPECT_TRUE(found->styles & DialogStyle::ModalFrame) << c.name;
        EXPECT_TRUE(found->styles & DialogStyle::Caption) << c.name;
        EXPECT_FALSE(found->styles & DialogStyle::SystemMenu) << c.name;
        std::vector<int> ids;
        for (const ControlTemplate& control : found->controls) {
            ids.push_back(control.id);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    // An unknown name is answered with a null pointer, not with an empty template.
    EXPECT_EQ(FindDialogTemplate(u"NOSUCH"), nullptr);
    EXPECT_TRUE(FindDialogTemplate(u"PRINT")->styles & DialogStyle::CentreOnOwner);
    EXPECT_TRUE(FindDialogTemplate(u"ABORT")->styles & DialogStyle::Visible);
}

TEST(ProgramTemplates, ControlsAsDesigned) {
    using enum ControlKind;
    using S = ControlStyle;
    struct Case {
        const char* dialog;
        int id;
        ControlKind kind;
        const char* text;
        DialogRect rect;
        ControlStyles styles;
    };
    // Texts keep their & marks at this stage. Styles are compared as a whole, so {} means no style
    // at all and an extra style fails just as a missing one does. In PRINT, radio button 125 has
    // Group and 126 does not, which puts the second into the run the first one starts.
    const Case cases[] = {
        {"PEOPLE",
         105,
         SimpleComboBox,
         "",
         {8, 17, 93, 54},
         S::AutoHorizScroll | S::DisableNoScroll | S::VerticalScroll | S::TabStop},
        {"PEOPLE", 108, Edit, "", {70, 105, 23, 12}, S::CentreText | S::Border | S::TabStop},
        {"PEOPLE", 1, DefaultPushButton, "&OK", {112, 37, 40, 14}, S::TabStop},
        {"PEOPLE", 104, PushButton, "&Remove", {112, 106, 40, 14}, S::TabStop},
        {"PEOPLE", 109, GroupBox, "Date of birth", {8, 81, 93, 40}, {}},
        {"PEOPLE", 113, LeftText, "Name", {8, 3, 39, 10}, {}},
        {"VIEW",
         113,
         RadioButton,
         "Colou&r",
         {9, 19, 35, 10},
         S::Automatic | S::Group | S::TabStop},
        {"VIEW",
         102,
         CheckBox,
         "&Intuitional biorhythm",
         {11, 62, 78, 11},
         S::Automatic | S::TabStop},
        {"VIEW", 111, HorizontalScrollBar, "", {11, 94, 46, 9}, S::TabStop},
        {"VIEW", 119, Edit, "", {188, 44, 22, 12}, S::Border | S::CentreText | S::TabStop},
        {"VIEW", 109, LeftText, "31 days", {68, 95, 32, 9}, {}},
        {"VIEW", 124, GroupBox, "Go to", {114, 6, 102, 54}, {}},
        {"ABOUT", 101, CentredText, "Version 1.1 Release 1.0", {52, 4, 158, 9}, {}},
        {"ABOUT", 114, CentredText, "Wavelon: the biorhythm program", {9, 30, 247, 15}, {}},
        {"ABOUT", 115, BlackFrame, "", {9, 31, 247, 15}, {}},
        {"ABOUT", 1, DefaultPushButton, "&OK", {112, 184, 40, 14}, S::TabStop},
        {"PRINT", 128, LeftText, "Paper size (w × h):", {6, 85, 64, 9}, S::Group},
        {"PRINT", 125, RadioButton, "I&nches", {167, 110, 36, 11}, S::Group | S::TabStop},
        {"PRINT", 126, RadioButton, "c&m", {167, 122, 28, 10}, {}},
        {"PRINT",
         105,
         CheckBox,
         "C&olour",
         {167, 142, 32, 11},
         S::Automatic | S::Disabled | S::Group | S::TabStop},
        {"PRINT", 115, PushButton, "&Setup printer...", {78, 162, 58, 14}, S::TabStop},
        {"ABORT", 102, CentredText, "", {30, 19, 54, 8}, {}},
        {"ABORT", 2, DefaultPushButton, "&Cancel", {37, 34, 40, 14}, S::TabStop},
    };
    for (const Case& c : cases) {
        const ControlTemplate* control =
            FindDialogTemplate(QString::fromUtf8(c.dialog))->control(c.id);
        ASSERT_NE(control, nullptr) << c.dialog << " " << c.id;
        EXPECT_EQ(control->kind, c.kind) << c.dialog << " " << c.id;
        EXPECT_EQ(control->text, QString::fromUtf8(c.text)) << c.dialog << " " << c.id;
        EXPECT_EQ(control->rect, c.rect) << c.dialog << " " << c.id;
        EXPECT_EQ(control->styles, c.styles) << c.dialog << " " << c.id;
    }
}

TEST(TemplateDialog, ControlsLandAtTheirPixelRectangles) {
    TemplateDialog dialog(u"PEOPLE");
    const DialogBaseUnits base = dialog.baseUnits();
    EXPECT_EQ(base, BaseUnitsOf(DialogFont({QStringLiteral("Helv"), 8})));
    EXPECT_EQ(QFontInfo(dialog.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wavelon: People"));
    // The frame in the template is the size of the client area, without the window's border and
    // title. With base units of 6 x 13, 161 x 132 would give 241 x 214 pixels.
    EXPECT_EQ(dialog.size(), QSize(161 * base.charWidth / 4, 132 * base.charHeight / 8));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // a modal frame is not resized
    for (const ControlTemplate& control : dialog.layout().controls) {
        const QWidget* widget = dialog.control(control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        EXPECT_EQ(widget->geometry(), DialogUnitsToPixels(control.rect, base)) << control.id;
        // Even the controls drawn inside a group box are children of the dialog itself, so their
        // geometry can be compared in dialog coordinates without adding the box's offset.
        EXPECT_EQ(widget->parentWidget(), &dialog) << control.id;
    }
    // One control spelled out: OK at 112, 37, 40 × 14 dialog units.
    EXPECT_EQ(dialog.control(IdOk)->geometry(),
              QRect(112 * base.charWidth / 4, 37 * base.charHeight / 8, 10 * base.charWidth,
                    14 * base.charHeight / 8));
}

TEST(TemplateDialog, TheTemplatesFontSizeSetsTheUnits) {
    // The two dialogs differ only in the font size put in for %1, so any difference in pixels must
    // come from the base units.
    const QString text = QStringLiteral("dialog T\nframe 0 0 100 50\nfont \"Helv\" %1\n"
                                        "control 7 push-button \"x\" 10 20 30 14 tab-stop\n");
    TemplateDialog small(Parsed(text.arg(8)));
    TemplateDialog large(Parsed(text.arg(16)));
    const DialogBaseUnits base = large.baseUnits();
    EXPECT_EQ(base, BaseUnitsOf(DialogFont({QStringLiteral("Helv"), 16})));
    EXPECT_GT(base.charHeight, small.baseUnits().charHeight);
    EXPECT_EQ(large.font().pointSize(), 16);
    EXPECT_EQ(large.control(7)->geometry(),
              QRect(10 * base.charWidth / 4, 20 * base.charHeight / 8, 30 * base.charWidth / 4,
                    14 * base.charHeight / 8));
    EXPECT_EQ(large.size(), QSize(100 * base.charWidth / 4, 50 * base.charHeight / 8));
    EXPECT_GT(large.width(), small.width());
}

TEST(TemplateDialog, ControlsFoundByIdAndType) {
    TemplateDialog dialog(u"PEOPLE");
    EXPECT_NE(dialog.comboBox(105), nullptr);
    EXPECT_NE(dialog.edit(106), nullptr);
    EXPECT_NE(dialog.pushButton(114), nullptr);
    EXPECT_TRUE(dialog.pushButton(IdOk)->isDefault());
    EXPECT_FALSE(dialog.pushButton(IdCancel)->isDefault());
    EXPECT_NE(dialog.groupBox(109), nullptr);
    EXPECT_EQ(dialog.label(113)->text(), QStringLiteral("Name"));
    // Control 105 exists but is a combo box; the typed lookups answer null for a wrong type just
    // as for an unknown id, so callers must have the kind right.
    EXPECT_EQ(dialog.edit(105), nullptr); // wrong type
    EXPECT_EQ(dialog.control(999), nullptr);
    EXPECT_EQ(dialog.itemText(999), QString());
    dialog.setItemText(106, QStringLiteral("15"));
    EXPECT_EQ(dialog.itemText(106), QStringLiteral("15"));
    dialog.setItemText(105, QStringLiteral("Alpha"));
    // Setting the text of a combo box goes to its edit field, so the name need not be in the list.
    EXPECT_EQ(dialog.comboBox(105)->editText(), QStringLiteral("Alpha"));
    EXPECT_TRUE(dialog.edit(107)->alignment() & Qt::AlignHCenter);
}

TEST(TemplateDialog, PlacedRelativeToTheOwnersClientArea) {
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    owner.show();
    TemplateDialog dialog(u"VIEW", &owner);
    const DialogBaseUnits base = dialog.baseUnits();
    // The template's position counts from the owner's client area, below its title bar, and is
    // converted with the dialog's own base units, not with those of the owner's font.
    EXPECT_EQ(dialog.pos(), owner.mapToGlobal(QPoint(0, 0)) +
                                QPoint(38 * base.charWidth / 4, 43 * base.charHeight / 8));

    TemplateDialog centred(u"PRINT", &owner);
    // PRINT has the style that centres it, so its 0, 0 position is not used as an offset. One
    // pixel of difference is allowed because the centre of an even width or height falls between
    // two pixels.
    EXPECT_LE(std::abs(centred.frameGeometry().center().x() - owner.frameGeometry().center().x()),
              1);
    EXPECT_LE(std::abs(centred.frameGeometry().center().y() - owner.frameGeometry().center().y()),
              1);
}

TEST(TemplateDialog, KeptOnTheScreen) {
    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    // The owner sits in the bottom right corner, so a dialog 264 units wide, 396 pixels at a
    // character width of 6, would run off the screen if it were placed by its template alone.
    owner.setGeometry(screen.right() - 50, screen.bottom() - 50, 40, 40);
    owner.show();
    TemplateDialog dialog(u"ABOUT", &owner);
    // The whole rectangle must lie inside the available area, which leaves out panels and the
    // like, not just its top left corner.
    EXPECT_TRUE(screen.contains(dialog.geometry()))
        << dialog.geometry().x() << "," << dialog.geometry().y();
}

TEST(TemplateDialog, TabVisitsTheTabStopsInTemplateOrder) {
    TemplateDialog dialog(u"PEOPLE");
    ShowActive(dialog);
    // The control focused on opening comes first in the list, so eight presses give nine entries;
    // the last one shows the wrap from 104 back to 105.
    std::vector<int> visited{FocusedId(dialog)};
    for (int i = 0; i < 8; ++i) {
        // The focus widget is asked for anew before each press, because the key has to go where
        // the previous Tab left the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusedId(dialog));
    }
    EXPECT_EQ(visited, (std::vector<int>{105, 106, 107, 108, 1, 2, 114, 104, 105}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Going backwards from the first tab stop wraps to the last one.
    EXPECT_EQ(FocusedId(dialog), 104);
}

TEST(TemplateDialog, TabSkipsControlsWithoutATabStop) {
    TemplateDialog dialog(
        Parsed(QStringLiteral("dialog T\nframe 0 0 200 100\n"
                              "control 10 edit \"\" 0 0 40 12 tab-stop\n"
                              "control 11 push-button \"x\" 0 20 40 14\n"
                              "control 12 check-box \"y\" 0 40 40 10 tab-stop\n"
                              "control 13 edit \"\" 0 60 40 12 tab-stop disabled\n")));
    ShowActive(dialog);
    EXPECT_EQ(FocusedId(dialog), 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Control 11 has no tab-stop and 13 is disabled, which leaves 10 and 12 as the whole cycle
    // even though 13 is marked as a stop.
    EXPECT_EQ(FocusedId(dialog), 12);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedId(dialog), 10);
    EXPECT_FALSE(dialog.control(13)->isEnabled());
}

// The order of the lines matters here: a text or box passes its mnemonic on to a control after it,
// so 9 is followed by edit 10 and box 39 by edit 40, while text 50 comes last and has nothing to
// pass it to.
const QString MnemonicTemplate =
    QStringLiteral("dialog T\nframe 0 0 200 150\n"
                   "control 1 default-push-button \"&OK\" 150 0 40 14 tab-stop\n"
                   "control 9 left-text \"&Name\" 0 0 40 10\n"
                   "control 10 edit \"\" 0 10 40 12 tab-stop\n"
                   "control 20 push-button \"&Go\" 50 10 40 14 tab-stop\n"
                   "control 30 check-box \"&Flag\" 0 30 40 10 automatic tab-stop\n"
                   "control 39 group-box \"&Box\" 0 50 90 40\n"
                   "control 40 edit \"\" 5 60 40 12 tab-stop\n"
                   "control 50 left-text \"Fish && &Chips\" 100 50 50 10\n");

TEST(TemplateDialog, MnemonicsClickButtonsAndFocusTheControlAfterATextOrBox) {
    TemplateDialog dialog(Parsed(MnemonicTemplate));
    ShowActive(dialog);
    QSignalSpy goClicks(dialog.button(20), &QAbstractButton::clicked);

    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusedId(dialog), 10);

    QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
    // Qt answers a button's shortcut with an animated click, so the signal can come a moment after
    // the key; checking the count at once would be too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return goClicks.count() == 1; }));

    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isChecked(30); }));

    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(FocusedId(dialog), 40);

    // A text with nothing to focus after it shows its text without marks.
    EXPECT_EQ(dialog.label(50)->text(), QStringLiteral("Fish & Chips"));
    // Button 20 is neither OK nor Cancel, so clicking it must leave the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST(TemplateDialog, MnemonicOfTheDefaultButtonEndsWithOk) {
    TemplateDialog dialog(Parsed(MnemonicTemplate));
    ShowActive(dialog);
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    // The result is still there to read after the dialog has closed.
    EXPECT_EQ(dialog.result(), IdOk);
}

const QString KeysTemplate =
    QStringLiteral("dialog T\nframe 0 0 200 100\n"
                   "control 10 edit \"\" 0 0 40 12 tab-stop\n"
                   "control 1 default-push-button \"&OK\" 0 20 40 14 tab-stop\n"
                   "control 2 push-button \"&Cancel\" 50 20 40 14 tab-stop\n"
                   "control 3 push-button \"&More\" 100 20 40 14 tab-stop\n");

TEST(TemplateDialog, EnterPressesTheDefaultButtonAndEscapeCancels) {
    struct Case {
        Qt::Key key;
        int focus;
        int result;
    };
    // The focus matters for Return but not for Escape: with the focus on OK, Escape still has to
    // cancel and not press the focused button.
    const Case cases[] = {
        {Qt::Key_Return, 10, IdOk},    {Qt::Key_Enter, 10, IdOk}, {Qt::Key_Escape, 10, IdCancel},
        {Qt::Key_Return, 2, IdCancel}, // the focused push button is the default for the moment
        {Qt::Key_Escape, 1, IdCancel},
    };
    for (const Case& c : cases) {
        // Each case ends its dialog, so the next one needs a new dialog and a new spy.
        TemplateDialog dialog(Parsed(KeysTemplate));
        QSignalSpy finished(&dialog, &QDialog::finished);
        ShowActive(dialog);
        dialog.control(c.focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        // The next line reads the first recorded signal, so the test must stop here if there is
        // none. A count of two would mean that one key press ended the dialog twice.
        ASSERT_EQ(finished.count(), 1) << c.key << " " << c.focus;
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.result) << c.key << " " << c.focus;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(TemplateDialog, TheWindowManagerIsAskedForWhatTheStylesMean) {
    const struct {
        const char* style;
        bool title, systemMenu, frameless;
    } cases[] = {
        {"modal-frame caption popup", true, false, false},
        {"modal-frame caption system-menu popup", true, true, false},
        {"modal-frame popup", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        TemplateDialog dialog(Parsed(QStringLiteral("dialog T\nframe 0 0 100 50\nstyle %1\n")
                                         .arg(QString::fromLatin1(c.style))));
        ShowActive(dialog);
        const Qt::WindowFlags flags = dialog.windowFlags();
        // The window type and the hints share one value; the mask leaves only the type.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint); // only the hints below, no defaults
        EXPECT_EQ(bool(flags & Qt::WindowTitleHint), c.title);
        EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), c.systemMenu);
        // The close button has no style of its own and comes with system-menu. A dialog without
        // that style has to be left through its buttons or Escape.
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.systemMenu);
        EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), c.frameless);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
        // A modal frame is fixed: nothing to resize or maximise.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_TRUE(dialog.isModal());
    }
    // The program's View and About boxes have no window menu.
    for (const char16_t* name : {u"VIEW", u"ABOUT"}) {
        TemplateDialog dialog(name);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    }
}

TEST(TemplateDialog, AModalDialogThatIsMinimisedComesBack) {
    {
        // The inner block destroys the modal dialog before the second one is shown; left open, it
        // would keep input from the other window.
        TemplateDialog dialog(Parsed(KeysTemplate));
        ShowActive(dialog);
        dialog.setWindowState(Qt::WindowMinimized);
        // The return from the minimised state comes through window events, so it has to be waited
        // for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(dialog.windowState() & Qt::WindowMinimized); }));
        EXPECT_TRUE(dialog.isVisible());
    }
    // One beside its owner may be minimised.
    TemplateDialog modeless(Parsed(KeysTemplate));
    // This must come before the dialog is shown, because Qt does not apply a change of modality to
    // a window that is already visible.
    modeless.setModal(false);
    ShowActive(modeless);
    modeless.setWindowState(Qt::WindowMinimized);
    // As long as the modal one took to come back.
    ASSERT_TRUE(test::HandlePendingEvents());
    // A restoring step would run from the event loop, so this check means something only after the
    // pending events have been handled.
    EXPECT_TRUE(modeless.windowState() & Qt::WindowMinimized);
}

TEST(TemplateDialog, EnterOnAnotherPushButtonPressesOnlyThatButton) {
    TemplateDialog dialog(Parsed(KeysTemplate));
    ShowActive(dialog);
    QSignalSpy more(dialog.button(3), &QAbstractButton::clicked);
    dialog.control(3)->setFocus();
    QTest::keyClick(dialog.control(3), Qt::Key_Return);
    // One press must give exactly one click: the button's own handling of Return and the dialog's
    // default button must not both act on it. OK is not pressed either, or the dialog would be
    // gone.
    EXPECT_EQ(more.count(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // The default returns to OK once the focus leaves the button.
    dialog.control(10)->setFocus();
    QTest::keyClick(dialog.control(10), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), IdOk);
    // The count is unchanged, so the second Return went to OK alone.
    EXPECT_EQ(more.count(), 1);
}

TEST(TemplateDialog, ButtonsOneAndTwoEndTheDialog) {
    for (int id : {IdOk, IdCancel}) {
        TemplateDialog dialog(Parsed(KeysTemplate));
        ShowActive(dialog);
        QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // The dialog ends with the button's own id and not with Qt's accepted or rejected codes:
        // Cancel gives 2, where QDialog::Rejected is 0.
        EXPECT_EQ(dialog.result(), id);
    }
}

TEST(TemplateDialog, AutomaticRadioButtonsExcludeWithinTheirRunOnly) {
    // The group style starts a run that lasts until the next control with that style, so 1 and 2
    // form one run and 3 and 4 another. Buttons 5 and 6 lack automatic and leave their state to
    // the program.
    TemplateDialog dialog(
        Parsed(QStringLiteral("dialog T\nframe 0 0 200 100\n"
                              "control 1 radio-button \"a\" 0 0 40 10 automatic group tab-stop\n"
                              "control 2 radio-button \"b\" 0 10 40 10 automatic\n"
                              "control 3 radio-button \"c\" 50 0 40 10 automatic group tab-stop\n"
                              "control 4 radio-button \"d\" 50 10 40 10 automatic\n"
                              "control 5 radio-button \"e\" 100 0 40 10 group tab-stop\n"
                              "control 6 check-box \"f\" 100 20 40 10 tab-stop\n")));
    ShowActive(dialog);
    dialog.setChecked(1, true);
    dialog.setChecked(3, true);
    QTest::mouseClick(dialog.button(2), Qt::LeftButton);
    EXPECT_FALSE(dialog.isChecked(1));
    EXPECT_TRUE(dialog.isChecked(2));
    EXPECT_TRUE(dialog.isChecked(3)); // another run
    QTest::mouseClick(dialog.button(4), Qt::LeftButton);
    // The click on 4 clears 3, its neighbour in the run, but must not reach back to 2.
    EXPECT_TRUE(dialog.isChecked(2));
    EXPECT_FALSE(dialog.isChecked(3));
    // The dialog may clear every button of a run.
    dialog.setChecked(4, false);
    // Qt's own exclusive groups refuse to clear the button that is checked, so a run built simply
    // on them would still show 4 as checked here.
    EXPECT_FALSE(dialog.isChecked(3));
    EXPECT_FALSE(dialog.isChecked(4));

    // Buttons that are not automatic report their click and change nothing.
    // A click anywhere in the control counts, right of its short text too.
    for (int id : {5, 6}) {
        QAbstractButton* button = dialog.button(id);
        // Three pixels from the right edge and at half height is well past the one-letter label,
        // where Qt's usual radio button or check box would not take the click.
        const QPoint blankSpace(button->width() - 3, button->height() / 2);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, blankSpace);
        EXPECT_EQ(clicks.count(), 1) << id;
        EXPECT_FALSE(dialog.isChecked(id)) << id;
        dialog.setChecked(id, true);
        EXPECT_TRUE(dialog.isChecked(id)) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, blankSpace);
        // The second click starts from a checked button, so both directions are covered: a click
        // neither sets nor clears a button that is not automatic.
        EXPECT_TRUE(dialog.isChecked(id)) << id;
    }
}

TEST(TemplateDialog, ClicksReachTheControlsInsideAGroupBox) {
    // The group box comes after the fields, as in the people dialog.
    TemplateDialog dialog(u"PEOPLE");
    ShowActive(dialog);
    QLineEdit* month = dialog.edit(107);
    const QPoint inDialog = month->geometry().center();
    // The field must really lie within the box, or the click below would prove nothing. Qt stacks
    // later children above earlier ones, so the box, created after the field, would otherwise
    // cover it.
    EXPECT_TRUE(dialog.groupBox(109)->geometry().contains(inDialog));
    EXPECT_EQ(dialog.childAt(inDialog), month);
    // The click goes to the window and not to the edit field, so that Qt itself has to work out
    // which widget lies under the point.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, inDialog);
    EXPECT_EQ(FocusedId(dialog), 107);
}

TEST(TemplateDialog, DisabledControlsAndEnableItem) {
    TemplateDialog dialog(u"PRINT");
    // This check box carries the disabled style in its template and so starts greyed; enableItem
    // must be able to undo that later.
    EXPECT_FALSE(dialog.control(105)->isEnabled());
    dialog.enableItem(105, true);
    EXPECT_TRUE(dialog.control(105)->isEnabled());
    dialog.enableItem(113, false);
    EXPECT_FALSE(dialog.control(113)->isEnabled());
}

TEST(TemplateDialog, AnUnknownTemplateGivesAnEmptyDialog) {
    // An unknown name does not make the constructor fail. The dialog simply has no controls, and
    // lookups by id give null.
    TemplateDialog dialog(u"NOSUCH");
    EXPECT_EQ(dialog.control(1), nullptr);
    EXPECT_TRUE(dialog.layout().controls.empty());
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_builder.h"

#include "model/dialog_font_size.h"
#include "platform/accessibility.h"
#include "platform/accessible_name.h"
#include "platform/bitmaps.h"
#include "platform/dialog_labels.h"
#include "platform/simple_combo_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>

namespace wavelon {
namespace {

// Turns dialog templates into live Qt dialogs. Building translates the dialog's own copy of the
// template, derives the font and from it the base units that scale template rectangles to pixels,
// then makes the controls in template order. The list inOrder_ runs parallel to layout_.controls,
// and stacking, mnemonics and screen reader names rely on the shared index, while controls_ finds
// a control by its id. Two event filters handle keys: one for the mnemonics of group boxes, one
// for stray Alt letters. Once built, a dialog reaches its controls through accessors that give
// null for an unknown id or another kind of widget.
struct FaceFamilies {
    const char16_t* face;
    QFont::StyleHint hint;
    std::array<const char16_t*, 3> families;
};

// Faces a template may name, with the families to try in order and a style hint for when none of
// them is installed. DialogFont asks for a face that is not listed here by its own name.
constexpr auto FaceTable = std::to_array<FaceFamilies>({
    {u"Helv", QFont::SansSerif, {u"Liberation Sans", u"Helvetica", u"Arial"}},
    {u"MS Sans Serif", QFont::SansSerif, {u"Liberation Sans", u"Helvetica", u"Arial"}},
    {u"System", QFont::SansSerif, {u"Liberation Sans", u"Helvetica", u"Arial"}},
    {u"Tms Rmn", QFont::Serif, {u"Liberation Serif", u"Times", u"Times New Roman"}},
    {u"Courier", QFont::TypeWriter, {u"Liberation Mono", u"Courier", u"Courier New"}},
});

bool IsStaticText(ControlKind kind) {
    return kind == ControlKind::LeftText || kind == ControlKind::CentredText ||
           kind == ControlKind::RightText;
}

// Controls the user can put the focus on.
bool TakesFocus(ControlKind kind) {
    return !IsStaticText(kind) && kind != ControlKind::GroupBox &&
           kind != ControlKind::BlackFrame && kind != ControlKind::Icon;
}

// A check box or radio button: the whole control takes clicks, as in a
// dialog's own buttons. One that is not automatic is set by the dialog
// alone: a click reports itself and changes nothing.
template <typename Button> class DialogButton final : public Button {
public:
    DialogButton(const QString& text, bool automatic, QWidget* parent)
        : Button(text, parent), automatic_(automatic) {}

protected:
    // Qt's own test takes the area of the mark and its text, which can be smaller than the
    // control.
    bool hitButton(const QPoint& position) const override {
        return this->rect().contains(position);
    }
    // Qt calls this in the course of a click and emits clicked() afterwards either way, so leaving
    // the state alone still lets the dialog hear of the click.
    void nextCheckState() override {
        if (automatic_) {
            Button::nextCheckState();
        }
    }

private:
    bool automatic_ = true;
};

// A group box's mnemonic moves the focus to the control after it, since its
// frame holds no children of its own.
class GroupBoxMnemonic final : public QObject {
public:
    // The box owns the filter, so it needs no deleting. `next` is not owned; it is a control of
    // the same dialog.
    GroupBoxMnemonic(QGroupBox* box, QWidget* next) : QObject(box), next_(next) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) {
            return false;
        }
        // A disabled target leaves the focus where it is, but the shortcut counts as handled all
        // the same and does not reach the box.
        if (next_->isEnabled()) {
            next_->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }

private:
    QWidget* next_;
};

// Alt and a letter that is no enabled control's mnemonic reaches the focused
// control as a plain key press, and an edit field would type the letter. In
// a dialog such a key only beeps.
class StrayAltKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Ctrl+Alt is AltGr on some keyboards: it types characters.
        const bool altOnly = (modifiers & Qt::AltModifier) &&
                             !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
        // Keys without a printable character, such as Alt with an arrow key, go on to the control
        // as usual.
        if (!altOnly || key->text().isEmpty() || !key->text().front().isPrint()) {
            return false;
        }
        QApplication::beep();
        return true;
    }
};

Qt::Alignment AlignmentOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::CentredText:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ControlKind::RightText:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// A doubled && stands for a plain ampersand and is stepped over as a pair: "R&&D" has no mnemonic,
// "R&&D &list" has one. An & at the very end marks nothing, as no character follows it.
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return true;
            }
            ++i;
        }
    }
    return false;
}

// Null for a null widget as well as for one of another kind, which lets the accessors below pass
// on the result of an unknown id.
template <typename Widget> Widget* As(QWidget* widget) {
    return qobject_cast<Widget*>(widget);
}

Qt::WindowFlags WindowFlagsOf(DialogStyles styles) {
    // CustomizeWindowHint drops the title bar buttons Qt would add by itself, so that only those
    // the template's styles ask for appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (styles & DialogStyle::Caption) {
        flags |= Qt::WindowTitleHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (styles & DialogStyle::SystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

QWidget* NewPushButton(const ControlTemplate& control, QWidget* dialog) {
    auto* button = new QPushButton(control.text, dialog);
    // The focused push button becomes the one that Enter presses; with the focus on another kind
    // of control it is the default button.
    button->setAutoDefault(true);
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    return button;
}

QWidget* NewEdit(const ControlTemplate& control, QWidget* dialog) {
    auto* edit = new QLineEdit(dialog);
    edit->setFrame(control.styles & ControlStyle::Border);
    if (control.styles & ControlStyle::CentreText) {
        edit->setAlignment(Qt::AlignCenter);
    }
    edit->setText(control.text);
    return edit;
}

QWidget* NewComboBox(const ControlTemplate& control, int editHeight, QWidget* dialog) {
    auto* combo = new SimpleComboBox(dialog);
    combo->setEditHeight(editHeight);
    // DisableNoScroll wins over VerticalScroll and keeps the bar in view even when the whole list
    // fits. With neither style there is no bar.
    Qt::ScrollBarPolicy policy = Qt::ScrollBarAlwaysOff;
    if (control.styles & ControlStyle::DisableNoScroll) {
        policy = Qt::ScrollBarAlwaysOn;
    } else if (control.styles & ControlStyle::VerticalScroll) {
        policy = Qt::ScrollBarAsNeeded;
    }
    combo->setVerticalScrollBarPolicy(policy);
    combo->setEditText(control.text);
    return combo;
}

QWidget* NewText(const ControlTemplate& control, QWidget* dialog) {
    auto* label = new QLabel(control.text, dialog);
    // Keeps Qt from taking a text that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(AlignmentOf(control.kind));
    label->setWordWrap(true);
    return label;
}

QWidget* NewBlackFrame(QWidget* dialog) {
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    // A plain frame is drawn in the palette's WindowText colour, so setting that makes it black
    // under any colour scheme.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    return frame;
}

QWidget* NewRadioButton(const ControlTemplate& control, QWidget* dialog) {
    auto* radio = new DialogButton<QRadioButton>(control.text,
                                                 control.styles & ControlStyle::Automatic, dialog);
    // Qt would otherwise let all radio buttons of one parent exclude one another, across the
    // template's groups.
    radio->setAutoExclusive(false); // groups come from the template
    return radio;
}

QWidget* NewIcon(const ControlTemplate& control, QWidget* dialog) {
    auto* label = new QLabel(dialog);
    // The text of an icon control is a resource name. Any other name leaves the label empty.
    if (control.text == u"ICON1") {
        label->setPixmap(ProgramIcon().pixmap(32, 32));
    }
    return label;
}

} // namespace

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// Each value is cut to whole pixels by itself: with a base of 7 x 16, x = 10 gives 70 / 4 = 17 and
// y = 12 gives 192 / 8 = 24.
QRect DialogUnitsToPixels(const DialogRect& rect, DialogBaseUnits base) {
    return {rect.x * base.charWidth / 4, rect.y * base.charHeight / 8,
            rect.width * base.charWidth / 4, rect.height * base.charHeight / 8};
}

QFont DialogFont(const DialogFontChoice& choice, const QFont& systemFont) {
    QFont font;
    const auto known =
        std::find_if(FaceTable.begin(), FaceTable.end(), [&](const FaceFamilies& entry) {
            return choice.face.compare(QStringView(entry.face), Qt::CaseInsensitive) == 0;
        });
    if (known != FaceTable.end()) {
        QStringList families;
        for (const char16_t* family : known->families) {
            families << QString::fromUtf16(family);
        }
        font.setFamilies(families);
        font.setStyleHint(known->hint);
    } else {
        font.setFamily(choice.face);
    }
    // The size the user chose, or for a font given in pixels what it comes to.
    const double systemPoints =
        systemFont.pointSizeF() > 0 ? systemFont.pointSizeF() : QFontInfo(systemFont).pointSizeF();
    // A template that gives no size counts as one of 8 points.
    const double size = DialogPointSize(choice.pointSize > 0 ? choice.pointSize : 8, systemPoints);
    // Whole points where the size is the template's own, as before.
    if (size == std::floor(size)) {
        font.setPointSize(static_cast<int>(size));
    } else {
        font.setPointSizeF(size);
    }
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded: letters / 26 is twice the average, and adding
    // 1 before halving rounds it. A width of 351 gives 13, then 14 / 2 = 7, for an average of
    // 6.75.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// Changes the template in place, so it must be given a copy of one's own, and only once: the
// source texts serve as the keys of the translation.
void TranslateTemplateTexts(DialogTemplate& layout) {
    const QByteArray context = DialogTextContext(layout.name).toUtf8();
    const auto translated = [&context](const QString& text) {
        return text.isEmpty()
                   ? text
                   : QCoreApplication::translate(context.constData(), text.toUtf8().constData());
    };
    layout.caption = translated(layout.caption);
    for (ControlTemplate& control : layout.controls) {
        // NewIcon compares an icon's text with a resource name, which a translation would break.
        if (control.kind != ControlKind::Icon) {
            control.text = translated(control.text);
        }
    }
}

// Keeps a copy, so that translating the texts leaves the caller's template as it was.
TemplateDialog::TemplateDialog(const DialogTemplate& layout, QWidget* owner)
    : QDialog(owner), layout_(layout) {
    build(owner);
}

TemplateDialog::TemplateDialog(QStringView resourceName, QWidget* owner) : QDialog(owner) {
    if (const DialogTemplate* found = FindDialogTemplate(resourceName)) {
        layout_ = *found;
    } else {
        // An unknown name is no reason to stop: the dialog is built without controls, carrying
        // only the name.
        qWarning("No dialog template %s", qPrintable(resourceName.toString()));
        layout_.name = resourceName.toString();
    }
    build(owner);
}

void TemplateDialog::build(QWidget* owner) {
    // Before any control exists, as Qt keeps the first accessible object it makes.
    InstallAccessibleInterfaces();
    // Must come before the controls are made, since they take their texts from the template and
    // some their width from the text.
    TranslateTemplateTexts(layout_);
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    setModal(true);
    // The font is set before the controls exist so that they inherit it, and the base units must
    // be known before the first rectangle is turned into pixels.
    font_ = DialogFont(layout_.font);
    setFont(font_);
    base_ = BaseUnitsOf(font_);
    setWindowFlags(WindowFlagsOf(layout_.styles));

    QWidget* firstTabStop = makeControls();
    for (std::size_t i = 0; i < inOrder_.size(); ++i) {
        const ControlKind kind = layout_.controls[i].kind;
        // A frame made after the controls it surrounds would lie on top of them. Lowering changes
        // the stacking alone; inOrder_ keeps the template's order.
        if (kind == ControlKind::GroupBox || kind == ControlKind::BlackFrame) {
            inOrder_[i]->lower();
        }
    }
    orderTabs();
    wireMnemonics();
    auto* strayAltKeys = new StrayAltKeys(this);
    installEventFilter(strayAltKeys);
    // Takes in nested widgets too, such as the edit field inside a combo box, since the focus may
    // go to those. Widgets that a dialog adds later are not covered.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(strayAltKeys);
    }
    nameForScreenReaders();

    // Both buttons are optional. As accept() and reject() are virtual, a dialog that overrides
    // them gets these clicks.
    if (QPushButton* ok = pushButton(IdOk)) {
        connect(ok, &QAbstractButton::clicked, this, &TemplateDialog::accept);
    }
    if (QPushButton* cancel = pushButton(IdCancel)) {
        connect(cancel, &QAbstractButton::clicked, this, &TemplateDialog::reject);
    }
    if (firstTabStop) {
        // Before the dialog is shown this only notes the widget, which gets the focus once the
        // window is active.
        firstTabStop->setFocus(Qt::OtherFocusReason);
    }
    placeFrame(owner);
}

// Makes the widgets in template order and returns the first enabled tab stop, or null when there
// is none.
QWidget* TemplateDialog::makeControls() {
    QButtonGroup* radioGroup = nullptr;
    QWidget* firstTabStop = nullptr;
    for (const ControlTemplate& control : layout_.controls) {
        QWidget* widget = makeControl(control);
        inOrder_.push_back(widget);
        // Controls with UnaddressedId cannot be looked up; they are reached through inOrder_
        // alone.
        if (control.id != UnaddressedId) {
            controls_.insert(control.id, widget);
        }

        // Automatic radio buttons in an unbroken run, up to the next control
        // that starts a group, exclude one another.
        const bool autoRadio =
            control.kind == ControlKind::RadioButton && (control.styles & ControlStyle::Automatic);
        // Any other control ends the run, and a Group style starts a new one within it. Four
        // automatic buttons A, B, C, D with the style on A and C make the groups A, B and C, D.
        if (!autoRadio || (control.styles & ControlStyle::Group)) {
            radioGroup = nullptr;
        }
        if (autoRadio) {
            if (!radioGroup) {
                radioGroup = new QButtonGroup(this);
            }
            radioGroup->addButton(As<QAbstractButton>(widget));
        }

        if (TakesFocus(control.kind)) {
            const bool tabStop = control.styles & ControlStyle::TabStop;
            // Without the TabStop style a control is passed over by Tab but still takes the focus
            // from a click.
            widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (tabStop && !firstTabStop && !(control.styles & ControlStyle::Disabled)) {
                firstTabStop = widget;
            }
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
            // Texts and frames let clicks through to the dialog, and lie
            // beneath the controls that they surround.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (control.styles & ControlStyle::Disabled) {
            widget->setEnabled(false);
        }
    }
    return firstTabStop;
}

// Links each control that can take the focus to the one before it, so Tab follows the template's
// order: A, B, C gives the pairs A, B and B, C.
void TemplateDialog::orderTabs() {
    QWidget* previous = nullptr;
    for (QWidget* widget : inOrder_) {
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

QWidget* TemplateDialog::newWidget(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return NewPushButton(control, this);
    case ControlKind::Edit:
        return NewEdit(control, this);
    case ControlKind::SimpleComboBox:
        // The field is as tall as a single-line edit of the dialog.
        return NewComboBox(control, toPixels({0, 0, 0, 12}).height(), this);
    case ControlKind::LeftText:
    case ControlKind::CentredText:
    case ControlKind::RightText:
        return NewText(control, this);
    case ControlKind::BlackFrame:
        return NewBlackFrame(this);
    case ControlKind::GroupBox:
        return new QGroupBox(control.text, this);
    case ControlKind::CheckBox:
        return new DialogButton<QCheckBox>(control.text, control.styles & ControlStyle::Automatic,
                                           this);
    case ControlKind::RadioButton:
        return NewRadioButton(control, this);
    case ControlKind::HorizontalScrollBar:
        return new QScrollBar(Qt::Horizontal, this);
    case ControlKind::Icon:
        return NewIcon(control, this);
    }
    // A new ControlKind needs a case above, as makeControl uses the widget at once.
    return nullptr;
}

QWidget* TemplateDialog::makeControl(const ControlTemplate& control) {
    QWidget* widget = newWidget(control);
    if (control.id != UnaddressedId) {
        // Gives id 101 the object name "control101", by which findChild can find it.
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
    }
    QRect place = toPixels(control.rect);
    if (control.kind == ControlKind::Icon) {
        place.setSize({32, 32}); // an icon sizes itself
    }
    // Qt's check marks are wider than the boxes the templates were laid out
    // for: let the text run on to the right rather than clip it.
    if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton) {
        // The text may run on as far as the dialog's right edge. A control 60 wide that wants 75
        // with room for 70 becomes 70 wide; it never gets narrower than its template says.
        const int room = toPixels(layout_.frame).width() - place.left();
        place.setWidth(std::max(place.width(), std::min(widget->sizeHint().width(), room)));
    }
    widget->setGeometry(place);
    return widget;
}

// Leads the mnemonic of a text or group box to the next control in template order that can take
// the focus, passing over texts and frames in between.
void TemplateDialog::wireMnemonics() {
    for (std::size_t i = 0; i < inOrder_.size(); ++i) {
        const ControlTemplate& control = layout_.controls[i];
        const bool marksNext = IsStaticText(control.kind) || control.kind == ControlKind::GroupBox;
        if (!marksNext) {
            continue;
        }
        QWidget* next = nullptr;
        for (std::size_t j = i + 1; j < inOrder_.size() && !next; ++j) {
            if (TakesFocus(layout_.controls[j].kind)) {
                next = inOrder_[j];
            }
        }
        if (auto* label = As<QLabel>(inOrder_[i])) {
            // A label with a buddy underlines the marked letter and passes the focus on. Without
            // one Qt would show the & itself, so the mark is taken out.
            if (next && HasMnemonic(control.text)) {
                label->setBuddy(next);
            } else {
                label->setText(WithoutMnemonic(control.text));
            }
        } else if (auto* box = As<QGroupBox>(inOrder_[i])) {
            if (next && HasMnemonic(control.text)) {
                // Not kept here, because the filter makes itself a child of the box.
                new GroupBoxMnemonic(box, next);
            }
        }
    }
}

void TemplateDialog::nameForScreenReaders() {
    for (std::size_t i = 0; i < inOrder_.size(); ++i) {
        // Matches label and control by template index, after the texts were translated. A control
        // for which no label is found keeps the name Qt gives it.
        if (const QString name = LabelOfControl(layout_, i); !name.isEmpty()) {
            SetAccessibleNameOf(inOrder_[i], name);
        }
    }
}

void TemplateDialog::placeFrame(QWidget* owner) {
    const QSize size = toPixels(layout_.frame).size();
    // The size comes from the template alone, and the user cannot change it.
    setFixedSize(size);

    // The owner's screen, so that the dialog opens on the same monitor; it may still be null,
    // which leaves `available` empty.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QPoint place;
    // Centres on the owner's whole top-level window with its frame, even when the owner is a
    // widget inside it. Around the point 500, 400 a dialog of 300 x 200 starts at 350, 300.
    if (layout_.styles & DialogStyle::CentreOnOwner) {
        const QRect around = owner ? owner->window()->frameGeometry() : available;
        place = around.center() - QPoint(size.width() / 2, size.height() / 2);
    } else {
        // Relative to the owner's client area, or to the screen.
        const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : available.topLeft();
        place = origin + toPixels(layout_.frame).topLeft();
    }
    // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a dialog
    // 300 wide that wants to start at 1800 moves to 1620. The outer max comes last, so one too
    // large for the screen keeps its top left corner in view. Without a known screen the place
    // stays as computed.
    if (!available.isEmpty()) {
        // Keep the whole dialog on the screen where it fits.
        place.setX(
            std::max(available.left(), std::min(place.x(), available.right() + 1 - size.width())));
        place.setY(
            std::max(available.top(), std::min(place.y(), available.bottom() + 1 - size.height())));
    }
    move(place);
}

QWidget* TemplateDialog::control(int id) const {
    return controls_.value(id, nullptr);
}

// Finds push buttons, check boxes and radio buttons alike, as they share this base class.
QAbstractButton* TemplateDialog::button(int id) const {
    return As<QAbstractButton>(control(id));
}
QPushButton* TemplateDialog::pushButton(int id) const {
    return As<QPushButton>(control(id));
}
QCheckBox* TemplateDialog::checkBox(int id) const {
    return As<QCheckBox>(control(id));
}
QRadioButton* TemplateDialog::radioButton(int id) const {
    return As<QRadioButton>(control(id));
}
QLineEdit* TemplateDialog::edit(int id) const {
    return As<QLineEdit>(control(id));
}
SimpleComboBox* TemplateDialog::comboBox(int id) const {
    return As<SimpleComboBox>(control(id));
}
QLabel* TemplateDialog::label(int id) const {
    return As<QLabel>(control(id));
}
QGroupBox* TemplateDialog::groupBox(int id) const {
    return As<QGroupBox>(control(id));
}
QScrollBar* TemplateDialog::scrollBar(int id) const {
    return As<QScrollBar>(control(id));
}

// The text as the widget holds it, so a button's still has its & mark. Empty for an unknown id and
// for controls without text.
QString TemplateDialog::itemText(int id) const {
    QWidget* widget = control(id);
    if (auto* edit = As<QLineEdit>(widget)) {
        return edit->text();
    }
    if (auto* combo = As<SimpleComboBox>(widget)) {
        return combo->editText();
    }
    if (auto* label = As<QLabel>(widget)) {
        return label->text();
    }
    if (auto* button = As<QAbstractButton>(widget)) {
        return button->text();
    }
    if (auto* box = As<QGroupBox>(widget)) {
        return box->title();
    }
    return {};
}

// Runs after the mnemonics were wired, so an & in a label without a buddy is shown as it stands.
// An unknown id changes nothing.
void TemplateDialog::setItemText(int id, const QString& text) {
    QWidget* widget = control(id);
    if (auto* edit = As<QLineEdit>(widget)) {
        edit->setText(text);
    } else if (auto* combo = As<SimpleComboBox>(widget)) {
        combo->setEditText(text);
    } else if (auto* label = As<QLabel>(widget)) {
        label->setText(text);
    } else if (auto* button = As<QAbstractButton>(widget)) {
        button->setText(text);
    } else if (auto* box = As<QGroupBox>(widget)) {
        box->setTitle(text);
    }
}

// False also for an unknown id or a control that is no button.
bool TemplateDialog::isChecked(int id) const {
    const QAbstractButton* button = this->button(id);
    return button && button->isChecked();
}

void TemplateDialog::setChecked(int id, bool checked) {
    QAbstractButton* button = this->button(id);
    // Push buttons are not checkable by default and are left alone.
    if (!button || !button->isCheckable()) {
        return;
    }
    // An exclusive group refuses to clear its checked button; the dialog may.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) {
        group->setExclusive(false);
    }
    button->setChecked(checked);
    // Restored at once, so that later clicks exclude one another again, although the group may now
    // have no button checked.
    if (exclusive && !checked) {
        group->setExclusive(true);
    }
}

void TemplateDialog::enableItem(int id, bool enabled) {
    if (QWidget* widget = control(id)) {
        widget->setEnabled(enabled);
    }
}

void TemplateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A minimised modal dialog would go on blocking its owner with nothing in view to answer, so
    // it is brought back.
    if (event->type() == QEvent::WindowStateChange && isModal() && isVisible() &&
        (windowState() & Qt::WindowMinimized)) {
        // After the window manager has finished minimising it.
        QTimer::singleShot(0, this, [this] {
            // Clears the minimised bit alone and keeps the rest of the state. The timer has the
            // dialog as its context, so nothing runs if that is destroyed first.
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            activateWindow();
        });
    }
}

// The dialog's result is the id of the button, not Qt's own Accepted, so compare what exec()
// returns with IdOk.
void TemplateDialog::accept() {
    done(IdOk);
}

// Escape and the window's close button end here as well, and so count as Cancel.
void TemplateDialog::reject() {
    done(IdCancel);
}

} // namespace wavelon

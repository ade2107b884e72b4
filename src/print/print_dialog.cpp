// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_dialog.h"

#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "platform/translation.h"
#include "print/page_title.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

namespace wavelon {

namespace {

// Fills the print dialog from the stored options and the printer's data, follows the user's edits
// and stores the result on "Print". margins_ holds the four margins in the unit in force; typed
// text reaches it only through validateMarginEdits, which the unit switch, the printer set-up and
// accept call before they use the margins. sideEdited_ marks the fields with unread text, and
// choices_ keeps the unit and whether the margins are custom. RunPrintDialog runs the dialog only
// when the constructor got as far as setting ready_.
constexpr int TitleRoom = 40;
constexpr int MarginTextRoom = 256;
constexpr std::array<int, 4> ChartFormatControls = {FullPageButton, HalfPageButton,
                                                    QuarterPageButton, ChartFormatBox};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The C locale names no country, so it keeps the unit's own default.
bool WritesInCentimetres(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.measurementSystem() == QLocale::MetricSystem;
}

// Relies on the four ids being consecutive and in the same side order as margins_ and sideEdited_:
// side 2 gives 116 + 2 = 118, the top margin.
int MarginEditOf(int side) {
    return LeftMarginEdit + side;
}

} // namespace

// The printer is opened only to fill device_.info, which stays readable after closePrinter. If
// opening fails, the constructor returns with ready_ false and no control connected.
PrintDialog::PrintDialog(AppContext& app, PrinterSystem& printers, const std::string& personName,
                         QWidget* owner)
    : TemplateDialog(u"PRINT", owner), app_(app), device_(printers, app.alerts()),
      choices_(app.settings, WritesInCentimetres(QLocale())) {
    if (!device_.OpenPrinter(false, owner, app_.printOptions.DevMode)) {
        return;
    }
    devModeCopy_.clear();
    device_.closePrinter();
    connectControls();

    setItemText(PrinterLabel, device_.info.Description);
    setItemText(TitleEdit, PageTitleOf(app_.printOptions.Title, personName));

    // The stored options are control ids themselves, so they can be ticked directly; accept stores
    // such ids through checkedOf.
    setChecked(app_.printOptions.Content, true);
    setChecked(app_.printOptions.ChartFormat, true);
    // toggled fires only when a button changes state, so the chart formats are also set explicitly
    // for the case where nothing toggles.
    enableChartFormat(app_.printOptions.Content != InterpretationOnlyButton);

    enableItem(ColourBox, device_.info.ColourPrinter);
    setChecked(ColourBox, device_.info.ColourPrinter && app_.printOptions.UseColour);

    if (choices_.custom()) {
        margins_ = app_.settings.Margins;
    } else {
        useDefaultMargins(choices_.inches());
    }
    showMargins();
    showPaperSize(choices_.inches());
    // showMargins can tick this box but never clears it, so custom margins need this write.
    setChecked(DefaultMarginsBox, !choices_.custom());
    setChecked(InchesButton, choices_.inches());
    setChecked(CentimetresButton, !choices_.inches());

    sideEdited_ = {};
    titleEdited_ = false;
    ready_ = true;
}

void PrintDialog::connectControls() {
    // Only what the user does counts as an edit: the dialog's own writes into
    // its fields raise no textEdited or clicked.
    connect(edit(TitleEdit), &QLineEdit::textEdited, this, [this] { titleEdited_ = true; });
    // toggled, unlike clicked, also fires when code changes the button or when it loses its tick,
    // which is when the chart formats become available again.
    connect(button(InterpretationOnlyButton), &QAbstractButton::toggled, this,
            [this](bool checked) { enableChartFormat(!checked); });
    for (int side = 0; side < 4; ++side) {
        QLineEdit* field = edit(MarginEditOf(side));
        field->setMaxLength(MarginTextRoom);
        connect(field, &QLineEdit::textEdited, this, [this, side] { onMarginEdited(side); });
    }
    connect(button(DefaultMarginsBox), &QAbstractButton::clicked, this,
            &PrintDialog::onDefaultMarginsClicked);
    connect(button(InchesButton), &QAbstractButton::clicked, this, [this] { changeUnits(true); });
    connect(button(CentimetresButton), &QAbstractButton::clicked, this,
            [this] { changeUnits(false); });
    connect(button(SetupPrinterButton), &QAbstractButton::clicked, this,
            &PrintDialog::setupPrinter);
}

void PrintDialog::enableChartFormat(bool on) {
    for (const int id : ChartFormatControls) {
        enableItem(id, on);
    }
}

// Overwrites all four fields from margins_ and clears their edit marks, so text not yet read by
// validateMarginEdits is lost. Text written here is not parsed back later.
void PrintDialog::showMargins() {
    for (int side = 0; side < 4; ++side) {
        setItemText(MarginEditOf(side), FromUtf8(MarginText(margins_[side], DecimalPoint())));
        sideEdited_[side] = false;
    }
    if (!choices_.custom()) {
        setChecked(DefaultMarginsBox, true);
    }
}

void PrintDialog::showPaperSize(bool inches) {
    const PrinterInfo& info = device_.info;
    setItemText(PaperSizeLabel,
                FromUtf8(PaperSizeText(info, inches, TranslatedCoreText, DecimalPoint())));
}

void PrintDialog::showColourChoice() {
    const bool colour = device_.info.ColourPrinter;
    enableItem(ColourBox, colour);
    setChecked(ColourBox, colour && app_.printOptions.UseColour);
}

// Works out each side from the printer's minimum margin and the resolution for that side. Only
// margins_ changes; showMargins has to follow for the user to see it.
void PrintDialog::useDefaultMargins(bool inches) {
    for (int side = 0; side < 4; ++side) {
        margins_[side] =
            DefaultMargin(device_.info.MinMargins[side], device_.info.resolutionOf(side), inches);
    }
}

// Typing only marks the side; the text is parsed later. Clearing the box by code raises no
// clicked, so onDefaultMarginsClicked does not run.
void PrintDialog::onMarginEdited(int side) {
    setChecked(DefaultMarginsBox, false);
    choices_.sideTyped();
    sideEdited_[side] = true;
}

void PrintDialog::onDefaultMarginsClicked(bool checked) {
    if (busy_) {
        return;
    }
    choices_.useDefaults(checked, app_.settings.CustomMargins);
    // Unticking leaves the numbers in place as a starting point for editing. Ticking replaces
    // them, typed text included.
    if (checked) {
        useDefaultMargins(isChecked(InchesButton));
        showMargins();
    }
}

// The order matters: typed text is still in the old unit, so it is read into margins_ before the
// conversion. A click on the unit already in force returns early, as converting again would
// distort the values. busy_ turns away other clicks meanwhile.
void PrintDialog::changeUnits(bool toInches) {
    if (busy_ || toInches == choices_.inches()) {
        return;
    }
    busy_ = true;
    if (!validateMarginEdits()) {
        busy_ = false;
        return;
    }
    for (int32_t& margin : margins_) {
        margin = ConvertMargin(margin, toInches);
    }
    showMargins();
    choices_.changeUnits(toInches);
    setChecked(CentimetresButton, !toInches);
    setChecked(InchesButton, toInches);
    showPaperSize(toInches);
    busy_ = false;
}

// Passes on only the text of sides the user typed in; the others keep their value in margins_. A
// failed side comes back as its index, which picks the message.
bool PrintDialog::validateMarginEdits() {
    MarginEdits edits;
    edits.edited = sideEdited_;
    edits.decimalPoint = DecimalPoint();
    for (int side = 0; side < 4; ++side) {
        if (edits.edited[side]) {
            edits.texts[side] = itemText(MarginEditOf(side)).left(MarginTextRoom).toStdString();
        }
    }
    const std::optional<int> failed = ReadMarginEdits(edits, margins_, choices_.editedFlag());
    // Copied back before the failure check, so changes ReadMarginEdits made to the marks survive a
    // refusal too.
    sideEdited_ = edits.edited;
    if (failed) {
        refuse(FromUtf8(MarginRangeMessage(*failed, TranslatedCoreText)));
        return false;
    }
    return true;
}

// Judges the values in margins_, not the text in the fields, so validateMarginEdits has to run
// first.
bool PrintDialog::checkMarginsAgainstPrinter() {
    if (const std::optional<std::string> problem = MarginProblem(
            margins_, isChecked(InchesButton), device_.info, TranslatedCoreText, DecimalPoint())) {
        refuse(FromUtf8(*problem));
        return false;
    }
    return true;
}

void PrintDialog::refuse(const QString& message) {
    app_.alerts().beep(AlertIcon::Hand);
    app_.alerts().messageBox(this, message, MessageText(PrintErrorCaption), AlertIcon::Hand);
}

void PrintDialog::setupPrinter() {
    validateMarginEdits(); // a side refused has said so; the set-up still runs
    // While the box can be ticked it holds the user's choice of this run;
    // otherwise the choice of the last run stands.
    const bool useColour =
        control(ColourBox)->isEnabled() ? isChecked(ColourBox) : app_.printOptions.UseColour;
    device_.ReadDefaultPrinter();
    setItemText(PrinterLabel, device_.info.Description);
    if (!device_.RunDriverSetup(this, devModeCopy_, app_.printOptions.DevMode)) {
        return;
    }
    showColourChoice();
    setChecked(ColourBox, device_.info.ColourPrinter && useColour);
    const bool inches = isChecked(InchesButton);
    showPaperSize(inches);
    // Default margins follow the printer's limits, which the set-up may have changed; custom ones
    // are kept.
    if (!choices_.custom()) {
        useDefaultMargins(inches);
    }
    showMargins();
    // Here the check only warns. accept repeats it and refuses to go on.
    checkMarginsAgainstPrinter();
}

// Returns the first ticked id, or the last in the list when none is ticked: for the chart formats
// that is 108, QuarterPageButton. The list must not be empty.
int16_t PrintDialog::checkedOf(std::initializer_list<int16_t> ids) const {
    for (const int16_t id : ids) {
        if (isChecked(id)) {
            return id;
        }
    }
    return *std::prev(ids.end());
}

// Nothing is stored until both checks pass; after a refusal the dialog stays open. The second
// check is skipped when the first fails, so the user gets one message at a time.
void PrintDialog::accept() {
    if (!validateMarginEdits() || !checkMarginsAgainstPrinter()) {
        return;
    }
    app_.commitMargins(choices_, margins_, isChecked(InchesButton));

    PrintOptions& options = app_.printOptions;
    // An untouched default title is not stored, since it would then keep this person's name for
    // the next person printed.
    if (titleEdited_) {
        options.Title = itemText(TitleEdit).left(TitleRoom);
    }
    options.Content =
        checkedOf({ChartOnlyButton, InterpretationOnlyButton, ChartAndInterpretationButton});
    options.ChartFormat = checkedOf({FullPageButton, HalfPageButton, QuarterPageButton});
    // Without a colour printer the box is unticked and disabled, so the stored wish is kept for a
    // later colour printer.
    if (device_.info.ColourPrinter) {
        options.UseColour = isChecked(ColourBox);
    }
    if (!devModeCopy_.isEmpty()) {
        options.DevMode = std::exchange(devModeCopy_, QByteArray());
    }
    done(IdOk);
}

void PrintDialog::reject() {
    devModeCopy_.clear();
    done(IdCancel);
}

// With nobody selected the default title is built with an empty name. A printer that cannot be
// opened looks like a cancel to the caller.
int RunPrintDialog(AppContext& app, QWidget* owner, PrinterSystem& printers) {
    const PersonRecord* person = app.people.selectedPerson();
    PrintDialog dialog(app, printers, person ? person->Name : std::string(), owner);
    if (!dialog.ready()) {
        return IdCancel;
    }
    return dialog.exec();
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "platform/dev_mode.h"
#include "print/print_dialog.h"
#include "support/app_fixture.h"
#include "support/fake_printer_system.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;
using test::FakePrinter;
using test::FakePrinterSystem;
using test::RecordingAlerts;

// Drives the print dialog with clicks and keystrokes against a fake printer system and checks what
// its controls show, what the run's print options hold and what reaches the settings file. A test
// calls start() with settings text, may then alter printOptions or the default printer, and calls
// open(), since the dialog takes its values from them when it is built. After print() or a cancel,
// fx.settingsText() is compared with the text start() wrote. Margins are stored as counts, 25400
// to the shown unit, so 38100 means 1.50 inches or 1.50 cm depending on MarginUnits.
const std::string PersonLine = "[Wavelon]\nPerson0=Alpha Beta:727364\n";
// One inch on each side as long as MarginUnits is absent or 1; under MarginUnits=0 the same counts
// would read as 1 cm.
const std::string InchMargins = "LMargin=25400\nRMargin=25400\nTMargin=25400\nBMargin=25400\n";
const QString Caption = QStringLiteral("Wavelon: Print Error");

// Holds one program, one fake printer system and at most one dialog. GoogleTest builds a new
// object for each test, so nothing carries over between tests, while dialogs opened one after
// another within a test share the run's options.
class PrintDialogTest : public testing::Test {
protected:
    // Starts the program with one person and `keys` in the settings file.
    void start(const std::string& keys = "") {
        // Kept as the baseline for checks that nothing was saved, or that lines were only
        // appended.
        initialSettings = PersonLine + keys;
        // The file has to be in place before fx.start(), because the person and the margins come
        // from it.
        fx.writeSettings(initialSettings);
        fx.start();
    }
    // Builds a new dialog in place of the earlier one, so a reference from a previous call dangles
    // afterwards. The dialog starts from the settings, options and default printer in force at
    // this moment.
    PrintDialog& open() {
        dialog = std::make_unique<PrintDialog>(*fx.app, printers, "Alpha Beta", &fx.window());
        // Without a usable printer the dialog has already ended with its message, so there is
        // nothing to show.
        if (dialog->ready()) {
            dialog->show();
        }
        return *dialog;
    }
    Application& app() { return *fx.app; }

    void type(int id, const QString& text) { test::ReplaceText(dialog->edit(id), text); }
    // Sides run 0 left, 1 right, 2 top, 3 bottom, which relies on the four edit ids being
    // consecutive from LeftMarginEdit. MarginSet and the fake printer's borders use the same
    // order.
    void typeMargin(int side, const QString& text) { type(LeftMarginEdit + side, text); }
    // If the button is missing, ASSERT_NE fails the test but returns from click() alone, so the
    // caller goes on. The click is delivered before this returns, and a disabled button ignores
    // it.
    void click(int id) {
        QAbstractButton* button = dialog->button(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Presses "Print": true when the dialog ended with IdOk.
    bool print() {
        click(IdOk);
        // A refused input leaves the dialog on screen, so callers read false as "still open" and
        // can mend the input and print again.
        return !dialog->isVisible() && dialog->result() == IdOk;
    }
    QStringList marginTexts() const {
        QStringList texts;
        for (int side = 0; side < 4; ++side) {
            texts << dialog->itemText(LeftMarginEdit + side);
        }
        return texts;
    }
    // The one message box shown, after its stop-sign beep.
    QString onlyRefusal() const {
        // Exactly two events are accepted, so leftovers from an earlier step spoil the answer:
        // call fx.alerts.clear() before provoking another refusal. A mismatch in count, kind,
        // icon, caption or owner gives the marker text, which then fails the caller's comparison.
        const auto& events = fx.alerts.events();
        // The size is tested first so that the events are not indexed in a shorter list.
        if (events.size() != 2 || events[0].kind != RecordingAlerts::Kind::Beep ||
            events[0].icon != AlertIcon::Hand || events[1].caption != Caption ||
            events[1].icon != AlertIcon::Hand || events[1].owner != dialog.get()) {
            return QStringLiteral("<not one refusal>");
        }
        return events[1].text;
    }

    // Members are destroyed in reverse order. The dialog is built from the program and the
    // printers, so it is declared after both and goes first.
    AppFixture fx;
    FakePrinterSystem printers{FakePrinter::OfficeLaser()};
    std::unique_ptr<PrintDialog> dialog;
    std::string initialSettings;
};

// The default margins are the printer's borders plus 0.01 inch: the office printer keeps 0.25,
// 0.25, 0.20 and 0.30 inch free, and the texts show 0.26, 0.26, 0.21 and 0.31. The colour box is
// enabled only for the printer that has colour.
TEST_F(PrintDialogTest, OpensWithThePrintersDefaultMargins) {
    const struct {
        FakePrinter printer;
        QString description;
        bool colour;
        QStringList margins;
    } cases[] = {
        {FakePrinter::OfficeLaser(),
         "Office Laser printer on Room 101",
         true,
         {"0.26", "0.26", "0.21", "0.31"}},
        {FakePrinter::DraftMatrix(),
         "Draft Matrix printer on LPT1:",
         false,
         {"0.21", "0.21", "0.11", "0.31"}},
    };
    start();
    for (const auto& c : cases) {
        // The program is started once; a new default printer takes effect with the dialog opened
        // next.
        printers.setDefault(c.printer);
        ASSERT_TRUE(open().ready());
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(dialog->windowTitle(), "Wavelon: Print");
        EXPECT_EQ(dialog->itemText(PrinterLabel), c.description);
        EXPECT_EQ(dialog->itemText(TitleEdit), "Wavelon biorhythms for Alpha Beta");
        EXPECT_TRUE(dialog->isChecked(ChartOnlyButton));
        EXPECT_TRUE(dialog->isChecked(FullPageButton));
        EXPECT_TRUE(dialog->control(ChartFormatBox)->isEnabled());
        EXPECT_EQ(dialog->control(ColourBox)->isEnabled(), c.colour);
        EXPECT_FALSE(dialog->isChecked(ColourBox));
        EXPECT_EQ(marginTexts(), c.margins);
        EXPECT_TRUE(dialog->isChecked(DefaultMarginsBox));
        EXPECT_TRUE(dialog->isChecked(InchesButton));
        EXPECT_FALSE(dialog->isChecked(CentimetresButton));
        EXPECT_EQ(dialog->itemText(PaperSizeLabel), "8.50 × 11.00 inches (portrait).");
        // Showing the dialog needs the printer's measures, not a job, so the printer must have
        // been opened without the printing flag.
        EXPECT_FALSE(printers.opened().back().forPrinting);
        EXPECT_EQ(dialog->printerInfo().PrinterDC, nullptr); // measured, then closed
    }
    EXPECT_TRUE(fx.alerts.events().empty());
}

// With MarginUnits=0 the counts are 25400 to the centimetre: 38100 shows as 1.50, 2540 as 0.10,
// 6604 as 0.26 and 64516 as 2.54. The 0.10 cm is shown as saved although it is less than the
// printer's border of 0.25 inch.
TEST_F(PrintDialogTest, OpensWithTheRunsChoicesAndTheUsersMargins) {
    start("LMargin=38100\nRMargin=2540\nTMargin=6604\nBMargin=64516\nMarginUnits=0\n");
    app().printOptions.Title = QStringLiteral("My own title");
    app().printOptions.Content = InterpretationOnlyButton;
    app().printOptions.ChartFormat = QuarterPageButton;
    app().printOptions.UseColour = true;
    ASSERT_TRUE(open().ready());
    EXPECT_EQ(dialog->itemText(TitleEdit), "My own title");
    EXPECT_TRUE(dialog->isChecked(InterpretationOnlyButton));
    EXPECT_TRUE(dialog->isChecked(QuarterPageButton));
    // Text alone has no chart to size, so the whole format group is disabled, yet the quarter page
    // stays checked for when a chart is wanted again.
    for (const int id : {FullPageButton, HalfPageButton, QuarterPageButton, ChartFormatBox}) {
        EXPECT_FALSE(dialog->control(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(dialog->isChecked(ColourBox));
    EXPECT_EQ(marginTexts(), (QStringList{"1.50", "0.10", "0.26", "2.54"}));
    EXPECT_FALSE(dialog->isChecked(DefaultMarginsBox));
    EXPECT_TRUE(dialog->isChecked(CentimetresButton));
    EXPECT_FALSE(dialog->isChecked(InchesButton));
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "21.59 × 27.94 cm (portrait).");

    // The group follows the content choice both ways while the dialog is open.
    click(ChartAndInterpretationButton);
    EXPECT_TRUE(dialog->control(ChartFormatBox)->isEnabled());
    click(InterpretationOnlyButton);
    EXPECT_FALSE(dialog->control(HalfPageButton)->isEnabled());
}

// A missing printer and one that cannot be opened both end the dialog before it is shown, whether
// it is run through RunPrintDialog() or merely constructed.
TEST_F(PrintDialogTest, WithoutAUsablePrinterTheDialogEndsAtOnce) {
    FakePrinter closed = FakePrinter::OfficeLaser();
    closed.canOpen = false;
    const struct {
        std::optional<FakePrinter> printer;
        bool beep;
        QString text;
    } cases[] = {
        {std::nullopt, true,
         "Cannot identify default printer. Use the system's printer settings to set a default "
         "printer."},
        {closed, false, "Unable to print on Office Laser printer on Room 101"},
    };
    start();
    for (const auto& c : cases) {
        fx.alerts.clear();
        printers.setDefault(c.printer);
        // Each pass fails twice, here and in open(), which is why the missing printer is expected
        // to beep 2 times. The printer that cannot be opened shows its box without a beep.
        EXPECT_EQ(RunPrintDialog(app(), &fx.window(), printers), IdCancel);
        EXPECT_FALSE(open().ready());
        ASSERT_FALSE(fx.alerts.boxes().empty());
        EXPECT_EQ(fx.alerts.boxes().back().text, c.text);
        EXPECT_EQ(fx.alerts.boxes().back().caption, Caption);
        EXPECT_EQ(fx.alerts.beeps().size(), c.beep ? 2u : 0u);
    }
    EXPECT_EQ(fx.settingsText(), initialSettings);
}

// The texts are rounded to two decimals: A4 is 210 mm wide, and 210 / 25.4 = 8.2677 shows as 8.27,
// while A5's 148 mm gives 5.8268 and shows as 5.83. The width comes first as the sheet lies, so
// landscape A5 starts with its long side.
TEST_F(PrintDialogTest, ThePaperSizeShownIsThePapersExactSize) {
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        const char* inches;
        const char* centimetres;
    } cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, "8.27 × 11.69 inches (portrait).",
         "21.00 × 29.70 cm (portrait)."},
        {QPageSize::A5, QPageLayout::Landscape, "8.27 × 5.83 inches (landscape).",
         "21.00 × 14.80 cm (landscape)."},
        {QPageSize::Letter, QPageLayout::Portrait, "8.50 × 11.00 inches (portrait).",
         "21.59 × 27.94 cm (portrait)."},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inches);
        PrinterSetup setup;
        setup.pageSize = QPageSize(c.paper);
        setup.orientation = c.orientation;
        // The paper reaches the dialog as the run's settings block, encoded under the name of the
        // default printer.
        app().printOptions.DevMode = EncodeDevMode(QStringLiteral("Office Laser"), setup);
        open();
        click(InchesButton);
        EXPECT_EQ(dialog->itemText(PaperSizeLabel), QString::fromUtf8(c.inches));
        click(CentimetresButton);
        EXPECT_EQ(dialog->itemText(PaperSizeLabel), QString::fromUtf8(c.centimetres));
        // Cancelling drops the switch to centimetres, so the next pass opens in inches again.
        click(IdCancel);
    }
}

TEST_F(PrintDialogTest, PrintWithNothingChangedSavesNothing) {
    start();
    open();
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), initialSettings);
    EXPECT_TRUE(app().printOptions.Title.isEmpty()); // the next person gets their own title
    EXPECT_EQ(app().printOptions.Content, ChartOnlyButton);
    EXPECT_EQ(app().printOptions.ChartFormat, FullPageButton);
    EXPECT_TRUE(app().printOptions.DevMode.isEmpty());
    // The job prints within the printer's defaults.
    EXPECT_EQ(app().settings.Margins, (MarginSet{6604, 6604, 5334, 7874}));
    EXPECT_FALSE(app().settings.CustomMargins);
    EXPECT_TRUE(fx.alerts.events().empty());
}

// Typing in one side makes all four the user's own: the top keeps the default 0.21 and is still
// saved, as 5334. Typed numbers are converted with rounding, so 1.234 × 25400 = 31343.6 is stored
// as 31344.
TEST_F(PrintDialogTest, TypedMarginsBecomeTheUsersAndAreSavedWithTheUnits) {
    start();
    open();
    typeMargin(0, "1.5");
    // Typing alone unticks the box, before anything is confirmed.
    EXPECT_FALSE(dialog->isChecked(DefaultMarginsBox));
    typeMargin(1, "1.0000");
    typeMargin(3, "1.234");
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), initialSettings + "LMargin=38100\nRMargin=25400\nTMargin=5334\n"
                                                   "BMargin=31344\nMarginUnits=1\n");
    EXPECT_TRUE(app().settings.CustomMargins);
    EXPECT_EQ(app().settings.Margins, (MarginSet{38100, 25400, 5334, 31344}));
}

// A text is refused when it is above 100, negative, written with a decimal comma or no number at
// all. The refusal must change neither the settings in memory nor the file.
TEST_F(PrintDialogTest, BadMarginTextsAreRefusedNamingTheSide) {
    start();
    for (const QString text : {"100.01", "-1", "1,5", "abc"}) {
        // onlyRefusal() wants just one beep and one box, so the events of the previous pass have
        // to go.
        fx.alerts.clear();
        open();
        typeMargin(2, text);
        EXPECT_FALSE(print()) << text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(onlyRefusal(),
                  "The Top margin setting is incorrect. It should be in the range 0 to 100.");
        EXPECT_EQ(dialog->itemText(LeftMarginEdit + 2), text); // left for the user to mend
        EXPECT_EQ(fx.settingsText(), initialSettings);
        EXPECT_FALSE(app().settings.CustomMargins);
    }
    // The side is read again once mended.
    fx.alerts.clear();
    // The dialog of the last pass is still open with "abc" in it, so the same dialog can now be
    // accepted.
    typeMargin(2, "1");
    ASSERT_TRUE(print());
    EXPECT_TRUE(fx.alerts.events().empty());
    EXPECT_EQ(app().settings.Margins[2], 25400);
}

// An empty text passes the range check as 0 and is then stopped by the comparison with the border,
// 0 against 0.25 inch. The message lists the bare borders, which are 0.01 inch less than the
// default margins.
TEST_F(PrintDialogTest, AnEmptyMarginIsZeroWhichMustStillClearThePrintersBorder) {
    start();
    open();
    typeMargin(0, "");
    EXPECT_FALSE(print());
    EXPECT_TRUE(onlyRefusal().startsWith(
        "The Left margin is smaller than the minimum printer margin set by the driver."));
    EXPECT_TRUE(onlyRefusal().endsWith(
        "\tLeft =\t0.25\"\tTop =\t0.20\"\t\r\n\tRight =\t0.25\"\tBottom =\t0.30\"\t"));
    EXPECT_EQ(fx.settingsText(), initialSettings);

    // With no border a margin of zero is valid. The untouched sides hold the defaults, 0 + 0.01
    // inch, and are saved as 254.
    FakePrinter borderless = FakePrinter::OfficeLaser();
    borderless.borders = {0, 0, 0, 0};
    printers.setDefault(borderless);
    fx.alerts.clear();
    open();
    typeMargin(0, "");
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), initialSettings + "LMargin=0\nRMargin=254\nTMargin=254\n"
                                                   "BMargin=254\nMarginUnits=1\n");
}

// Alt with a letter that no enabled control answers must be swallowed instead of being typed into
// the focused line edit.
TEST_F(PrintDialogTest, AltWithTheMnemonicOfADisabledControlTypesNothing) {
    start();
    printers.setDefault(FakePrinter::DraftMatrix()); // monochrome: "C&olour" is disabled
    open();
    // Shortcuts work only in the active window, so the keys have to wait for its activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_FALSE(dialog->control(ColourBox)->isEnabled());
    QLineEdit* title = dialog->edit(TitleEdit);
    title->setFocus();
    // With the whole text selected, a letter let through would replace the title and so show up in
    // the comparison.
    title->selectAll();
    QTest::keyClick(title, Qt::Key_O, Qt::AltModifier); // the disabled box's letter
    QTest::keyClick(title, Qt::Key_Z, Qt::AltModifier); // no control's letter
    EXPECT_EQ(title->text(), "Wavelon biorhythms for Alpha Beta");
    EXPECT_FALSE(dialog->isChecked(ColourBox));
    // An enabled control's letter still reaches it.
    QTest::keyClick(title, Qt::Key_Q, Qt::AltModifier);
    // Waited for instead of read at once, since Qt's buttons answer a mnemonic with an animated
    // click that ends a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isChecked(QuarterPageButton); }));
    EXPECT_EQ(title->text(), "Wavelon biorhythms for Alpha Beta");
    ASSERT_TRUE(print());
    EXPECT_TRUE(app().printOptions.Title.isEmpty()); // the title was never edited
}

// A margin equal to the border is enough: 0.25 inch is 75 pixels at 300 dots per inch, just the
// border itself, and is stored as 6350. The minimums printed in the message must be accepted when
// the user types them back, so rounding may not push them below the border.
TEST_F(PrintDialogTest, MarginsTypedAsTheListedMinimumsPass) {
    start();
    open();
    // As the minimum-margin message lists them: 0.25", 0.25", 0.20", 0.30".
    typeMargin(0, "0.25");
    typeMargin(1, "0.25");
    typeMargin(2, "0.20");
    typeMargin(3, "0.30");
    ASSERT_TRUE(print());
    EXPECT_TRUE(fx.alerts.events().empty());
    EXPECT_EQ(app().settings.Margins, (MarginSet{6350, 6350, 5080, 7620}));
}

// Every margin here is valid by itself; it is the sum that fails. Refusal starts at zero space and
// not below it: twice 5.5 inches uses up the 11-inch height exactly. Across the 8.5-inch width,
// twice 4.26 makes 8.52.
TEST_F(PrintDialogTest, MarginsThatLeaveNoRoomAreRefused) {
    const struct {
        int first, second;
        QString text;
        QString message;
    } cases[] = {
        {0, 1, "4.26",
         "The combination of paper width, left margin and right margin has left no space for "
         "printing. \r\nCorrect this using 'Setup printer...' and/or margin adjustments."},
        {2, 3, "5.5",
         "The combination of paper height, top margin and bottom margin has left no space for "
         "printing. \r\nCorrect this using 'Setup printer...' and/or margin adjustments."},
        {0, 1, "100", // 30000 pixels each: more than a 16-bit sum holds
         "The combination of paper width, left margin and right margin has left no space for "
         "printing. \r\nCorrect this using 'Setup printer...' and/or margin adjustments."},
    };
    start();
    for (const auto& c : cases) {
        fx.alerts.clear();
        open();
        typeMargin(c.first, c.text);
        typeMargin(c.second, c.text);
        EXPECT_FALSE(print()) << c.text.toStdString();
        EXPECT_EQ(onlyRefusal(), c.message);
        EXPECT_EQ(fx.settingsText(), initialSettings);
    }
}

// The same length gets a new count when the unit changes: 1 inch is 2.54 cm, and 2.54 × 25400 =
// 64516.
TEST_F(PrintDialogTest, SwitchingUnitsConvertsAndSavesTheMarginsInTheNewUnit) {
    start(InchMargins);
    open();
    click(CentimetresButton);
    EXPECT_EQ(marginTexts(), (QStringList{"2.54", "2.54", "2.54", "2.54"}));
    EXPECT_TRUE(dialog->isChecked(CentimetresButton));
    EXPECT_FALSE(dialog->isChecked(InchesButton));
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "21.59 × 27.94 cm (portrait).");
    ASSERT_TRUE(print());
    // The stored counts follow the stored unit, or the next start would read
    // 1 inch as 1 cm.
    EXPECT_EQ(fx.settingsText(), PersonLine + "LMargin=64516\nRMargin=64516\nTMargin=64516\n"
                                              "BMargin=64516\nMarginUnits=0\n");
    EXPECT_FALSE(app().settings.MarginUnits);
}

// Default margins stay the printer's after a switch, so just the unit is written. The bottom
// margin, 0.31 inch or 0.7874 cm, shows as 0.78: margin texts are cut to two decimals, not rounded
// like the paper size.
TEST_F(PrintDialogTest, SwitchingUnitsOfDefaultMarginsSavesOnlyTheUnits) {
    start();
    open();
    click(CentimetresButton);
    EXPECT_EQ(marginTexts(), (QStringList{"0.66", "0.66", "0.53", "0.78"}));
    EXPECT_TRUE(dialog->isChecked(DefaultMarginsBox));
    // Converting a second time would turn 0.66 into 1.67.
    click(CentimetresButton); // already in centimetres: nothing happens
    EXPECT_EQ(marginTexts(), (QStringList{"0.66", "0.66", "0.53", "0.78"}));
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), initialSettings + "MarginUnits=0\n");
}

// The reverse way: 64516 counts are 2.54 cm, and dividing by 2.54 gives the 25400 of 1.00 inch.
TEST_F(PrintDialogTest, CentimetresBackToInches) {
    start("LMargin=64516\nRMargin=64516\nTMargin=64516\nBMargin=64516\nMarginUnits=0\n");
    open();
    click(InchesButton);
    EXPECT_EQ(marginTexts(), (QStringList{"1.00", "1.00", "1.00", "1.00"}));
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "8.50 × 11.00 inches (portrait).");
}

// A switch converts all four sides or none. With one text unreadable it is refused, the radio
// buttons go back to inches and the readable sides keep their 1.00.
TEST_F(PrintDialogTest, UnitsStayWhileAMarginTextIsBad) {
    start(InchMargins);
    open();
    typeMargin(1, "abc");
    click(CentimetresButton);
    EXPECT_EQ(onlyRefusal(),
              "The Right margin setting is incorrect. It should be in the range 0 to 100.");
    EXPECT_TRUE(dialog->isChecked(InchesButton));
    EXPECT_FALSE(dialog->isChecked(CentimetresButton));
    EXPECT_EQ(marginTexts(), (QStringList{"1.00", "abc", "1.00", "1.00"}));
    EXPECT_TRUE(dialog->inches());
}

// Ticking the box replaces the user's margins with the printer's defaults, and confirming removes
// the four margin lines from the file. If they stayed, the next start would bring the old margins
// back.
TEST_F(PrintDialogTest, UseDefaultMarginsDropsTheUsersMargins) {
    start(InchMargins + "MarginUnits=1\n");
    open();
    click(DefaultMarginsBox);
    EXPECT_TRUE(dialog->isChecked(DefaultMarginsBox));
    EXPECT_EQ(marginTexts(), (QStringList{"0.26", "0.26", "0.21", "0.31"}));
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), PersonLine + "MarginUnits=1\n");
    EXPECT_FALSE(app().settings.CustomMargins);
}

// Clearing the box leaves the numbers alone but changes whose they are: the same defaults are now
// written to the file as the user's margins.
TEST_F(PrintDialogTest, ClearingUseDefaultMarginsKeepsTheDefaultsAsTheUsersOwn) {
    start();
    open();
    click(DefaultMarginsBox);
    EXPECT_FALSE(dialog->isChecked(DefaultMarginsBox));
    ASSERT_TRUE(print());
    EXPECT_EQ(fx.settingsText(), initialSettings + "LMargin=6604\nRMargin=6604\nTMargin=5334\n"
                                                   "BMargin=7874\nMarginUnits=1\n");
    EXPECT_TRUE(app().settings.CustomMargins);
}

// These choices live in app().printOptions for the run and do not reach the file. The title is cut
// at 40 characters: 45 are typed, and 40 come back in the options and in the next dialog.
TEST_F(PrintDialogTest, TitleContentFormatAndColourAreKeptForTheRun) {
    start();
    open();
    type(TitleEdit, QString(45, u't'));
    click(ChartAndInterpretationButton);
    click(HalfPageButton);
    click(ColourBox);
    ASSERT_TRUE(print());
    EXPECT_EQ(app().printOptions.Title, QString(40, u't'));
    EXPECT_EQ(app().printOptions.Content, ChartAndInterpretationButton);
    EXPECT_EQ(app().printOptions.ChartFormat, HalfPageButton);
    EXPECT_TRUE(app().printOptions.UseColour);
    EXPECT_EQ(fx.settingsText(), initialSettings); // none of these is saved

    // An emptied title brings the default title back.
    open();
    EXPECT_EQ(dialog->itemText(TitleEdit), QString(40, u't'));
    type(TitleEdit, "");
    ASSERT_TRUE(print());
    EXPECT_TRUE(app().printOptions.Title.isEmpty());
}

// A disabled colour box is unchecked because the printer has no colour, not because the user
// declined it, so confirming must leave UseColour as it was. On a colour printer the box counts
// again, and clearing it does set UseColour to false.
TEST_F(PrintDialogTest, AColourChoiceSurvivesAMonochromePrinter) {
    start();
    app().printOptions.UseColour = true;
    printers.setDefault(FakePrinter::DraftMatrix());
    open();
    EXPECT_FALSE(dialog->control(ColourBox)->isEnabled());
    EXPECT_FALSE(dialog->isChecked(ColourBox));
    ASSERT_TRUE(print());
    EXPECT_TRUE(app().printOptions.UseColour);

    printers.setDefault(FakePrinter::OfficeLaser());
    open();
    EXPECT_TRUE(dialog->isChecked(ColourBox));
    click(ColourBox);
    ASSERT_TRUE(print());
    EXPECT_FALSE(app().printOptions.UseColour);
}

// "Setup printer..." on a colour printer keeps the box as the user left it.
TEST_F(PrintDialogTest, SetupPrinterKeepsTheUsersNoColour) {
    start();
    app().printOptions.UseColour = true;
    printers.setDefault(FakePrinter::OfficeLaser());
    open();
    ASSERT_TRUE(dialog->isChecked(ColourBox));
    click(ColourBox);
    ASSERT_FALSE(dialog->isChecked(ColourBox));
    // The run's option is still true here, so refilling the box from it after the setup would undo
    // the user's click.
    click(SetupPrinterButton);
    EXPECT_TRUE(dialog->control(ColourBox)->isEnabled());
    EXPECT_FALSE(dialog->isChecked(ColourBox));
    ASSERT_TRUE(print());
    EXPECT_FALSE(app().printOptions.UseColour);
}

// Changes the title, content, format, colour, a margin, the unit and the printer setup before
// cancelling. The dialog has to keep such changes to itself until "Print" is pressed, and both the
// run's options and the file show whether it did.
TEST_F(PrintDialogTest, CancelChangesNothing) {
    start(InchMargins);
    open();
    type(TitleEdit, "Another title");
    click(ChartAndInterpretationButton);
    click(QuarterPageButton);
    click(ColourBox);
    typeMargin(0, "2");
    click(CentimetresButton);
    // setupChoice plays the user in the printer's setup: it edits the setup that the dialog then
    // gets back.
    printers.setupChoice = [](PrinterSetup& setup) { setup.orientation = QPageLayout::Landscape; };
    click(SetupPrinterButton);
    click(IdCancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IdCancel);
    EXPECT_EQ(fx.settingsText(), initialSettings);
    EXPECT_EQ(app().settings.Margins, (MarginSet{25400, 25400, 25400, 25400}));
    EXPECT_TRUE(app().settings.MarginUnits);
    const PrintOptions& options = app().printOptions;
    EXPECT_TRUE(options.Title.isEmpty());
    EXPECT_EQ(options.Content, ChartOnlyButton);
    EXPECT_EQ(options.ChartFormat, FullPageButton);
    EXPECT_FALSE(options.UseColour);
    EXPECT_TRUE(options.DevMode.isEmpty());
}

// The outcome of a setup travels as a block of bytes: "Print" stores it in printOptions.DevMode,
// the next dialog opens the printer with it and hands the same bytes to the next setup.
TEST_F(PrintDialogTest, SetupPrinterTurnsThePaperAndTheNextDialogStartsFromIt) {
    start();
    printers.setupChoice = [](PrinterSetup& setup) { setup.orientation = QPageLayout::Landscape; };
    open();
    click(SetupPrinterButton);
    EXPECT_EQ(printers.setups().back().owner, dialog.get());
    // Nothing has been chosen in this run yet, so the setup gets no block to start from.
    EXPECT_TRUE(printers.setups().back().input.isEmpty());
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "11.00 × 8.50 inches (landscape).");
    // The defaults follow the turned sheet's borders.
    EXPECT_EQ(marginTexts(), (QStringList{"0.21", "0.31", "0.26", "0.26"}));
    EXPECT_TRUE(fx.alerts.events().empty());
    ASSERT_TRUE(print());
    const QByteArray block = app().printOptions.DevMode;
    const auto setup = DecodeDevMode(block, QStringLiteral("Office Laser"));
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->orientation, QPageLayout::Landscape);

    printers.setupChoice = nullptr;
    open();
    EXPECT_EQ(printers.opened().back().devMode, block);
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "11.00 × 8.50 inches (landscape).");
    click(SetupPrinterButton);
    EXPECT_EQ(printers.setups().back().input, block);
}

// Two blocks are in play, the run's in printOptions.DevMode and the dialog's own. A setup reads
// and replaces the dialog's block, and the run's is replaced on "Print", so a cancel must leave it
// byte for byte the same.
TEST_F(PrintDialogTest, CancelAfterSetupKeepsTheRunsBlock) {
    start();
    const QByteArray saved = EncodeDevMode(QStringLiteral("Office Laser"), PrinterSetup{});
    app().printOptions.DevMode = saved;
    printers.setupChoice = [](PrinterSetup& setup) { setup.pageSize = QPageSize(QPageSize::A4); };
    open();
    click(SetupPrinterButton);
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "8.27 × 11.69 inches (portrait).");
    click(SetupPrinterButton); // a second run starts from the dialog's own block
    const auto input =
        DecodeDevMode(printers.setups().back().input, QStringLiteral("Office Laser"));
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->pageSize.id(), QPageSize::A4);
    click(IdCancel);
    EXPECT_EQ(app().printOptions.DevMode, saved);
}

// Saved margins of 12700 are 0.50 inch, enough for the first borders. The new right border is 180
// pixels at 300 dots per inch, or 0.60 inch, so the check after the setup reports that side, but
// it keeps the dialog open and the user's numbers unchanged.
TEST_F(PrintDialogTest, SetupChecksTheUsersMarginsAgainstTheNewPrinter) {
    start("LMargin=12700\nRMargin=12700\nTMargin=12700\nBMargin=12700\n");
    open();
    EXPECT_EQ(marginTexts(), (QStringList{"0.50", "0.50", "0.50", "0.50"}));
    // The printer now keeps 0.60 inch free on the right.
    printers.setupChoice = [](PrinterSetup& setup) { setup.pageSize = QPageSize(QPageSize::A4); };
    FakePrinter wide = FakePrinter::OfficeLaser();
    wide.borders = {75, 180, 60, 90};
    // The printer changes behind the open dialog; the setup measures it again and so meets the new
    // borders.
    printers.setDefault(wide);
    click(SetupPrinterButton);
    EXPECT_TRUE(onlyRefusal().startsWith("The Right margin is smaller than the minimum printer"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(marginTexts(), (QStringList{"0.50", "0.50", "0.50", "0.50"}));
}

// The setup works on the printer that is the default when the button is pressed, not on the one
// the dialog opened with. A block encoded for Office Laser does not belong to Draft Matrix, so the
// setup starts with empty input, and the block stored at the end names the new printer.
TEST_F(PrintDialogTest, SetupForANewDefaultPrinterIgnoresTheOldBlock) {
    start();
    app().printOptions.UseColour = true;
    const QByteArray saved = EncodeDevMode(QStringLiteral("Office Laser"), PrinterSetup{});
    app().printOptions.DevMode = saved;
    open();
    EXPECT_TRUE(dialog->isChecked(ColourBox));
    printers.setDefault(FakePrinter::DraftMatrix());
    click(SetupPrinterButton);
    EXPECT_EQ(dialog->itemText(PrinterLabel), "Draft Matrix printer on LPT1:");
    EXPECT_EQ(printers.setups().back().deviceName, "Draft Matrix");
    EXPECT_TRUE(printers.setups().back().input.isEmpty());
    EXPECT_FALSE(dialog->control(ColourBox)->isEnabled());
    EXPECT_FALSE(dialog->isChecked(ColourBox));
    EXPECT_EQ(marginTexts(), (QStringList{"0.21", "0.21", "0.11", "0.31"}));
    EXPECT_TRUE(fx.alerts.events().empty());
    ASSERT_TRUE(print());
    EXPECT_TRUE(DevModeNames(app().printOptions.DevMode, QStringLiteral("Draft Matrix")));
    EXPECT_TRUE(app().printOptions.UseColour); // untouched while the box was disabled
}

// An unreachable setup gives one box without a beep, so onlyRefusal() would not fit here. The
// dialog then goes on with the measures it has, and no block is made.
TEST_F(PrintDialogTest, AnUnreachableSetupChangesNothing) {
    start();
    FakePrinter printer = FakePrinter::OfficeLaser();
    printer.setupReachable = false;
    printers.setDefault(printer);
    open();
    // Counted before the click, because opening the dialog has already opened the printer to
    // measure it.
    const std::size_t opens = printers.opened().size();
    click(SetupPrinterButton);
    ASSERT_EQ(fx.alerts.events().size(), 1u);
    EXPECT_EQ(fx.alerts.events()[0].text,
              "Unable to load printer driver. Please refer to the 'Troubleshooting' section in "
              "your User's Guide.");
    EXPECT_EQ(fx.alerts.events()[0].owner, dialog.get());
    EXPECT_EQ(printers.opened().size(), opens);
    EXPECT_EQ(dialog->itemText(PaperSizeLabel), "8.50 × 11.00 inches (portrait).");
    ASSERT_TRUE(print());
    EXPECT_TRUE(app().printOptions.DevMode.isEmpty());
}

// Unlike a switch of units, the setup is not held up by a bad margin text. The text gives way to
// the last valid margin, so "abc" becomes 1.00 again and the later "Print" succeeds.
TEST_F(PrintDialogTest, SetupStillRunsAfterABadMarginAndTheOldValueReturns) {
    start(InchMargins);
    open();
    typeMargin(0, "abc");
    click(SetupPrinterButton);
    EXPECT_EQ(onlyRefusal(),
              "The Left margin setting is incorrect. It should be in the range 0 to 100.");
    EXPECT_EQ(printers.setups().size(), 1u);
    // The text refused is not kept behind the user's back as a margin.
    EXPECT_EQ(marginTexts(), (QStringList{"1.00", "1.00", "1.00", "1.00"}));
    fx.alerts.clear();
    ASSERT_TRUE(print());
    EXPECT_EQ(app().settings.Margins, (MarginSet{25400, 25400, 25400, 25400}));
}

} // namespace
} // namespace wavelon

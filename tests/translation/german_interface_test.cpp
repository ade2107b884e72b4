// SPDX-License-Identifier: GPL-3.0-or-later
// The program started in German: the translation beside the built program is
// installed for a German locale, as at a start under LANG=de_DE.UTF-8, and
// the windows, dialogs, chart, legend and printed page show German texts.
#include "app/chart_window.h"
#include "chart/chart_painter.h"
#include "chart/legend_layout.h"
#include "chart/toolbar.h"
#include "interp/interpretation_window.h"
#include "model/margins.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/dialog_builder.h"
#include "platform/translation.h"
#include "print/chart_page.h"
#include "print/interpretation_pages.h"
#include "support/app_fixture.h"
#include "support/page_measures.h"
#include "support/recording_canvas.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace wavelon {
namespace {

using test::RecordingCanvas;

// Installs the German translation and checks the texts that then come from message lookup,
// dialogs, the main window and the drawing code, the last run against a canvas that records its
// calls. The fixture installs it before each of its tests and fetches the display names
// afterwards, which the drawing and heading tests hand on as arguments. The installed translation
// outlives the call that installs it, so it must be removed again after each use, in TearDown or
// in the test itself. The two tests outside the fixture look at the search folders and at locales
// that get no translation.
const QString BuiltProgram = QStringLiteral(WAVELON_BIN_DIR "/wavelon");
// Language and country are both spelled out, so the tests do not depend on the locale of the
// machine that runs them.
const QLocale German(QLocale::German, QLocale::Germany);

// Gathers the strings of the recorded TextOut calls. In a set, a text drawn many times counts
// once, and the order and place of drawing are lost.
std::set<std::string> TextsDrawn(const RecordingCanvas& canvas) {
    std::set<std::string> texts;
    for (const auto& call : canvas.callsNamed("TextOut")) {
        texts.insert(call.text);
    }
    return texts;
}

// Matches whole strings only: a month label drawn with a space in front must be looked up with
// that space, as " März" is below.
bool Drawn(const std::set<std::string>& texts, const std::string& text) {
    return texts.count(text) > 0;
}

class GermanInterface : public testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so a missing translation gives one
    // clear failure instead of many wrong texts. The names are fetched last because they are made
    // from the translation in force at the time of the call.
    void SetUp() override {
        installed = InstallTranslations(German, BuiltProgram);
        ASSERT_TRUE(installed.program) << "no wavelon_de.qm in " << WAVELON_BIN_DIR;
        names = TranslatedDisplayNames();
    }
    // GoogleTest runs this after a failed SetUp too, and it comes as a second removal in tests
    // that have already removed the translation themselves.
    void TearDown() override { RemoveTranslations(); }

    // Tells apart the program's own texts, which SetUp insists on, and Qt's, which depend on the
    // system.
    InstalledTranslations installed;
    // Filled once in SetUp; a test that removes the translation has to fetch names anew to see the
    // English ones.
    DisplayNames names;
};

// The list is compared whole, so its order counts: for a program in /opt/w/bin, the folder beside
// it comes before the one under /opt/w/share.
TEST(Translations, AreLookedForBesideTheProgramThenWhereTheyAreInstalled) {
    EXPECT_EQ(TranslationFolders(QStringLiteral("/opt/w/bin/wavelon")),
              (QStringList{QStringLiteral("/opt/w/bin/translations"),
                           QStringLiteral("/opt/w/share/wavelon/translations")}));
}

TEST(Translations, EnglishAndUntranslatedLanguagesKeepTheEnglishTexts) {
    // Three ways to end up without a translation: English from outside the United States, the
    // neutral C locale, and a language the program has no texts for.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::C), QLocale(QLocale::Finnish)}) {
        const InstalledTranslations found = InstallTranslations(locale, BuiltProgram);
        EXPECT_FALSE(found.program) << locale.name().toStdString();
        EXPECT_FALSE(found.qt) << locale.name().toStdString();
        EXPECT_EQ(MessageText(DateErrorCaption), QStringLiteral("Error in Date"));
        EXPECT_EQ(TranslatedDisplayNames().days, EnglishNames().days);
        // There is no fixture here to clean up, so each round removes what it may have installed
        // before the next locale is tried.
        RemoveTranslations();
    }
}

TEST_F(GermanInterface, BringsQtsOwnTextsWhereTheSystemHasThem) {
    // Qt's German texts may or may not be on the machine, so the expected result is worked out
    // first: the file's presence and the reported installation must agree either way.
    const bool systemHasThem = QFileInfo::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
    EXPECT_EQ(installed.qt, systemHasThem);
    if (installed.qt) {
        QDialogButtonBox buttons;
        const QString close = buttons.addButton(QDialogButtonBox::Close)->text();
        // The "&" of a mnemonic is taken out first, so "Schl&ießen" and "Schließen" would both
        // pass.
        EXPECT_EQ(QString(close).remove(u'&'), QStringLiteral("Schließen"));
    }
}

TEST_F(GermanInterface, RemovingTheTranslationGivesTheEnglishBack) {
    RemoveTranslations();
    // Both texts are looked up after the removal, so a German answer kept from an earlier lookup
    // would fail here.
    EXPECT_EQ(MessageText(PeopleFullCaption), QStringLiteral("Database Full"));
    EXPECT_EQ(TranslatedDisplayNames().months, EnglishNames().months);
}

TEST_F(GermanInterface, MainWindowMenuAndChartDescription) {
    test::AppFixture fixture;
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Anna:720000\n");
    std::vector<QString> entries;
    for (const QAction* action : window.windowMenu()->actions()) {
        if (!action->isSeparator()) {
            entries.push_back(action->text());
        }
    }
    // Order and mnemonics count here: an entry that moves, or whose "&" marks another letter,
    // fails the test.
    EXPECT_EQ(entries, (std::vector<QString>{QStringLiteral("&Kritische Tage..."),
                                             QStringLiteral("&Vergleichen mit..."),
                                             QStringLiteral("Diagramm &exportieren..."),
                                             QStringLiteral("Ü&ber Wavelon...")}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wavelon: Anna"));
    // These are the application's own names, not the ones the fixture fetched.
    EXPECT_EQ(fixture.app->names.cycles[0], "Körperlich");
    std::vector<QString> buttons;
    for (const ToolbarButton* button : window.findChildren<ToolbarButton*>()) {
        buttons.push_back(button->accessibleName());
    }
    // Sorted so that the order in which findChildren returns the buttons does not matter; the
    // expected names are listed alphabetically to match.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<QString>{QStringLiteral("Ansicht"), QStringLiteral("Deutung"),
                                             QStringLiteral("Drucken"), QStringLiteral("Hilfe"),
                                             QStringLiteral("Personen")}));
}

// The toolbar's keys are the letters its German labels mark: "A" opens
// Ansicht, and "V", which is View's letter in English, does nothing.
TEST_F(GermanInterface, ToolbarKeysFollowTheGermanLabels) {
    test::AppFixture fixture;
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Anna:720000\n");
    // Presses a key and returns the title of the modal dialog it opened, or an empty text if there
    // was none. A modal dialog keeps keyClick from returning while it runs its own event loop, so
    // the closing has to be queued beforehand: the zero timer fires inside that loop, notes the
    // title and closes the dialog.
    const auto dialogOpenedBy = [&window](Qt::Key key) {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->windowTitle();
                modal->close();
            }
        });
        QTest::keyClick(&window, key);
        // A timer still pending after the return would write to `shown`, which it holds by
        // reference, when that variable is gone.
        QCoreApplication::processEvents(); // the timer fires here when no dialog ran
        return shown;
    };
    EXPECT_EQ(dialogOpenedBy(Qt::Key_A), QStringLiteral("Wavelon: Ansicht"));
    EXPECT_EQ(dialogOpenedBy(Qt::Key_P), QStringLiteral("Wavelon: Personen"));
    EXPECT_EQ(dialogOpenedBy(Qt::Key_V), QString());
}

// The day's heading above its interpretation, in the window and on the
// printed pages, names the day in German; the message itself is the file's.
TEST_F(GermanInterface, InterpretationHeadingsNameTheDayInGerman) {
    EXPECT_EQ(InterpretationHeading(DayNumberOf(1992, 5, 5), names),
              "Dienstag, 5. Mai 1992\r\n\r\n");
    bool yearShown = false;
    // Both days lie in 1994, so the year is written once, after the second day.
    EXPECT_EQ(RunHeading(DayNumberOf(1994, 1, 30), DayNumberOf(1994, 2, 1), yearShown, names),
              "So, 30. Januar - Di, 1. Februar 1994\r\n\r\n");

    test::AppFixture fixture;
    QFile messages(QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat"));
    ASSERT_TRUE(messages.open(QIODevice::ReadOnly));
    fixture.folder.write(QStringLiteral("Wavelon.dat"), messages.readAll().toStdString());
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(fixture.folder.path()); // the message file is read from here
    fixture.startShown("[Wavelon]\nPerson0=Anna:720000\n");
    ShowInterpretation(*fixture.app, DayNumberOf(1992, 5, 5));
    // Put back before the assertion below, which returns from the test when it fails and would
    // leave later tests in this fixture's folder.
    QDir::setCurrent(previousFolder);
    const auto* window =
        dynamic_cast<InterpretationWindow*>(fixture.app->currentInterpretation.data());
    ASSERT_NE(window, nullptr);
    // The heading is composed with "\r\n", but the control's plain text is expected to have "\n"
    // alone.
    EXPECT_TRUE(window->edit()->toPlainText().startsWith(QStringLiteral("Dienstag, 5. Mai 1992\n")))
        << window->edit()->toPlainText().left(40).toStdString();
}

// The settings file is the program's own format: its keys and values do not
// follow the language.
TEST_F(GermanInterface, SettingsFileIsWrittenAsInEnglish) {
    const std::string settings = "[Wavelon]\nPerson0=Anna:720000\nPerson1=Bernd:730000\n"
                                 "SelectedPerson=1\nDaysInView=45\nLMargin=120\n";
    // Writes the settings, starts an application on them, saves and returns the resulting file.
    // Each call has a fixture of its own, so the second run does not begin with what the first one
    // saved.
    const auto savedText = [&settings] {
        test::AppFixture fixture;
        fixture.writeSettings(settings);
        Application& app = fixture.start();
        EXPECT_TRUE(app.SaveSettings(0x1FF));
        return fixture.settingsText();
    };
    const std::string german = savedText();
    RemoveTranslations();
    EXPECT_EQ(german, savedText());
    // Two files that both lacked the value would also be equal; this makes sure that a setting did
    // reach the file.
    EXPECT_NE(german.find("DaysInView=45"), std::string::npos);
}

// What one dialog template must show. The controls need not be complete: only the ids listed are
// looked up.
struct DialogTexts {
    const char* templateName;
    QString caption;
    std::vector<std::pair<int, QString>> controls; // id and text
};

TEST_F(GermanInterface, DialogsAreBuiltWithTheirGermanTexts) {
    const std::vector<DialogTexts> table = {
        {"PEOPLE",
         QStringLiteral("Wavelon: Personen"),
         {{IdOk, QStringLiteral("&OK")},
          {IdCancel, QStringLiteral("&Abbrechen")},
          {114, QStringLiteral("&Neu")},
          {104, QStringLiteral("&Löschen")},
          {110, QStringLiteral("Tag")},
          {111, QStringLiteral("Monat")},
          {112, QStringLiteral("Jahr")}}},
        {"VIEW",
         QStringLiteral("Wavelon: Ansicht"),
         {{113, QStringLiteral("&Farbe")},
          {101, QStringLiteral("&Legende")},
          {125, QStringLiteral("&Heute")},
          {124, QStringLiteral("Gehe zu")}}},
        {"PRINT",
         QStringLiteral("Wavelon: Drucken"),
         {{IdOk, QStringLiteral("&Drucken")},
          {115, QStringLiteral("&Einrichten...")},
          {102, QStringLiteral("&Nur Diagramm")},
          {124, QStringLiteral("Ränder")}}},
        {"ABOUT", QStringLiteral("Über Wavelon"), {{IdOk, QStringLiteral("&OK")}}},
        {"ABORT", QString(), {{IdCancel, QStringLiteral("&Abbrechen")}}},
    };
    for (const DialogTexts& row : table) {
        // Puts the template's name into every failure of this round, since the checks below are
        // the same for all rows.
        SCOPED_TRACE(row.templateName);
        TemplateDialog dialog{QString::fromLatin1(row.templateName)};
        EXPECT_EQ(dialog.windowTitle(), row.caption);
        for (const auto& [id, text] : row.controls) {
            // The "&" is part of the comparison, so a mnemonic moved to another letter is noticed.
            EXPECT_EQ(dialog.itemText(id), text) << id;
        }
    }
}

TEST_F(GermanInterface, MessageBoxesAndComposedMessages) {
    EXPECT_EQ(MessageText(DateErrorCaption), QStringLiteral("Fehler im Datum"));
    EXPECT_TRUE(MessageText(DateErrorText).startsWith(QStringLiteral("Bitte prüfen Sie")));
    EXPECT_EQ(QString::fromStdString(MarginRangeMessage(1, TranslatedCoreText)),
              QStringLiteral("Die Einstellung für den Rand „Rechts“ ist falsch. Sie muss zwischen "
                             "0 und 100 liegen."));
    // 2480 pixels at 300 to the inch are 2480 / 300 × 2.54 = 20.997 cm, shown as 21.00, and 3508
    // give 29.70. No decimal point is passed, so the numbers keep "." even among German words.
    EXPECT_EQ(PaperSizeText(PaperPixels{2480, 3508, 300, 300}, false, TranslatedCoreText),
              "21.00 × 29.70 cm (Hochformat).");
}

TEST_F(GermanInterface, ChartLabelsAreGermanAndMeasuredByTheWidestGermanDay) {
    EXPECT_EQ(names.widestDay, "Donnerstag");
    Settings settings;
    // Seven days from Thursday 26 February 2026 end on Wednesday 4 March: every weekday appears
    // once and the chart crosses into a second month.
    settings.DaysInView = 7;
    const PersonRecord anna{"Anna", DayNumberOf(1990, 5, 1)};
    ChartViewState view;
    view.FirstDay = DayNumberOf(2026, 2, 26); // a Thursday
    RecordingCanvas canvas;
    // 1400 units for 7 days make 200 a column, enough for the full day names.
    DrawChart(canvas, CanvasRect{0, 0, 1400, 400}, false, settings, &anna, MakeCyclePens(true),
              view, view.FirstDay, BuildSineTable(), nullptr, names);

    // Measuring is checked apart from drawing: the room must be judged by the widest German name,
    // not by an English one.
    const auto extents = canvas.callsNamed("GetTextExtent");
    EXPECT_TRUE(std::any_of(extents.begin(), extents.end(),
                            [](const auto& call) { return call.text == "Donnerstag"; }));
    const std::set<std::string> texts = TextsDrawn(canvas);
    for (const char* day :
         {"Donnerstag", "Freitag", "Samstag", "Sonntag", "Montag", "Dienstag", "Mittwoch"}) {
        EXPECT_TRUE(Drawn(texts, day)) << day;
    }
    // The first month carries the year; March, in the same year, is looked for without it.
    EXPECT_TRUE(Drawn(texts, " Februar 2026"));
    EXPECT_TRUE(Drawn(texts, " März"));
    EXPECT_FALSE(Drawn(texts, "Thursday"));
}

TEST_F(GermanInterface, NarrowColumnsShowGermanShortNames) {
    Settings settings;
    settings.DaysInView = 31;
    const PersonRecord anna{"Anna", DayNumberOf(1990, 5, 1)};
    ChartViewState view;
    view.FirstDay = DayNumberOf(2026, 3, 1);
    RecordingCanvas canvas;
    // Columns of 27 units: wider than "MMM", narrower than "Donnerstag".
    DrawChart(canvas, CanvasRect{0, 0, 31 * 27, 400}, false, settings, &anna, MakeCyclePens(true),
              view, view.FirstDay, BuildSineTable(), nullptr, names);
    // 31 days hold each weekday at least four times, so all seven short names must turn up.
    const std::set<std::string> texts = TextsDrawn(canvas);
    for (const char* day : {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}) {
        EXPECT_TRUE(Drawn(texts, day)) << day;
    }
    // 1 March 2026 is a Sunday, so English names would show in the very first column.
    EXPECT_FALSE(Drawn(texts, "Sun"));
}

TEST_F(GermanInterface, LegendNamesTheCyclesInGerman) {
    RecordingCanvas canvas;
    LegendLook look;
    look.font = LegendFontFor(16);
    look.names = &names;
    // Measured with the same font and names as it is drawn with, then drawn into a rectangle of
    // just that size.
    const LegendSize size = MeasureLegend(canvas, look.font, 4, names);
    DrawLegend(canvas, CanvasRect{0, 0, size.width, size.height}, look);
    const std::set<std::string> texts = TextsDrawn(canvas);
    for (const char* cycle : {"Körperlich", "Seelisch", "Geistig", "Intuitiv"}) {
        EXPECT_TRUE(Drawn(texts, cycle)) << cycle;
    }
    EXPECT_FALSE(Drawn(texts, "Physical"));
}

TEST_F(GermanInterface, PrintedChartPageShowsGermanNames) {
    const PrinterMeasures laser = test::Page(2400, 3150, 300, 300);
    RecordingCanvas canvas;
    // The canvas reports the same resolution and page size as `content.measures`, so code that
    // reads either one sees the same printer.
    canvas.setDeviceCap(gdi::HORZRES, laser.HorzRes);
    canvas.setDeviceCap(gdi::VERTRES, laser.VertRes);
    canvas.setDeviceCap(gdi::LOGPIXELSX, laser.LogPixelsX);
    canvas.setDeviceCap(gdi::LOGPIXELSY, laser.LogPixelsY);
    const SineTable sines = BuildSineTable();
    ChartPageContent content;
    content.measures = laser;
    content.choice = {PrintChartOnly, FullPageChart};
    content.days = ChartDays{DayNumberOf(2026, 5, 20), DayNumberOf(1990, 5, 1), 31, 4};
    // The table and the names are handed over by address and must live until the page is drawn.
    content.sineTable = &sines;
    content.names = &names;
    DrawChartPage(canvas, content, CanvasRect{75, 198, 2325, 3042});
    const std::set<std::string> texts = TextsDrawn(canvas);
    for (const char* text : {"Körperlich", "Seelisch", "Geistig", "Intuitiv"}) {
        EXPECT_TRUE(Drawn(texts, text)) << text;
    }
    // Only the beginning is compared, so the test holds whether or not a year follows the month.
    // Counted from 20 May, 31 days run to 19 June.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.starts_with(" Juni"); }));
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide, as the build puts it beside the program: every message the
// program can show is quoted in it, word for word, so that a user who looks
// the message up finds it.
#include "chart/toolbar.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "model/margins.h"
#include "model/messages.h"
#include "model/view_choices.h"
#include "platform/alerts.h"
#include "platform/translation.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace wavelon {
namespace {

const QString GuideFile = QStringLiteral(WAVELON_BIN_DIR "/wavelon.hlp");
const QString GermanGuideFile = QStringLiteral(WAVELON_BIN_DIR "/wavelon_de.hlp");
const QString BuiltProgram = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

// Line breaks, tabs and runs of blanks all count as one blank, as they do
// when a message box or the help window lays the text out.
QString Normalised(QString text) {
    // By default \s in a QRegularExpression matches only ASCII blanks, so the two Unicode
    // separators become plain blanks first. Replaced after the pattern had run, they could leave
    // double blanks beside their neighbours.
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    // The text "a\r\n\r\n  b " comes out as "a b": the four line-break characters and two blanks
    // are one run, and trimmed takes off the blank at the end.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

QString GuideText(const QString& guideFile = GuideFile) {
    QFile file(guideFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return Normalised(document.toPlainText());
}

// The length is passed along because a string_view need not end in a null. The QString holds its
// own characters, so the view may come from a temporary string.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption is only a view and must refer to text that outlives the list, as the caption
// constants do. The text owns its characters, because some messages are composed on the spot.
struct Quoted {
    std::string_view caption;
    QString text; // with the guide's stand-ins for names, printers and files
};

// The captions and texts of the program's messages. Those that the program
// composes from parts are composed the same way here; the words in italics in
// the guide ("name", "printer", "Left"...) stand for the parts that vary.
std::vector<Quoted> Messages() {
    // A sheet of 2550 by 3300 dots at 300 dots an inch is 8.5 by 11 inches, and 75 dots of minimum
    // margin are a quarter inch. The numbers are fixed here, so the margin messages do not depend
    // on an installed printer.
    PrinterMeasures paper;
    paper.MinMargins = {75, 75, 75, 75};
    paper.LogPixelsX = paper.LogPixelsY = 300;
    paper.PageWidth = 2550;
    paper.PageHeight = 3300;
    // One set for each margin complaint: a zero in the first place is below the minimum, large
    // values in the first pair are too wide, and large values in the second pair too tall. If
    // MarginProblem finds nothing wrong with a set, value_or supplies a marker in angle brackets,
    // which then turns up in the test's failure message as a text not quoted.
    const MarginSet belowMinimum{0, 25400, 25400, 25400};
    const MarginSet tooWide{1270000, 1270000, 25400, 25400};
    const MarginSet tooTall{25400, 25400, 1651000, 1651000};
    // The minimum-margin message goes on with the printer's margins, which
    // the guide describes rather than quotes.
    const QString minimumMessage =
        Text(MarginProblem(belowMinimum, true, paper).value_or("<fits>")).section("\r\n\r\n", 0, 0);

    // Where a message takes both, the file fills %1 and the reason %2. The phrase "printer printer
    // on location" in the list is no slip: the first word stands for the printer's name, "printer
    // on" is fixed, and the last word stands for the place.
    const QString file = QStringLiteral("file");
    const QString reason = QStringLiteral("reason");
    const QString printer = QStringLiteral("printer");
    return {
        {FileOpenErrorCaption, Text(MessageFileOpenFailureText)},
        {InternalErrorCaption, Text(IndexReadFailureText)},
        {InternalErrorCaption, Text(InternalErrorText)},
        {BirthDateErrorCaption, Text(DateErrorText)},
        {DateErrorCaption, Text(DateErrorText)},
        {DateErrorCaption, Text(BeforeBirthText("name"))},
        {PeopleFullCaption, Text(PeopleFullText)},
        {PrintErrorCaption, Text(NoDefaultPrinterText)},
        {PrintErrorCaption, Text(PrintingSystemDownText)},
        {PrintErrorCaption,
         Text(CannotPrintOnText).arg(QStringLiteral("printer printer on location"))},
        {PrintErrorCaption, Text(DriverLoadFailureText)},
        {PrintErrorCaption, Text(MarginRangeMessage(0))},
        {PrintErrorCaption, minimumMessage},
        {PrintErrorCaption, Text(MarginProblem(tooWide, true, paper).value_or("<fits>"))},
        {PrintErrorCaption, Text(MarginProblem(tooTall, true, paper).value_or("<fits>"))},
        {PrintErrorCaption, Text(PageTooSmallText)},
        {PrintErrorCaption, Text(OutOfDiskText)},
        {PrintErrorCaption, Text(OutOfMemoryText)},
        {PrintErrorCaption, Text(JobRefusedText).arg(printer)},
        {PrintErrorCaption, Text(JobStoppedText).arg(printer)},
        {SettingsNotSavedCaption, Text(SettingsNotSavedText).arg(file, reason)},
        {SettingsNotReadCaption, Text(SettingsNotReadText).arg(file, reason)},
        {FileNotSavedCaption, Text(FileNotSavedText).arg(file, reason)},
        {FileNotSavedCaption, Text(ChartNotExportedText).arg(file, reason)},
    };
}

// The same messages as the German interface shows them, with the German
// guide's stand-ins.
std::vector<std::pair<QString, QString>> GermanMessages() {
    // The same measures as in Messages, so both lists go through the same margin cases. The texts
    // depend on the installed translations, so this list has to be built while GermanGuideTest has
    // them in place.
    PrinterMeasures paper;
    paper.MinMargins = {75, 75, 75, 75};
    paper.LogPixelsX = paper.LogPixelsY = 300;
    paper.PageWidth = 2550;
    paper.PageHeight = 3300;
    const MarginSet belowMinimum{0, 25400, 25400, 25400};
    const MarginSet tooWide{1270000, 1270000, 25400, 25400};
    const MarginSet tooTall{25400, 25400, 1651000, 1651000};
    // MarginProblem composes its text itself, so it is handed the translating function and works
    // in German from the start; the finished text is not translated afterwards.
    const auto problem = [&paper](const MarginSet& margins) {
        return Text(
            MarginProblem(margins, true, paper, TranslatedCoreText, ',').value_or("<fits>"));
    };
    const QString file = QStringLiteral("Datei");
    const QString reason = QStringLiteral("Grund");
    const QString printer = QStringLiteral("Drucker");
    // Filled in two steps: the translated phrase takes Name and Ort, and the result becomes the
    // single %1 of CannotPrintOnText. The phrase is looked up with its placeholders still in it,
    // because they are part of the source text.
    const QString printerOn = TranslatedText("Printing", "%1 printer on %2")
                                  .arg(QStringLiteral("Name"), QStringLiteral("Ort"));
    // Entry for entry the same messages as in Messages. Nothing compares the two lists, so a
    // message added to one has to be added to the other by hand.
    return {
        {MessageText(FileOpenErrorCaption), MessageText(MessageFileOpenFailureText)},
        {MessageText(InternalErrorCaption), MessageText(IndexReadFailureText)},
        {MessageText(InternalErrorCaption), MessageText(InternalErrorText)},
        {MessageText(BirthDateErrorCaption), MessageText(DateErrorText)},
        {MessageText(DateErrorCaption), MessageText(DateErrorText)},
        {MessageText(DateErrorCaption), Text(BeforeBirthText("Name", TranslatedCoreText))},
        {MessageText(PeopleFullCaption), MessageText(PeopleFullText)},
        {MessageText(PrintErrorCaption), MessageText(NoDefaultPrinterText)},
        {MessageText(PrintErrorCaption), MessageText(PrintingSystemDownText)},
        {MessageText(PrintErrorCaption), MessageText(CannotPrintOnText).arg(printerOn)},
        {MessageText(PrintErrorCaption), MessageText(DriverLoadFailureText)},
        {MessageText(PrintErrorCaption), Text(MarginRangeMessage(0, TranslatedCoreText))},
        {MessageText(PrintErrorCaption), problem(belowMinimum).section("\r\n\r\n", 0, 0)},
        {MessageText(PrintErrorCaption), problem(tooWide)},
        {MessageText(PrintErrorCaption), problem(tooTall)},
        {MessageText(PrintErrorCaption), MessageText(PageTooSmallText)},
        {MessageText(PrintErrorCaption), MessageText(OutOfDiskText)},
        {MessageText(PrintErrorCaption), MessageText(OutOfMemoryText)},
        {MessageText(PrintErrorCaption), MessageText(JobRefusedText).arg(printer)},
        {MessageText(PrintErrorCaption), MessageText(JobStoppedText).arg(printer)},
        {MessageText(SettingsNotSavedCaption), MessageText(SettingsNotSavedText).arg(file, reason)},
        {MessageText(SettingsNotReadCaption), MessageText(SettingsNotReadText).arg(file, reason)},
        {MessageText(FileNotSavedCaption), MessageText(FileNotSavedText).arg(file, reason)},
        {MessageText(FileNotSavedCaption), MessageText(ChartNotExportedText).arg(file, reason)},
    };
}

// Switches the process to German for one test. The locale is given outright, so the machine's own
// settings do not choose the language. If the program's catalogue is not found, the fatal
// assertion in SetUp keeps the test body from running, but TearDown still runs.
class GermanGuideTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            InstallTranslations(QLocale(QLocale::German, QLocale::Germany), BuiltProgram).program)
            << "no wavelon_de.qm beside " << BuiltProgram.toStdString();
    }
    // Installed translations outlast the fixture object, so they are taken out again and no later
    // test starts in German.
    void TearDown() override { RemoveTranslations(); }
};

// Message texts are folded like the guide before the search. Captions are compared as they stand,
// so one with a line break or a double blank would not be found.
TEST_F(GermanGuideTest, QuotesEveryMessageWithItsCaptionAsTheGermanInterfaceShowsIt) {
    const QString guide = GuideText(GermanGuideFile);
    ASSERT_FALSE(guide.isEmpty()) << GermanGuideFile.toStdString() << " is missing or empty";
    // The messages send the reader to the section by this name.
    const qsizetype troubleshooting =
        guide.indexOf(QStringLiteral("Troubleshooting: Hilfe bei Problemen Wenn etwas"));
    ASSERT_GE(troubleshooting, 0) << "no Troubleshooting section";
    // Runs to the end of the guide, not to the next heading. A quotation before this point does
    // not count.
    const QString section = guide.mid(troubleshooting);
    for (const auto& [caption, message] : GermanMessages()) {
        const QString text = Normalised(message);
        EXPECT_TRUE(section.contains(text)) << "not quoted: " << text.toStdString();
        EXPECT_TRUE(section.contains(caption)) << "caption not named: " << caption.toStdString();
    }
}

// The keys the guide tells the user to press are the German interface's own.
TEST_F(GermanGuideTest, NamesTheGermanShortcutKeys) {
    QFile file(GermanGuideFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GermanGuideFile.toStdString();
    // The source is searched here because the cell and key tags are part of what is looked for. A
    // line break folds to a blank, so the two cells of a toolbar row must adjoin in the source to
    // match.
    const QString html = Normalised(QString::fromUtf8(file.readAll()));
    std::set<QChar> keys;
    // Paired with the buttons by position: button 0 with the people section, button 1 with the
    // view section and so on. Buttons past the fourth are checked in the toolbar table only.
    const uint32_t contexts[] = {PeopleHelpContext, ViewHelpContext, InterpretationHelpContext,
                                 PrintHelpContext};
    for (int i = 0; i < ButtonCount; ++i) {
        QString label = ButtonLabel(i);
        // The key is taken while the label still has its ampersand; the guide prints the label
        // without it. A label "&Druck" with key D, for instance, is looked for as a row of Druck
        // and D.
        const QChar key(ShortcutKeyOf(label.toStdString()));
        keys.insert(key);
        label.remove(QLatin1Char('&'));
        EXPECT_TRUE(
            html.contains(QStringLiteral("<td>%1</td><td><kbd>%2</kbd></td>").arg(label, key)))
            << "toolbar row: " << label.toStdString();
        if (i < static_cast<int>(std::size(contexts))) {
            const qsizetype start =
                html.indexOf(QStringLiteral("name=\"context-%1\"").arg(contexts[i]));
            // A start of -1 must not get further, since the next search would count it from the
            // end of the text.
            ASSERT_GE(start, 0) << contexts[i];
            const QString section =
                html.mid(start, html.indexOf(QStringLiteral("<h2>"), start) - start);
            EXPECT_TRUE(section.contains(QStringLiteral("(Taste <kbd>%1</kbd>)").arg(key)))
                << contexts[i] << ": " << QString(key).toStdString();
        }
    }
    // A letter alone, not after Strg+, is a toolbar key.
    const QRegularExpression letter(QStringLiteral("(?<!\\+)<kbd>([A-Z])</kbd>"));
    // The check in the other direction: a key left over from the English guide is caught even when
    // each button's own key is named. It needs the full set of keys, so it follows the loop. Names
    // such as F1 do not match the pattern.
    for (const QRegularExpressionMatch& match : letter.globalMatch(html)) {
        EXPECT_TRUE(keys.count(match.captured(1).front()) > 0)
            << "not a German key: " << match.captured(1).toStdString();
    }
}

// Links from the program and within the guide find the same places in both.
TEST(UserGuideTest, TheGermanGuideHasTheEnglishGuidesAnchors) {
    // A file that does not open is reported with EXPECT, because ASSERT returns without a value
    // and cannot stand in a function that returns one. The set is then empty.
    const auto anchors = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        std::set<std::string> found;
        const QRegularExpression pattern(QStringLiteral("(name|id|href)=\"(#?[^\"]+)\""));
        for (const QRegularExpressionMatch& match : pattern.globalMatch(html)) {
            // The attribute's name is kept with its value, so the link "href #context-10" differs
            // from its target "id context-10". In a set neither order nor repetition counts.
            found.insert((match.captured(1) + QLatin1Char(' ') + match.captured(2)).toStdString());
        }
        return found;
    };
    const std::set<std::string> english = anchors(GuideFile);
    // Two empty sets would be equal, so one known anchor first shows that the pattern found
    // something.
    ASSERT_TRUE(english.count("id context-10")) << "no contents anchor in the English guide";
    EXPECT_EQ(anchors(GermanGuideFile), english);
}

// A missing guide or section ends the test at once, while a missing quotation or caption does not,
// so one run names all that are lacking.
TEST(UserGuideTest, QuotesEveryMessageWithItsCaption) {
    const QString guide = GuideText();
    ASSERT_FALSE(guide.isEmpty()) << GuideFile.toStdString() << " is missing or empty";
    const qsizetype troubleshooting =
        guide.indexOf(QStringLiteral("Troubleshooting When something"));
    ASSERT_GE(troubleshooting, 0) << "no Troubleshooting section";
    const QString section = guide.mid(troubleshooting);
    for (const Quoted& message : Messages()) {
        const QString text = Normalised(message.text);
        EXPECT_TRUE(section.contains(text)) << "not quoted: " << text.toStdString();
        EXPECT_TRUE(section.contains(Text(message.caption)))
            << "caption not named: " << message.caption;
    }
}

// F1 in each window of the window menu opens a section of its own, which
// names the window's controls and quotes its messages.
TEST(UserGuideTest, HasASectionForEachWindowOfTheWindowMenu) {
    QFile file(GuideFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GuideFile.toStdString();
    // Kept as source, because anchors are attributes and the expected messages below carry their
    // italic tags.
    const QString html = QString::fromUtf8(file.readAll());
    struct Section {
        uint32_t context;
        QStringList words;
    };
    // The strings are written as in the HTML source and matched with regard to case, so "With" is
    // not satisfied by "Compare with...".
    const Section sections[] = {
        {CriticalDaysHelpContext,
         {"Critical days...", "Save as CSV...", "Save as iCalendar...",
          "Reminder the evening before", "Cannot write <i>file</i>: <i>reason</i>"}},
        {CompareHelpContext, {"Compare with...", "With", "100%", "0%"}},
        {ExportChartHelpContext,
         {"Export chart...", "Width", "Height", "Window size", "Export...",
          "the file name must end in .png, .svg or .pdf.",
          "Cannot export the chart to <i>file</i>: <i>reason</i>."}},
    };
    for (const Section& section : sections) {
        // The closing quotation mark is part of the anchor; without it context 1 would also be
        // found in context 10.
        const QString anchor = QStringLiteral("name=\"context-%1\"").arg(section.context);
        const qsizetype start = html.indexOf(anchor);
        ASSERT_GE(start, 0) << anchor.toStdString();
        // Only the part up to the next such heading counts, so a control named in a neighbouring
        // section does not help. Folding finds phrases that are broken over two source lines.
        const QString text =
            Normalised(html.mid(start, html.indexOf(QStringLiteral("<h2>"), start) - start));
        for (const QString& word : section.words) {
            EXPECT_TRUE(text.contains(word)) << section.context << ": " << word.toStdString();
        }
        // Searched in the whole guide: one link to the section from anywhere is enough.
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"#context-%1\"").arg(section.context)))
            << "not in the contents: " << section.context;
    }
}

} // namespace
} // namespace wavelon

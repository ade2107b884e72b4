// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide, as the build puts it beside the program: every message the
// program can show is quoted in it, word for word, so that a user who looks
// the message up finds it.
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "model/margins.h"
#include "model/messages.h"
#include "model/view_choices.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>

namespace wavelon {
namespace {

const QString GuideFile = QStringLiteral(WAVELON_BIN_DIR "/wavelon.hlp");

// Line breaks, tabs and runs of blanks all count as one blank, as they do
// when a message box or the help window lays the text out.
QString Normalised(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

QString GuideText() {
    QFile file(GuideFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return Normalised(document.toPlainText());
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Quoted {
    std::string_view caption;
    QString text; // with the guide's stand-ins for names, printers and files
};

// The captions and texts of the program's messages. Those that the program
// composes from parts are composed the same way here; the words in italics in
// the guide ("name", "printer", "Left"...) stand for the parts that vary.
std::vector<Quoted> Messages() {
    PrinterMeasures paper;
    paper.MinMargins = {75, 75, 75, 75};
    paper.LogPixelsX = paper.LogPixelsY = 300;
    paper.PageWidth = 2550;
    paper.PageHeight = 3300;
    const MarginSet belowMinimum{0, 25400, 25400, 25400};
    const MarginSet tooWide{1270000, 1270000, 25400, 25400};
    const MarginSet tooTall{25400, 25400, 1651000, 1651000};
    // The minimum-margin message goes on with the printer's margins, which
    // the guide describes rather than quotes.
    const QString minimumMessage =
        Text(MarginProblem(belowMinimum, true, paper).value_or("<fits>")).section("\r\n\r\n", 0, 0);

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
    const QString html = QString::fromUtf8(file.readAll());
    struct Section {
        uint32_t context;
        QStringList words;
    };
    const Section sections[] = {
        {CriticalDaysHelpContext,
         {"Critical days...", "Save as CSV...", "Save as iCalendar...",
          "Reminder the evening before", "Cannot write <i>file</i>: <i>reason</i>"}},
        {CompareHelpContext, {"Compare with...", "With", "100%", "0%"}},
        {ExportChartHelpContext,
         {"Export chart...", "Width", "Height", "Window size", "Export...",
          "the file name must end in .png, .svg or .pdf.",
          "Cannot export the chart: cannot write"}},
    };
    for (const Section& section : sections) {
        const QString anchor = QStringLiteral("name=\"context-%1\"").arg(section.context);
        const qsizetype start = html.indexOf(anchor);
        ASSERT_GE(start, 0) << anchor.toStdString();
        const QString text =
            Normalised(html.mid(start, html.indexOf(QStringLiteral("<h2>"), start) - start));
        for (const QString& word : section.words) {
            EXPECT_TRUE(text.contains(word)) << section.context << ": " << word.toStdString();
        }
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"#context-%1\"").arg(section.context)))
            << "not in the contents: " << section.context;
    }
}

} // namespace
} // namespace wavelon

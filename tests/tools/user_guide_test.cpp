// The user guide, as the build puts it beside the program: every message the
// program can show is quoted in it, word for word, so that a user who looks
// the message up finds it.
#include "model/margins.h"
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
    const char* caption;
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

    return {
        {"File Open Error",
         "Unable to open Wavelon interpretation message file: Wavelon.dat. Please refer to the "
         "'Troubleshooting' section in your User's Guide."},
        {"Internal Error",
         "Unable to read index from interpretation message file Wavelon.dat. Please refer to the "
         "'Troubleshooting' section in your User's Guide."},
        {"Internal Error",
         "An internal error has been detected whilst compiling the interpretation text. Please "
         "refer to the 'Troubleshooting' section in your User's Guide."},
        {"Error in Date of Birth", Text(DateErrorText)},
        {"Error in Date", Text(DateErrorText)},
        {"Error in Date", Text(BeforeBirthText("name"))},
        {"Database Full",
         "The names database is currently full. You must remove at least one name before you can "
         "add a new one."},
        {"Wavelon: Print Error",
         "Cannot identify default printer. Use Control Panel to set a default printer."},
        {"Wavelon: Print Error", "Unable to print on printer printer on location"},
        {"Wavelon: Print Error",
         "Unable to load printer driver. Please refer to the 'Troubleshooting' section in your "
         "User's Guide."},
        {"Wavelon: Print Error", Text(MarginRangeMessage(0))},
        {"Wavelon: Print Error", minimumMessage},
        {"Wavelon: Print Error", Text(MarginProblem(tooWide, true, paper).value_or("<fits>"))},
        {"Wavelon: Print Error", Text(MarginProblem(tooTall, true, paper).value_or("<fits>"))},
        {"Wavelon: Print Error",
         "The page size you have selected is too small to print the interpretation text. Correct "
         "this by reducing the margins and/or choosing a larger paper size."},
        {"Wavelon: Print Error", "Insufficient free disk space for temporary print files."},
        {"Wavelon: Print Error", "Insufficient free memory to complete printing."},
        {"Wavelon: Print Error",
         "The printing system did not accept the document for printer, so nothing was printed. "
         "Please refer to the 'Troubleshooting' section in your User's Guide."},
        {"Wavelon: Print Error",
         "The printing system stopped while printing on printer; the document may be incomplete. "
         "Please refer to the 'Troubleshooting' section in your User's Guide."},
        {"Wavelon: Settings Not Saved",
         "Wavelon could not save this change in its settings file file: reason. The file keeps "
         "its earlier contents. Please refer to the 'Troubleshooting' section in your User's "
         "Guide."},
        {"Wavelon: Settings Not Read",
         "Wavelon could not read its settings file file: reason. It starts with its default "
         "settings and no people, and saves no changes until it is started again with a file it "
         "can read, so that the file stays as it is. Please refer to the 'Troubleshooting' "
         "section in your User's Guide."},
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
        EXPECT_TRUE(section.contains(QString::fromUtf8(message.caption)))
            << "caption not named: " << message.caption;
    }
}

} // namespace
} // namespace wavelon

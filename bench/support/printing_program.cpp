// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printing_program.h"

#include "dat/message_source.h"

#include <QFile>
#include <QPageLayout>
#include <string>

namespace wavelon::bench {

namespace {

// Texts about as long as the program's own, three paragraphs each.
std::string MessageFile() {
    std::string source;
    for (int index = 0; index < 256; ++index) {
        // An index for which StatesOfIndex returns nothing gets no heading and no text, so the
        // file may hold fewer than 256 entries.
        if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(index))) {
            source += HeadingOf(*states) + "\n";
            for (int paragraph = 0; paragraph < 3; ++paragraph) {
                source += "A day to take as it comes: energy rises and falls, and plans made "
                          "in the morning may need a second look by the evening. Rest well, "
                          "and let the small things wait until tomorrow.\n\n";
            }
        }
    }
    const SourceFile file{"all.txt", source};
    return BuildMessageFile(std::span(&file, 1)).bytes;
}

} // namespace

// The margins are in points: 18 points are a quarter inch, or 75 pixels at 300 dots per inch.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(PrintResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    return printer;
}

std::optional<PrinterIdentity> PdfPrinterSystem::defaultPrinter() const {
    return PrinterIdentity{QStringLiteral("PDF"), QStringLiteral("PDF"), file_};
}

// The identity, the settings and the flag are ignored: each call makes a new printer on the same
// file.
std::unique_ptr<PrinterContext> PdfPrinterSystem::openContext(const PrinterIdentity&,
                                                              const QByteArray&, bool) {
    std::unique_ptr<QPrinter> printer = PdfPrinter(file_);
    // Both rectangles are in pixels at 300 dots per inch. Letter paper, 612 by 792 points, gives
    // 2550 by 3300; less 75 on each side, 2400 by 3150 are printable, starting at 75, 75.
    const QRect paper = printer->pageLayout().fullRectPixels(PrintResolution);
    const QRect printable = printer->pageLayout().paintRectPixels(PrintResolution);
    PrinterMeasures measures;
    measures.ColourPrinter = true;
    measures.HorzRes = printable.width();
    measures.VertRes = printable.height();
    measures.LogPixelsX = measures.LogPixelsY = PrintResolution;
    measures.PageWidth = paper.width();
    measures.PageHeight = paper.height();
    measures.PrintOffsetX = printable.left();
    measures.PrintOffsetY = printable.top();
    // The measures are plain numbers taken beforehand, since the printer pointer is empty once it
    // has been moved into the context.
    return std::make_unique<PrinterContext>(std::move(printer), measures);
}

// Both files are written and closed, and so flushed to disk, before the Application is given the
// folder's paths.
PrintingProgram::PrintingProgram(int16_t content, int16_t chartFormat) {
    StartQt();
    QFile settings(folder.filePath(QStringLiteral("Wavelon.ini")));
    settings.open(QIODevice::WriteOnly);
    settings.write("[Wavelon]\nPerson0=Ann Example:727364\nDaysInView=90\n");
    settings.close();
    QFile messages(folder.filePath(QStringLiteral("Wavelon.dat")));
    messages.open(QIODevice::WriteOnly);
    const std::string bytes = MessageFile();
    // Written with an explicit length, as a bare char pointer would stop at the first zero byte.
    messages.write(bytes.data(), static_cast<qint64>(bytes.size()));
    messages.close();

    // The app is declared after the folder, clock, alerts and help, so it is destroyed before
    // them.
    app = std::make_unique<Application>(
        Services{clock, alerts, help, folder.filePath(QStringLiteral("Wavelon.ini")),
                 folder.filePath(QStringLiteral("wavelon")), [] { return false; }});
    app->InitMainWindow();
    // Set after InitMainWindow, so these values stand whatever the start-up left in the options.
    app->printOptions.Content = content;
    app->printOptions.ChartFormat = chartFormat;
    app->printOptions.UseColour = true;
    setup.messageFile = folder.filePath(QStringLiteral("Wavelon.dat")).toStdString();
}

} // namespace wavelon::bench

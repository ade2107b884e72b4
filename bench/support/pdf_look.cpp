// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pdf_look.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

namespace wavelon::bench {

namespace {

// Pages turned into text and into small grey pictures by poppler's tools,
// so that two PDF files can be compared as a reader would see them.
struct PdfLook {
    QByteArray text;
    QList<QByteArray> pages;
    QString error;
};

// Runs the text tool first and the picture tool second, and leaves at the first failure with error
// set and pages still empty. The other fields mean something only while error is empty.
PdfLook LookAt(const QString& pdf) {
    PdfLook look;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that cannot be started or needs more than 60000 ms, one minute, makes waitForFinished
    // return false, so it ends here just as a nonzero exit code does.
    if (!text.waitForFinished(60000) || text.exitCode() != 0) {
        look.error = QStringLiteral("pdftotext could not read ") + pdf;
        return look;
    }
    look.text = text.readAllStandardOutput();
    const QTemporaryDir pictures;
    const QString stem = pictures.filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"), pdf, stem});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
        look.error = QStringLiteral("pdftoppm could not render ") + pdf;
        return look;
    }
    // pdftoppm pads page numbers with zeros to one width, so sorting by name gives page order. The
    // bytes are copied into memory because the folder goes when this function returns.
    for (const QString& name : QDir(pictures.path()).entryList(QDir::Files, QDir::Name)) {
        QFile page(pictures.filePath(name));
        page.open(QIODevice::ReadOnly);
        look.pages.append(page.readAll());
    }
    return look;
}

} // namespace

QString DifferenceBetween(const QString& first, const QString& second) {
    const PdfLook a = LookAt(first);
    const PdfLook b = LookAt(second);
    if (!a.error.isEmpty() || !b.error.isEmpty()) {
        return a.error + b.error;
    }
    if (a.text != b.text) {
        return QStringLiteral("the texts differ");
    }
    // Must precede the loop below, which uses one index for both lists.
    if (a.pages.size() != b.pages.size()) {
        return QStringLiteral("%1 pages against %2").arg(a.pages.size()).arg(b.pages.size());
    }
    for (qsizetype page = 0; page < a.pages.size(); ++page) {
        if (a.pages[page] != b.pages[page]) {
            return QStringLiteral("page %1 looks different").arg(page + 1);
        }
    }
    return {};
}

} // namespace wavelon::bench

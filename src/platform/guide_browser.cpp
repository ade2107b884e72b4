// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/guide_browser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace wavelon {
namespace {

// Shows the guide and decides what its links and loads may reach. A click comes to follow(), which
// hands web and mail links to the desktop and moves within the guide's own file; other links do
// nothing. What the document loads, the guide's own text included, goes through loadResource(),
// where a path must get past GuideFileProblem() before it is read.
bool IsExternal(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

// Canonical paths let two spellings or a symbolic link count as one file; the section part of a
// link plays no role.
bool SameFile(const QUrl& a, const QUrl& b) {
    return a.isLocalFile() && b.isLocalFile() &&
           QFileInfo(a.toLocalFile()).canonicalFilePath() ==
               QFileInfo(b.toLocalFile()).canonicalFilePath();
}

} // namespace

QString GuideFileProblem(const QString& path) {
    if (path.isEmpty()) {
        return QCoreApplication::translate("HelpWindow",
                                           "the program could not tell where it is installed");
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return QCoreApplication::translate("HelpWindow", "there is no such file");
    }
    // Checked before opening: opening a device or a pipe can block.
    if (!info.isFile()) {
        return QCoreApplication::translate("HelpWindow", "it is not a file");
    }
    if (info.size() > GuideBrowser::MaxResourceSize) {
        return QCoreApplication::translate("HelpWindow", "it is too large to be a help file");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    return {};
}

GuideBrowser::GuideBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Without this the browser would open a clicked link itself; anchorClicked is emitted either
    // way.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &GuideBrowser::follow);
}

void GuideBrowser::follow(const QUrl& link) {
    if (IsExternal(link)) {
        QDesktopServices::openUrl(link);
        return;
    }
    const QUrl target = source().resolved(link);
    if (SameFile(target, source())) {
        setSource(target, QTextDocument::HtmlResource);
    }
}

QVariant GuideBrowser::loadResource(int /*type*/, const QUrl& name) {
    // Empty but not null: for a null answer the document reads the file
    // itself, whatever it is.
    const QVariant refused = QByteArray("", 0);
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile() || !GuideFileProblem(url.toLocalFile()).isEmpty()) {
        return refused;
    }
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return refused;
    }
    // The size was checked, but the file may have grown since.
    const QByteArray bytes = file.read(MaxResourceSize + 1);
    // The read above asks for one byte past the limit: exactly 8388608 bytes pass, while 8388609
    // show that the file is too large.
    return bytes.size() > MaxResourceSize ? refused : QVariant(bytes);
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/guide_browser.h"

#include "model/markup_nesting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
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

// Reads the file at `path`, which was found fit to read; a file that has
// grown past the limit since is refused.
QString ReadGuideFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    bytes = file.read(GuideBrowser::MaxResourceSize + 1);
    if (bytes.size() > GuideBrowser::MaxResourceSize) {
        bytes.clear();
        return QCoreApplication::translate("HelpWindow", "it is too large to be a help file");
    }
    return {};
}

// What stands for a picture that cannot be shown: a transparent pixel.
QImage NoPicture() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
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

QString GuideTextProblem(QByteArrayView html) {
    const std::string_view text(html.data(), static_cast<size_t>(html.size()));
    if (MarkupNesting(text, GuideBrowser::MaxNesting) > GuideBrowser::MaxNesting) {
        return QCoreApplication::translate("HelpWindow",
                                           "its text is nested too deeply to be a help file");
    }
    return {};
}

QString GuideProblem(const QString& path) {
    if (QString problem = GuideFileProblem(path); !problem.isEmpty()) {
        return problem;
    }
    QByteArray html;
    if (QString problem = ReadGuideFile(path, html); !problem.isEmpty()) {
        return problem;
    }
    return GuideTextProblem(html);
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

QVariant GuideBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = source().resolved(name);
    QByteArray bytes;
    const bool read = url.isLocalFile() && GuideFileProblem(url.toLocalFile()).isEmpty() &&
                      ReadGuideFile(url.toLocalFile(), bytes).isEmpty();
    if (type == QTextDocument::ImageResource) {
        // An image, never bytes: for bytes that are no picture the document
        // loads the file by its name, whatever it is.
        const QImage image = read ? QImage::fromData(bytes) : QImage();
        return image.isNull() ? NoPicture() : image;
    }
    // Empty but not null: for a null answer the document reads the file
    // itself, whatever it is.
    QVariant refused = QByteArray("", 0);
    if (!read || (type == QTextDocument::HtmlResource && !GuideTextProblem(bytes).isEmpty())) {
        return refused;
    }
    return bytes;
}

} // namespace wavelon

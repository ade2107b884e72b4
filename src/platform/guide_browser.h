// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QTextBrowser>
#include <cstddef>

namespace wavelon {

// The text of the user guide, which follows only what belongs to the guide:
// links to its own sections are followed, web and mail links go to the
// desktop's own handler, and every other link is left alone. What the text
// loads (the guide itself, a picture in it) must be a regular local file of
// bounded size, so that a link to a device or a huge file cannot stall or
// exhaust the program. Every picture is decoded here: one that cannot be
// shown is drawn as nothing, since the document would otherwise open the
// file itself.
class GuideBrowser final : public QTextBrowser {
public:
    static constexpr qint64 MaxResourceSize = qint64{8} << 20;
    // Qt lays nested elements out by recursion; the guide's own sections
    // nest a few levels deep.
    static constexpr size_t MaxNesting = 32;

    explicit GuideBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);
};

// Why the local file `path` cannot be shown in the guide; empty when it can.
QString GuideFileProblem(const QString& path);

// Why `html` cannot be shown as the guide; empty when it can.
QString GuideTextProblem(QByteArrayView html);

// Why the guide at `path` cannot be shown, its file or its text; empty when
// it can.
QString GuideProblem(const QString& path);

} // namespace wavelon

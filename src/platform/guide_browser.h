// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

namespace wavelon {

// The text of the user guide, which follows only what belongs to the guide:
// links to its own sections are followed, web and mail links go to the
// desktop's own handler, and every other link is left alone. What the text
// loads (the guide itself, a picture in it) must be a regular local file of
// bounded size, so that a link to a device or a huge file cannot stall or
// exhaust the program.
class GuideBrowser final : public QTextBrowser {
public:
    static constexpr qint64 MaxResourceSize = qint64{8} << 20;

    explicit GuideBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);
};

// Why the local file `path` cannot be shown in the guide; empty when it can.
QString GuideFileProblem(const QString& path);

} // namespace wavelon

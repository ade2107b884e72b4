// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace wavelon {

// The name of a file to save, and the filter that was chosen for it.
struct FileChoice {
    QString path; // empty when the user cancelled
    int filter = 0;
};

// Where a file is to be saved. The program asks the user in the system's
// file dialog; tests answer themselves, so no test waits on that dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `filters` are "PNG image (*.png)" and the like; `suggested` is the
    // file name offered, `filter` the filter chosen at first.
    virtual FileChoice saveFileName(QWidget* owner, const QString& caption,
                                    const QString& suggested, const QStringList& filters,
                                    int filter) = 0;
};

// The system's file dialog.
class QtFileChooser final : public FileChooser {
public:
    FileChoice saveFileName(QWidget* owner, const QString& caption, const QString& suggested,
                            const QStringList& filters, int filter) override;
};

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace wavelon {

// Asks for a name in Qt's save dialog, starting in the documents folder, or in the home folder
// where that one is not set or does not exist.
FileChoice QtFileChooser::saveFileName(QWidget* owner, const QString& caption,
                                       const QString& suggested, const QStringList& filters,
                                       int filter) {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) {
        documents = QDir::homePath();
    }
    QString selected = filters.value(filter);
    const QString path =
        QFileDialog::getSaveFileName(owner, caption, QDir(documents).filePath(suggested),
                                     filters.join(QStringLiteral(";;")), &selected);
    // A filter that is not in the list has index -1, which becomes 0, so the caller gets no
    // negative index.
    return FileChoice{path, static_cast<int>(std::max<qsizetype>(0, filters.indexOf(selected)))};
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QSettings;
class QWidget;

namespace wavelon {

// Keeps a window's size between runs in a small file of its own, apart from
// the program's settings file: the window gets the size it last had when it
// is made, and every size it takes while shown is kept.
class WindowSizeMemory final : public QObject {
public:
    // Sizes `window` from `file` (its default size when the file has none
    // that fits on the screen) and watches it from then on. Goes with the
    // window.
    WindowSizeMemory(QWidget* window, const QString& file, const QString& key);
    ~WindowSizeMemory() override;

    // The file beside the settings file `settingsPath` that keeps the sizes of
    // the program's windows.
    static QString FileBeside(const QString& settingsPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::unique_ptr<QSettings> store_;
    QString key_;
};

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/profile_file.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

class QWidget;

namespace wavelon {

// Keeps a window's size between runs in a small file of its own, apart from
// the program's settings file but kept by the same rules (a LockedFileStorage):
// the window gets the size it last had when it is made, and the size the user
// gives it while shown is kept once the resizing settles, when the window is
// hidden, or when it goes.
class WindowSizeMemory final : public QObject {
public:
    // Sizes `window` from `file` (its default size when the file has none
    // that fits on the screen) and watches it from then on. `key` is
    // "group/name". Goes with the window.
    WindowSizeMemory(QWidget* window, const QString& file, const QString& key);
    ~WindowSizeMemory() override;

    // The file beside the settings file `settingsPath` that keeps the sizes of
    // the program's windows.
    static QString fileBeside(const QString& settingsPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void savePending();

    QWidget* window_;
    ProfileFile file_;
    std::string key_;
    // A size the user gave the window that is not in the file yet: a drag
    // resizes many times, and each save replaces the file.
    std::optional<QSize> pending_;
    QTimer saveTimer_;
};

} // namespace wavelon

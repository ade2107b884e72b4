// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_size_memory.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace wavelon {
namespace {

// Smaller than this a window is of no use, and was not meant.
constexpr QSize SmallestSize{200, 150};

} // namespace

WindowSizeMemory::WindowSizeMemory(QWidget* window, const QString& file, const QString& key)
    : QObject(window), window_(window),
      store_(std::make_unique<QSettings>(file, QSettings::IniFormat)), key_(key) {
    QSize saved = store_->value(key_).toSize();
    if (saved.width() >= SmallestSize.width() && saved.height() >= SmallestSize.height()) {
        // A smaller screen than last time gets the window at its own size.
        if (const QScreen* screen = window_->screen()) {
            saved = saved.boundedTo(screen->availableGeometry().size());
        }
        window_->resize(saved);
    }
    window_->installEventFilter(this);
}

WindowSizeMemory::~WindowSizeMemory() = default;

QString WindowSizeMemory::FileBeside(const QString& settingsPath) {
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("window-sizes.ini"));
}

bool WindowSizeMemory::eventFilter(QObject* watched, QEvent* event) {
    // Only what the user sees is kept: sizes set while hidden are the
    // program's own.
    if (watched == window_ && event->type() == QEvent::Resize && window_->isVisible() &&
        !window_->isMaximized() && !window_->isFullScreen() && !window_->isMinimized()) {
        store_->setValue(key_, window_->size());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wavelon

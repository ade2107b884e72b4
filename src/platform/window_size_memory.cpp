// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_size_memory.h"

#include "platform/locked_file_storage.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <chrono>

namespace wavelon {
namespace {

// Smaller than this a window is of no use, and was not meant.
constexpr QSize SmallestSize{200, 150};

// How long the size must stay the same before it is saved.
constexpr std::chrono::milliseconds SettleTime{500};

// Sizes are written as QSettings writes a QSize, so that the file reads the
// same whichever wrote it.
std::string SizeText(QSize size) {
    return QStringLiteral("@Size(%1 %2)").arg(size.width()).arg(size.height()).toStdString();
}

QSize SizeFromText(std::string_view text) {
    static const QRegularExpression pattern(QStringLiteral("^@Size\\((\\d{1,6}) (\\d{1,6})\\)$"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// "group/name" as its section and key.
std::pair<std::string, std::string> SplitKey(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    return {key.left(slash).toStdString(), key.mid(slash + 1).toStdString()};
}

} // namespace

WindowSizeMemory::WindowSizeMemory(QWidget* window, const QString& file, const QString& key)
    : QObject(window), window_(window), file_(ProfileFileOnDisk(file, SplitKey(key).first)),
      key_(SplitKey(key).second) {
    QSize saved = SizeFromText(file_.read().value(key_).value_or(""));
    if (saved.width() >= SmallestSize.width() && saved.height() >= SmallestSize.height()) {
        // A smaller screen than last time gets the window at its own size.
        if (const QScreen* screen = window_->screen()) {
            saved = saved.boundedTo(screen->availableGeometry().size());
        }
        window_->resize(saved);
    }
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(SettleTime);
    connect(&saveTimer_, &QTimer::timeout, this, &WindowSizeMemory::savePending);
    window_->installEventFilter(this);
}

WindowSizeMemory::~WindowSizeMemory() {
    savePending();
}

QString WindowSizeMemory::fileBeside(const QString& settingsPath) {
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("window-sizes.ini"));
}

void WindowSizeMemory::savePending() {
    saveTimer_.stop();
    if (!pending_) {
        return;
    }
    const QSize size = *pending_;
    pending_.reset();
    // A size not kept costs the user a resize next time: not worth a message.
    if (!file_.writeString(key_, SizeText(size))) {
        qWarning().noquote() << "The window size was not kept in"
                             << QString::fromStdString(file_.path()) << ":"
                             << QString::fromStdString(file_.lastError());
    }
}

bool WindowSizeMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // Only what the user sees is kept: sizes set while hidden are the
        // program's own.
        if (event->type() == QEvent::Resize && window_->isVisible() && !window_->isMaximized() &&
            !window_->isFullScreen() && !window_->isMinimized()) {
            pending_ = window_->size();
            saveTimer_.start();
        } else if (event->type() == QEvent::Hide) {
            savePending();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wavelon

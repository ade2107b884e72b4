#include "platform/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace wavelon {

ProfileFile::ProfileFile(QString path, std::string section)
    : path_(std::move(path)), section_(std::move(section)) {}

ProfileText ProfileFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return ProfileText({}, section_);
    }
    const QByteArray bytes = file.readAll();
    return ProfileText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       section_);
}

bool ProfileFile::change(std::string_view key, std::optional<std::string_view> value) {
    ProfileText text = read();
    if (!text.set(key, value)) {
        return true;
    }

    // A file the user has made read-only stays as it is, even for a user (such
    // as root) whom the system would let replace it.
    const QFileInfo info(path_);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }

    QSaveFile file(path_);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string bytes = text.bytes();
    // commit() does not notice a flush that failed on a full disk and would put
    // the cut file in place of the old one, so the flush is checked here.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString DefaultSettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("Wavelon.ini"));
}

} // namespace wavelon

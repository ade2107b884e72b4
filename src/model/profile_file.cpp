#include "platform/profile_file.h"

#include "platform/locked_file_storage.h"

#include <QDir>
#include <QStandardPaths>

namespace wavelon {

ProfileFile::ProfileFile(QString path, std::string section)
    : ProfileFile(std::make_unique<LockedFileStorage>(std::move(path)), std::move(section)) {}

ProfileFile::ProfileFile(std::unique_ptr<ProfileStorage> storage, std::string section)
    : storage_(std::move(storage)), section_(std::move(section)) {}

ProfileFile::Loaded ProfileFile::load() const {
    ProfileStorage::Contents contents = storage_->read();
    return {ProfileText(contents.bytes, section_), std::move(contents.unreadable)};
}

bool ProfileFile::update(const std::function<bool(ProfileText&)>& change) {
    lastError_ = storage_->update([&](std::string_view current) -> std::optional<std::string> {
        ProfileText text(current, section_);
        if (!change(text)) {
            return std::nullopt;
        }
        return text.bytes();
    });
    return lastError_.isEmpty();
}

bool ProfileFile::writeString(std::string_view key, std::string_view value) {
    return update([&](ProfileText& text) { return text.set(key, value); });
}

bool ProfileFile::removeKey(std::string_view key) {
    return update([&](ProfileText& text) { return text.set(key, std::nullopt); });
}

QString DefaultSettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("Wavelon.ini"));
}

} // namespace wavelon

#pragma once

#include "platform/profile_text.h"

#include <QString>
#include <optional>
#include <string_view>

namespace wavelon {

// One section of an initialisation file on disk. Reads take the file as it is
// now; every write re-reads it, changes that one key and replaces the whole
// file atomically (a temporary file beside it, flushed to disk, renamed over
// it), so a crash or a full disk leaves the old file or the new one, never a
// mixture, and everything else in the file survives. The file and its folder
// are created by the first write that changes something.
class ProfileFile {
public:
    ProfileFile(QString path, std::string section);

    const QString& path() const { return path_; }

    // The file's current text; empty when it is missing or unreadable.
    ProfileText read() const;

    // Both return false when the file could not be replaced (the old file is
    // then untouched); a write that changes nothing touches nothing.
    bool writeString(std::string_view key, std::string_view value) { return change(key, value); }
    bool removeKey(std::string_view key) { return change(key, std::nullopt); }

private:
    bool change(std::string_view key, std::optional<std::string_view> value);

    QString path_;
    std::string section_;
};

// ~/.config/Wavelon/Wavelon.ini or the platform's equivalent.
QString DefaultSettingsPath();

} // namespace wavelon

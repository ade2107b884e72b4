// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_file.h"

namespace wavelon {

// Joins a storage that holds the bytes to a ProfileText that parses them for one fixed section. No
// text is kept between calls; what remains is the error of the latest update, which the next one
// overwrites.
ProfileFile::ProfileFile(std::unique_ptr<ProfileStorage> storage, std::string section)
    : storage_(std::move(storage)), section_(std::move(section)) {}

ProfileFile::Loaded ProfileFile::load() const {
    ProfileStorage::Contents contents = storage_->read();
    return {ProfileText::owning(std::move(contents.bytes), section_),
            std::move(contents.unreadable)};
}

bool ProfileFile::update(const std::function<bool(ProfileText&)>& change) {
    lastError_ = storage_->update([&](std::string_view current) -> std::optional<std::string> {
        ProfileText text(current, section_);
        if (!change(text)) {
            // No bytes means nothing to store, which is no error: removing a key that is absent
            // still returns true.
            return std::nullopt;
        }
        return text.bytes();
    });
    return lastError_.empty();
}

bool ProfileFile::writeString(std::string_view key, std::string_view value) {
    return update([&](ProfileText& text) { return text.set(key, value); });
}

bool ProfileFile::removeKey(std::string_view key) {
    return update([&](ProfileText& text) { return text.set(key, std::nullopt); });
}

} // namespace wavelon

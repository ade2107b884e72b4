// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/profile_storage.h"
#include "model/profile_text.h"

#include <functional>
#include <memory>
#include <string_view>

namespace wavelon {

// One section of an initialisation file. Reads take the file as it is now;
// every update re-reads it, changes the keys it names and stores the whole
// file again in one piece, so that everything else in the file survives and
// a group of keys is saved all at once or not at all. The program's file is
// a LockedFileStorage on disk (ProfileFileOnDisk).
class ProfileFile {
public:
    ProfileFile(std::unique_ptr<ProfileStorage> storage, std::string section);

    // The file's path, for the user.
    std::string path() const { return storage_->name(); }

    struct Loaded {
        ProfileText text;       // empty when the file is missing or unreadable
        std::string unreadable; // why an existing file could not be read; empty when it could
    };
    Loaded load() const;
    // The file's current text; empty when it is missing or unreadable.
    ProfileText read() const { return load().text; }

    // Lets `change` edit the current text and stores it when `change` says it
    // changed something. Returns false when it could not be stored (the file
    // is then untouched; lastError() says why).
    bool update(const std::function<bool(ProfileText&)>& change);

    bool writeString(std::string_view key, std::string_view value);
    bool removeKey(std::string_view key);

    // Why the last update failed; empty when it did not.
    const std::string& lastError() const { return lastError_; }

private:
    std::unique_ptr<ProfileStorage> storage_;
    std::string section_;
    std::string lastError_;
};

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// No settings file is anywhere near this size; a larger one is not read, so
// that a stray huge file cannot stall the program or exhaust its memory.
inline constexpr int64_t MaxProfileFileSize = int64_t{16} << 20;

// Where the bytes of an initialisation file live: a file on disk in the
// program, memory where only the text matters.
class ProfileStorage {
public:
    struct Contents {
        std::string bytes;      // empty when there is nothing yet
        std::string unreadable; // why the bytes could not be read; empty when they could
    };
    // Given the current bytes, the bytes to store, or nothing to leave them.
    using Change = std::function<std::optional<std::string>(std::string_view current)>;

    virtual ~ProfileStorage() = default;

    // A name for the user: the file's path.
    virtual std::string name() const = 0;

    virtual Contents read() const = 0;

    // One read-modify-write that no other writer can come between. Stores
    // nothing when the current bytes cannot be read. `change` may be asked
    // more than once and must give the same answer for the same bytes.
    // Returns why nothing could be stored, or an empty text when the change
    // was stored or changed nothing.
    virtual std::string update(const Change& change) = 0;
};

// Bytes in memory, for the fuzzers and for tests of what is written.
class MemoryProfileStorage final : public ProfileStorage {
public:
    explicit MemoryProfileStorage(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    std::string name() const override { return "(memory)"; }
    Contents read() const override { return {bytes_, {}}; }
    std::string update(const Change& change) override {
        if (auto changed = change(bytes_)) {
            bytes_ = std::move(*changed);
            ++writes_;
        }
        return {};
    }

    const std::string& bytes() const { return bytes_; }
    int writes() const { return writes_; }
    // Starts again with `bytes` and no writes, keeping the memory.
    void reset(std::string_view bytes) {
        bytes_.assign(bytes);
        writes_ = 0;
    }

private:
    std::string bytes_;
    int writes_ = 0;
};

} // namespace wavelon

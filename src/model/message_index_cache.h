// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/message_index.h"

#include <functional>
#include <optional>

namespace wavelon {

// The message file's index for a run: read on the first lookup that needs
// it and kept after, so that each later lookup opens the file only for its
// own message. A read that fails is tried again by the next lookup.
class MessageIndexCache {
public:
    using Reader = std::function<std::optional<MessageIndex>()>;

    // The index held, read by `read` first when none is held yet; none when
    // that read fails.
    const MessageIndex* get(const Reader& read);
    // The index held; none before a read succeeded.
    const MessageIndex* held() const { return index_ ? &*index_ : nullptr; }
    // The next lookup reads the file afresh.
    void forget() { index_.reset(); }

private:
    std::optional<MessageIndex> index_;
};

} // namespace wavelon

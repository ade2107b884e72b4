// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_index_cache.h"

namespace wavelon {

// Calls the reader only while no index is held; the pointer answered points into the cache, so
// forget() invalidates it.
const MessageIndex* MessageIndexCache::get(const Reader& read) {
    if (!index_) {
        index_ = read();
    }
    return held();
}

} // namespace wavelon

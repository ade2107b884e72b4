// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_index_cache.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

MessageIndex IndexWith(uint16_t offset) {
    MessageIndex index;
    index[85] = {offset, 9};
    return index;
}

TEST(MessageIndexCache, ReadsOnFirstUseKeepsWhatWasReadAndRetriesAFailure) {
    MessageIndexCache cache;
    int reads = 0;
    std::optional<MessageIndex> next;
    const MessageIndexCache::Reader read = [&] {
        ++reads;
        return next;
    };
    EXPECT_EQ(cache.held(), nullptr);

    // A failed read holds nothing, and the next use tries again.
    EXPECT_EQ(cache.get(read), nullptr);
    EXPECT_EQ(cache.get(read), nullptr);
    EXPECT_EQ(reads, 2);

    next = IndexWith(1024);
    const MessageIndex* index = cache.get(read);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ((*index)[85].Offset, 1024);
    // Once held, the file is not read again, whatever it holds now.
    next = IndexWith(2000);
    EXPECT_EQ(cache.get(read), index);
    EXPECT_EQ(cache.held(), index);
    EXPECT_EQ(reads, 3);

    cache.forget();
    EXPECT_EQ(cache.held(), nullptr);
    ASSERT_NE(cache.get(read), nullptr);
    EXPECT_EQ((*cache.held())[85].Offset, 2000);
    EXPECT_EQ(reads, 4);
}

} // namespace
} // namespace wavelon

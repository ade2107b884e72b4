// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/combination_messages.h"

#include "dat/message_source.h"

#include <span>

namespace wavelon::test {

// Builds a message file in memory in which each index names itself, so index 7 reads "Text 7.".
// Indices 0 to 255 are tried, those that StatesOfIndex gives no states are left out, and the
// headed sections form one source.
std::string CombinationMessage(AttributeIndex index) {
    return "Text " + std::to_string(index) + ".";
}

std::string MessageFileNamingEachCombination() {
    std::string source;
    for (int index = 0; index < 256; ++index) {
        const auto k = static_cast<AttributeIndex>(index);
        if (const auto states = StatesOfIndex(k)) {
            source += HeadingOf(*states) + "\n" + CombinationMessage(k) + "\n\n";
        }
    }
    const SourceFile file{"all.txt", source};
    return BuildMessageFile(std::span(&file, 1)).bytes;
}

} // namespace wavelon::test

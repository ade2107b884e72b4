// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_cache.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks that the font cache runs its matcher once for a request and that a cached font measures a
// text once. KeyOf builds requests that differ in height, resolution or face, and CountingMatcher
// counts its runs. FindOrMatchFont takes no cache object, so what it keeps is shared by the tests:
// they use heights of their own, 9001 and from 9002 up.
FontRequestKey KeyOf(int32_t height, int dpi, std::string face = {}) {
    LogFont request;
    request.lfHeight = height;
    request.lfWidth = height / 3;
    request.lfFaceName = std::move(face);
    return FontRequestKey{request, QStringLiteral("Sans,10"), dpi, dpi};
}

// A matcher that counts its calls and tells its answers apart by height.
struct CountingMatcher {
    MatchedFont operator()() {
        // The count lives outside the matcher, which is passed as a const object.
        ++*calls;
        MatchedFont font;
        font.metrics.tmHeight = 1000 + *calls;
        return font;
    }
    int* calls;
};

TEST(FontCache, EachRequestIsMatchedOnceForTheRun) {
    int calls = 0;
    const CountingMatcher match{&calls};
    const auto first = FindOrMatchFont(KeyOf(9001, 96), match);
    const auto again = FindOrMatchFont(KeyOf(9001, 96), match);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, again);
}

TEST(FontCache, AnythingThatDecidesTheMatchMakesANewOne) {
    int calls = 0;
    const CountingMatcher match{&calls};
    const auto base = FindOrMatchFont(KeyOf(9002, 96), match);
    const FontRequestKey others[] = {KeyOf(9003, 96), KeyOf(9002, 300),
                                     KeyOf(9002, 96, "Liberation Serif")};
    for (const FontRequestKey& key : others) {
        EXPECT_NE(FindOrMatchFont(key, match), base) << key.request.lfHeight << " " << key.dpiY;
    }
    FontRequestKey otherBase = KeyOf(9002, 96);
    otherBase.baseFontKey = QStringLiteral("Serif,12");
    EXPECT_NE(FindOrMatchFont(otherBase, match), base);
    // One match for the base, three for the array and one for the other base font.
    EXPECT_EQ(calls, 5);
}

TEST(FontCache, ATextIsMeasuredOnceInAFont) {
    const CachedFont font(MatchedFont{});
    int measures = 0;
    // The next run would give 20, so a second 10 proves the stored width was used.
    const auto measure = [&measures] { return 10 * ++measures; };
    EXPECT_EQ(font.advanceOf(QStringLiteral("Wednesday"), measure), 10);
    EXPECT_EQ(font.advanceOf(QStringLiteral("Wednesday"), measure), 10);
    EXPECT_EQ(font.advanceOf(QStringLiteral("Wed"), measure), 20);
    EXPECT_EQ(measures, 2);
}

} // namespace
} // namespace wavelon

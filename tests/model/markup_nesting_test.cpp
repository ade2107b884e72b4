// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/markup_nesting.h"

#include <gtest/gtest.h>
#include <string>

namespace wavelon {
namespace {

// Feeds small pieces of HTML to MarkupNesting and checks the deepest level of open elements it
// reports. A table of named cases runs with a limit of 10, and a separate test varies the limit.
// Repeated builds the deep inputs for both by joining copies of a text.
std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

struct NestingCase {
    // Becomes the suffix of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    std::string html;
    size_t nesting;
};

class MarkupNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(MarkupNestingTest, CountsWhatHtmlOpensAndCloses) {
    EXPECT_EQ(MarkupNesting(GetParam().html, 10), GetParam().nesting) << GetParam().html;
}

// The result is the greatest depth, not the depth at the end: "<div><b><i></div><p>x</p>" reaches
// 3, then the end tag closes all three and the paragraph stands at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupNestingTest,
    testing::Values(
        NestingCase{"Empty", "", 0}, NestingCase{"PlainText", "a < b, and <3 >", 0},
        NestingCase{"Siblings", "<p>a</p><p>b</p>", 1},
        NestingCase{"Nested", "<html><body><ul><li><b>a</b></li></ul></body></html>", 5},
        NestingCase{"EndTagsInAnyCase", "<DIV><div></Div></DIV><div></div>", 2},
        NestingCase{"ElementsWithoutContent", "<p><br><IMG src=x><hr/><x/><meta a=b></p>", 1},
        NestingCase{"UnclosedItemsAndParagraphs", "<ul><li>a<li>b<li>c</ul><p>d<p>e", 2},
        NestingCase{"EndTagClosesWhatItHolds", "<div><b><i></div><p>x</p>", 3},
        NestingCase{"StrayEndTag", "</b></div><p>x</p>", 1},
        NestingCase{"Comment", "<!-- <div><div><div> --><b>x</b>", 1},
        NestingCase{"Declaration", "<!DOCTYPE html><?xml version=\"1.0\"?><p>x</p>", 1},
        NestingCase{"QuotedAngle", "<a title=\"<b><b>\" href='>'>x</a>", 1},
        NestingCase{"StyleIsNoMarkup", "<style>div > p { } <div><div></style><p>", 1},
        NestingCase{"TitleIsNoMarkup", "<title><b><b><b></TITLE>", 0},
        NestingCase{"UnclosedBold", Repeated("<b>", 1000), 11},
        NestingCase{"NestedTables", Repeated("<table><tr><td>", 5) + "x", 11},
        NestingCase{"DeepButClosed", Repeated("<div>", 8) + Repeated("</div>", 8), 8},
        NestingCase{"UnterminatedTag", "<p><b title=\"x>", 2},
        NestingCase{"UnterminatedComment", "<p><!-- <b>", 1}),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST(MarkupNesting, StopsReadingPastTheLimit) {
    // A text far deeper than the limit is not read to its end: what lies
    // after the limit is reached makes no difference.
    const std::string deep = Repeated("<div>", 100);
    // Past the limit the answer is the limit plus one, 3 + 1 = 4, however deep the text goes.
    EXPECT_EQ(MarkupNesting(deep, 3), 4u);
    EXPECT_EQ(MarkupNesting(deep + Repeated("</div>", 100), 3), 4u);
    // A depth equal to the limit is still reported as it is.
    EXPECT_EQ(MarkupNesting(deep, 100), 100u);
}

} // namespace
} // namespace wavelon

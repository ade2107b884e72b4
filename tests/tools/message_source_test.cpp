// SPDX-License-Identifier: GPL-3.0-or-later
#include "dat/message_source.h"
#include "model/message_codec.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace wavelon {
namespace {

using States = CycleStateSet;
// These three are listed in the order in which the combination loops run, which is also the rising
// order of the two-bit state values: positive 0, critical 1, negative 2.
constexpr auto P = CycleState::Positive;
constexpr auto C = CycleState::Critical;
constexpr auto N = CycleState::Negative;

// The 81 combinations in the order of the source files: Physical, then
// Emotional, Intellectual and Intuitional, each positive, critical, negative.
std::vector<States> AllCombinations() {
    std::vector<States> all;
    // The last state changes fastest, so the position in this list is not the attribute index. The
    // second combination has only the Intuitional state critical, which is index 64, and the last
    // one, all negative, is index 170.
    for (const CycleState s1 : {P, C, N}) {
        for (const CycleState s2 : {P, C, N}) {
            for (const CycleState s3 : {P, C, N}) {
                for (const CycleState s4 : {P, C, N}) {
                    all.push_back({s1, s2, s3, s4});
                }
            }
        }
    }
    return all;
}

// A complete source of three lines an entry (heading, text, blank), so entry j
// starts on line 3j + 1; `skip` leaves combinations out.
std::string CompleteSource(const std::set<int>& skip = {}, size_t textLength = 0) {
    // With entries left out, j counts only the entries written, so the line numbers of all entries
    // after a skipped one move up by three.
    std::string source;
    for (const States& states : AllCombinations()) {
        // The index packs two bits a state with Physical lowest: Physical and Intellectual
        // critical give 1 + (1 << 4) = 17, the combination the missing-entry case skips.
        const int k = AttributeIndexOf(states);
        if (skip.contains(k)) {
            continue;
        }
        // The text carries its own index, so a message stored under the wrong entry shows up as a
        // wrong text and not only as a wrong offset.
        std::string text = "Text for " + std::to_string(k) + ".";
        // Padding only lengthens. The default of 0 leaves the short text alone, where a plain
        // resize would empty it.
        if (textLength > text.size()) {
            text.resize(textLength, 'x');
        }
        // The blank line after the text closes the entry. The last entry has one too, so the
        // source ends in two line breaks.
        source += HeadingOf(states) + "\n" + text + "\n\n";
    }
    return source;
}

// This is the combination of index 0. Tests that supply their own all-positive entry pair it with
// CompleteSource({0}), so that no combination is missing or given twice.
constexpr char AllPositive[] =
    "[Physical positive, Emotional positive, Intellectual positive, Intuitional positive]";

// Turning the problems into strings lets a test compare file, line, wording, order and number in
// one step; an empty list means the build was accepted.
std::vector<std::string> Described(const BuiltMessageFile& built) {
    std::vector<std::string> lines;
    for (const SourceProblem& problem : built.problems) {
        lines.push_back(DescribeProblem(problem));
    }
    return lines;
}

// Decodes the index of a whole message file. The bytes must hold at least a full index block,
// since copy_n does not check; a refused build yields no bytes, so callers first assert that there
// were no problems.
MessageIndex IndexOf(const std::string& bytes) {
    IndexBlock block{};
    std::copy_n(bytes.begin(), block.size(), block.begin());
    // The block is stored scrambled, so it must be descrambled before it is decoded. This works on
    // a copy and leaves the file bytes as they were.
    DescrambleIndexBlock(block);
    return DecodeIndex(block);
}

// Reads one message back by way of the index, independently of ListMessageFile. Index k must have
// a message inside the file: substr throws if the offset lies beyond the end.
std::string MessageOf(const std::string& bytes, int k) {
    const MessageIndexEntry entry = IndexOf(bytes)[k];
    std::string text = bytes.substr(entry.Offset, entry.Length);
    // Descrambling needs the offset at which the text stood in the file, not just its bytes, so
    // the entry's own offset goes along.
    DescrambleMessage(text, entry.Offset);
    return text;
}

TEST(MessageSourceTest, HeadingsNameTheFourStatesInCycleOrder) {
    EXPECT_EQ(
        HeadingOf({C, P, N, P}),
        "[Physical critical, Emotional positive, Intellectual negative, Intuitional positive]");
    // Writing and reading back all 81 headings shows that the two functions agree and that no two
    // combinations share a heading.
    for (const States& states : AllCombinations()) {
        EXPECT_EQ(ParseHeading(HeadingOf(states)), states) << HeadingOf(states);
    }
}

TEST(MessageSourceTest, MalformedHeadingsAreNotRead) {
    // Each line breaks the form in one way: empty, no states, a missing bracket at either end,
    // three or five states, states out of order, a capital in the state, an unknown state, a
    // doubled or missing space, and text after the bracket. The two adjacent literals without a
    // comma between them form the single line with five states.
    const char* malformed[] = {
        "",
        "[]",
        "Physical positive, Emotional positive, Intellectual positive, Intuitional positive",
        "[Physical positive, Emotional positive, Intellectual positive, Intuitional positive",
        "[Physical positive, Emotional positive, Intellectual positive]",
        "[Physical positive, Emotional positive, Intellectual positive, Intuitional positive, "
        "Physical positive]",
        "[Emotional positive, Physical positive, Intellectual positive, Intuitional positive]",
        "[Physical Positive, Emotional positive, Intellectual positive, Intuitional positive]",
        "[Physical up, Emotional positive, Intellectual positive, Intuitional positive]",
        "[Physical  positive, Emotional positive, Intellectual positive, Intuitional positive]",
        "[Physical positive,Emotional positive, Intellectual positive, Intuitional positive]",
        "[Physical positive, Emotional positive, Intellectual positive, Intuitional positive] x",
        "[Physicalpositive, Emotional positive, Intellectual positive, Intuitional positive]",
    };
    for (const char* line : malformed) {
        EXPECT_EQ(ParseHeading(line), std::nullopt) << line;
    }
}

TEST(MessageSourceTest, AttributeIndexesOfCombinationsHaveStates) {
    int combinations = 0;
    for (int k = 0; k < 256; ++k) {
        const std::optional<States> states = StatesOfIndex(static_cast<AttributeIndex>(k));
        // A state takes two bits but has only three values, so an index with a 3 in any of its
        // four bit pairs names no combination. The top pair needs no mask because k stays below
        // 256.
        const bool hasThree =
            (k & 3) == 3 || (k >> 2 & 3) == 3 || (k >> 4 & 3) == 3 || (k >> 6) == 3;
        EXPECT_EQ(states.has_value(), !hasThree) << k;
        if (states) {
            EXPECT_EQ(AttributeIndexOf(*states), k);
            ++combinations;
        }
    }
    // Three values for each of four states give 3 * 3 * 3 * 3 = 81.
    EXPECT_EQ(combinations, 81);
}

TEST(MessageSourceTest, BuildLaysTheMessagesOutInSourceOrderAfterTheIndex) {
    const std::vector<SourceFile> sources = {{"all.txt", CompleteSource()}};
    const BuiltMessageFile built = BuildMessageFile(sources);
    // This must stop the test on failure, because the index is read from the bytes next and a
    // refused build has none.
    ASSERT_EQ(Described(built), std::vector<std::string>{});

    const MessageIndex index = IndexOf(built.bytes);
    // Messages follow the index without gaps, in the order of the source and not of the index
    // numbers. "Text for 0." is 11 bytes at 1024, so index 64 starts at 1035, and its 12 bytes put
    // index 128 at 1047.
    size_t offset = IndexBlockSize;
    for (const States& states : AllCombinations()) {
        const int k = AttributeIndexOf(states);
        const std::string text = "Text for " + std::to_string(k) + ".";
        EXPECT_EQ(index[k].Offset, offset) << k;
        EXPECT_EQ(index[k].Length, text.size()) << k;
        EXPECT_EQ(MessageOf(built.bytes, k), text);
        offset += text.size();
    }
    // Nothing may follow the last message.
    EXPECT_EQ(built.bytes.size(), offset);

    int unused = 0;
    for (int k = 0; k < 256; ++k) {
        if (!StatesOfIndex(static_cast<AttributeIndex>(k))) {
            EXPECT_EQ(index[k].Offset, NoMessage) << k;
            EXPECT_EQ(index[k].Length, 0) << k;
            ++unused;
        }
    }
    // These are the 256 - 81 indexes that name no combination. They still have slots in the index,
    // which must be marked as having no message.
    EXPECT_EQ(unused, 175);
}

TEST(MessageSourceTest, EntryTextBecomesParagraphsSeparatedByBlankLines) {
    struct Case {
        const char* name;
        std::string entry; // replaces the all-positive entry, at the top of its file
        // The text as stored: a paragraph break is always CR LF CR LF, whatever line ends and
        // number of blank lines the source used, and there is no break at the end.
        std::string expected;
    };
    const std::string h = AllPositive;
    const Case cases[] = {
        {"one paragraph", h + "\nOne.\n", "One."},
        {"two paragraphs", h + "\nOne.\n\nTwo.\n", "One.\r\n\r\nTwo."},
        {"several blank lines are one break", h + "\nOne.\n\n\n\nTwo.\n", "One.\r\n\r\nTwo."},
        {"blank lines of spaces", h + "\n  \nOne.\n \t\nTwo.\n", "One.\r\n\r\nTwo."},
        {"trailing blank lines", h + "\nOne.\n\n\n", "One."},
        {"no final line break", h + "\nOne.", "One."},
        {"CRLF lines", h + "\r\nOne.\r\n\r\nTwo.\r\n", "One.\r\n\r\nTwo."},
        {"comments before the first heading", "# about\n#\n\n" + h + "\nOne.\n", "One."},
        {"byte order mark", "\xEF\xBB\xBF" + h + "\nOne.\n", "One."},
        {"spaces after the heading", h + "  \nOne.\n", "One."},
        {"text kept as written", h + "\n  caf\xC3\xA9 \xE2\x80\x94 50 \xE2\x82\xAC  \n",
         "  caf\xC3\xA9 \xE2\x80\x94 50 \xE2\x82\xAC  "},
        {"a bracket inside a paragraph", h + "\nSee [this].\n", "See [this]."},
    };
    // The second file supplies the other 80 entries, as the build refuses an incomplete set. An
    // assertion that fails ends the whole test, so later cases are then not run.
    for (const Case& c : cases) {
        const std::vector<SourceFile> sources = {{"first.txt", c.entry},
                                                 {"rest.txt", CompleteSource({0})}};
        const BuiltMessageFile built = BuildMessageFile(sources);
        ASSERT_EQ(Described(built), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(MessageOf(built.bytes, 0), c.expected) << c.name;
    }
}

TEST(MessageSourceTest, LongestTextThatFitsIsAccepted) {
    // The printed page sets the limit: text and longest printed heading together may take 2047
    // bytes, which leaves 2004 for the text. The next line checks that the window, with its own
    // longest heading, has room to spare.
    EXPECT_EQ(MaxMessageLength, 2047 - LongestPrintedHeading.size());
    EXPECT_LT(MaxMessageLength, 4095 - LongestWindowHeading.size());
    const std::string text(MaxMessageLength, 'x');
    // The text ends without a line break, so this also covers the longest text on an unfinished
    // last line.
    const std::vector<SourceFile> sources = {{"first.txt", std::string(AllPositive) + "\n" + text},
                                             {"rest.txt", CompleteSource({0})}};
    const BuiltMessageFile built = BuildMessageFile(sources);
    ASSERT_EQ(Described(built), std::vector<std::string>{});
    // Comparing the whole text shows that nothing was cut off at the limit.
    EXPECT_EQ(MessageOf(built.bytes, 0), text);
}

// Each case is a source the build must refuse, with the full list of problems it must report.
// Problems found in the files come first and missing combinations last.
TEST(MessageSourceTest, BadSourceIsRefusedWithFileAndLine) {
    const std::string h0 = AllPositive;
    const std::string missing17 =
        "missing entry [Physical critical, Emotional positive, Intellectual critical, "
        "Intuitional positive]";
    const std::string missing0 = "missing entry " + h0;
    const std::string malformed = "malformed heading; expected [Physical S, Emotional S, "
                                  "Intellectual S, Intuitional S] with each S positive, critical "
                                  "or negative";
    struct Case {
        const char* name;
        std::vector<SourceFile> sources;
        // Compared whole and in order, so a case also fails when one mistake causes further
        // reports. Two stray lines before the first heading give one problem, and an entry with a
        // faulty text is not also reported as missing.
        std::vector<std::string> expected;
    };
    // Lengths count stored bytes, not source bytes: 1000 and 1001 letters plus the four bytes of
    // CR LF CR LF make 2005, one over the limit, though the source has only two line breaks there.
    // Problems of a whole entry, such as its length or lack of text, are placed at its heading;
    // problems of a single line at that line.
    const Case cases[] = {
        {"missing combination", {{"all.txt", CompleteSource({17})}}, {missing17}},
        {"no source at all", {}, {}}, // filled in below: all 81 missing
        {"duplicate combination",
         {{"all.txt", CompleteSource()}, {"bad.txt", "\n" + h0 + "\nAgain.\n"}},
         {"bad.txt:2: duplicate entry " + h0 + ", first at all.txt:1"}},
        {"malformed heading",
         {{"all.txt", CompleteSource({0})},
          {"bad.txt", "[Physical positive, Emotional positive, Intellectual positive]\nText.\n"}},
         {"bad.txt:1: " + malformed, missing0}},
        {"text before the first heading",
         {{"all.txt", CompleteSource({0})},
          {"bad.txt", "# note\nStray words\nmore of them\n" + h0 + "\nText.\n"}},
         {"bad.txt:2: text before the first heading"}},
        {"text too long",
         {{"all.txt", CompleteSource({0})},
          {"bad.txt", h0 + "\n" + std::string(MaxMessageLength + 1, 'x') + "\n"}},
         {"bad.txt:1: the text of " + h0 +
          " is 2005 bytes; at most 2004 fit the window and "
          "the printed page"}},
        {"paragraph breaks count toward the length",
         {{"all.txt", CompleteSource({0})},
          {"bad.txt", h0 + "\n" + std::string(1000, 'x') + "\n\n" + std::string(1001, 'y')}},
         {"bad.txt:1: the text of " + h0 +
          " is 2005 bytes; at most 2004 fit the window and "
          "the printed page"}},
        {"invalid UTF-8",
         {{"all.txt", CompleteSource({0})}, {"bad.txt", h0 + "\nGood.\n\nBad \xC3( byte.\n"}},
         {"bad.txt:4: invalid UTF-8"}},
        {"invalid UTF-8 in a heading",
         {{"all.txt", CompleteSource({0})},
          {"bad.txt", h0 + "\nGood.\n\n[Physical \xFF]\nIts text.\n"}},
         {"bad.txt:4: invalid UTF-8"}},
        {"paragraph on two lines",
         {{"all.txt", CompleteSource({0})}, {"bad.txt", h0 + "\nLine one\nline two.\n"}},
         {"bad.txt:3: paragraph continued on a second line; write each paragraph on one line "
          "and separate paragraphs by a blank line"}},
        {"comment inside an entry",
         {{"all.txt", CompleteSource({0})}, {"bad.txt", h0 + "\nText.\n\n# note\n"}},
         {"bad.txt:4: comment inside an entry; comments go before the first heading"}},
        {"entry without text",
         {{"all.txt", CompleteSource({0})}, {"bad.txt", h0 + "\n\n\n"}},
         {"bad.txt:1: entry " + h0 + " has no text"}},
        {"messages beyond the reach of the index",
         // 2000 bytes an entry: entry 33, on line 100, would start at 1024 + 33 * 2000.
         {{"all.txt", CompleteSource({}, 2000)}},
         {"all.txt:100: the message of [Physical critical, Emotional positive, Intellectual "
          "negative, Intuitional positive] would start at offset 67024, beyond 65534, the last "
          "the index can hold; shorten the texts"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = c.expected;
        // Without sources there is no file or line to name, only the missing combinations, listed
        // in source order.
        if (c.sources.empty()) {
            for (const States& states : AllCombinations()) {
                expected.push_back("missing entry " + HeadingOf(states));
            }
        }
        const BuiltMessageFile built = BuildMessageFile(c.sources);
        EXPECT_EQ(Described(built), expected) << c.name;
        // One problem is enough to withhold the whole file; a caller never gets partial bytes
        // along with problems.
        EXPECT_TRUE(built.bytes.empty()) << c.name;
    }
}

TEST(MessageSourceTest, ProblemsAreDescribedLikeCompilerMessages) {
    EXPECT_EQ(DescribeProblem({"a.txt", 12, "what"}), "a.txt:12: what");
    EXPECT_EQ(DescribeProblem({"a.txt", 0, "what"}), "a.txt: what");
    EXPECT_EQ(DescribeProblem({"", 0, "what"}), "what");
}

TEST(MessageListingTest, ListingGivesTheNormalisedSourceBack) {
    const std::string source = CompleteSource();
    // The listing puts blank lines between entries but not after the last one, so the final line
    // break of the source is taken off before comparing.
    const std::string normalised = source.substr(0, source.size() - 1); // no blank line at the end
    const std::vector<SourceFile> sources = {{"all.txt", source}};
    const BuiltMessageFile built = BuildMessageFile(sources);
    const MessageListing listing = ListMessageFile(built.bytes);
    EXPECT_EQ(listing.problems, std::vector<std::string>{});
    EXPECT_EQ(listing.source, normalised);

    const std::vector<SourceFile> again = {{"listed.txt", listing.source}};
    // Building the listing again must give the same bytes, so a message file can be listed, edited
    // and rebuilt without changing the entries left alone.
    EXPECT_EQ(BuildMessageFile(again).bytes, built.bytes);
}

TEST(MessageListingTest, ListingNormalisesLayoutAndDropsComments) {
    // The mess is in the comment, the CR LF line ends, the spaces after the heading and the extra
    // blank lines; none of it is stored, so none of it can come back.
    const std::string messy = "# comment\r\n\r\n" + std::string(AllPositive) +
                              "  \r\n\r\nOne.\r\n\r\n\r\nTwo.\r\n\r\n\r\n";
    const std::vector<SourceFile> sources = {{"first.txt", messy},
                                             {"rest.txt", CompleteSource({0})}};
    const MessageListing listing = ListMessageFile(BuildMessageFile(sources).bytes);
    // The entry after the all-positive one is index 64, since messages are listed in the order in
    // which they lie in the file.
    EXPECT_TRUE(listing.source.starts_with(std::string(AllPositive) +
                                           "\nOne.\n\nTwo.\n\n[Physical positive, Emotional "
                                           "positive, Intellectual positive, Intuitional "
                                           "critical]\nText for 64.\n\n"))
        << listing.source.substr(0, 300);
}

TEST(MessageListingTest, DamagedFilesAreListedAsFarAsTheyGo) {
    const std::vector<SourceFile> sources = {{"all.txt", CompleteSource()}};
    const std::string good = BuildMessageFile(sources).bytes;

    // One byte short of a full index, so no entry can be read at all.
    const MessageListing tooShort = ListMessageFile(good.substr(0, 1023));
    EXPECT_EQ(tooShort.source, "");
    EXPECT_EQ(tooShort.problems,
              std::vector<std::string>{"too short for a message file: 1023 bytes, and the index "
                                       "alone takes 1024"});

    // The last message loses its final bytes.
    const MessageListing cut = ListMessageFile(good.substr(0, good.size() - 3));
    EXPECT_EQ(cut.problems,
              std::vector<std::string>{"the message of [Physical negative, Emotional negative, "
                                       "Intellectual negative, Intuitional negative] reaches past "
                                       "the end of the file"});
    EXPECT_TRUE(cut.source.ends_with("\nText for 1\n"))
        << cut.source.substr(cut.source.size() - 40);

    // An index with no messages at all.
    MessageIndex empty;
    // The test relies on a default-made entry meaning no message. Encoding and scrambling must run
    // in this order, the reverse of what IndexOf does.
    IndexBlock block = EncodeIndex(empty);
    ScrambleIndexBlock(block);
    const MessageListing none = ListMessageFile(std::string(block.begin(), block.end()));
    EXPECT_EQ(none.source, "");
    // One problem for each combination; the unused indexes are not reported. The count is asserted
    // first because the next line reads element 0.
    ASSERT_EQ(none.problems.size(), 81u);
    EXPECT_EQ(none.problems[0], "no message for " + std::string(AllPositive));
}

// An offset of 0xFFFF is "no message" whatever length the entry gives, even
// where the file has bytes at that offset.
TEST(MessageListingTest, OffsetFFFFIsNoMessageWhateverItsLength) {
    MessageIndex index;
    for (MessageIndexEntry& entry : index) {
        entry = {NoMessage, 10};
    }
    IndexBlock block = EncodeIndex(index);
    ScrambleIndexBlock(block);
    // At 65552 bytes the file reaches past 65535 + 10, so the entry would be readable if only its
    // range were checked. Offset 0xFFFF itself has to rule it out.
    std::string bytes(0x10000 + 16, 'x');
    std::copy(block.begin(), block.end(), bytes.begin());
    const MessageListing listing = ListMessageFile(bytes);
    EXPECT_EQ(listing.source, "");
    ASSERT_EQ(listing.problems.size(), 81u);
    EXPECT_EQ(listing.problems[0], "no message for " + std::string(AllPositive));
}

// A message read on its own, as a reader of that one message reads it.
std::string ReadOnItsOwn(const std::string& bytes, MessageIndexEntry entry) {
    // The offset is capped at the file size because substr throws beyond it; such an entry then
    // reads as empty. A length that runs past the end is cut off by substr itself.
    std::string text = bytes.substr(std::min<size_t>(entry.Offset, bytes.size()), entry.Length);
    DescrambleMessage(text, entry.Offset);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // Breaks are taken from left to right without overlap: three CR LF pairs in a row become
        // one break and a CR LF that stays as it is. Near the end the comparison sees fewer than
        // four bytes and fails, so the rest is copied singly.
        if (text.compare(i, 4, "\r\n\r\n") == 0) {
            out += "\n\n";
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

TEST(MessageListingTest, MessagesThatShareBytesAreEachListedAsReadOnTheirOwn) {
    // Texts full of line breaks, so that breaks overlap and run into each
    // other, and an index whose entries start anywhere in them and end
    // anywhere, some beyond the file.
    std::mt19937 generator(7);
    for (int round = 0; round < 20; ++round) {
        std::string text(3000, 'x');
        for (char& c : text) {
            c = "\r\nx"[std::uniform_int_distribution<int>(0, 2)(generator)];
        }
        // The entries overlap, so the text is scrambled once as a single run, starting from the
        // offset it will have behind the index.
        ScrambleMessage(text, IndexBlockSize);
        MessageIndex index;
        std::vector<std::pair<MessageIndexEntry, int>> listed;
        for (const States& states : AllCombinations()) {
            const int k = AttributeIndexOf(states);
            // The file is 1024 + 3000 bytes long, so offsets up to 4124 can start inside the
            // index, in the text or up to 100 bytes past the end. None can be 0xFFFF, so all 81
            // entries must be listed.
            const auto offset = static_cast<uint16_t>(
                std::uniform_int_distribution<int>(0, IndexBlockSize + 3100)(generator));
            const auto length =
                static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 4000)(generator));
            index[k] = {offset, length};
            listed.push_back({index[k], k});
        }
        IndexBlock block = EncodeIndex(index);
        ScrambleIndexBlock(block);
        const std::string bytes = std::string(block.begin(), block.end()) + text;

        // File order; entries that share an offset in index order.
        std::ranges::sort(listed, {},
                          [](const auto& e) { return std::pair(e.first.Offset, e.second); });
        std::string expected;
        for (const auto& [entry, k] : listed) {
            // A blank line stands between entries, with none before the first or after the last.
            if (!expected.empty()) {
                expected += '\n';
            }
            expected += HeadingOf(*StatesOfIndex(static_cast<AttributeIndex>(k))) + "\n";
            // An entry that reads as empty, for instance one that starts past the end, is listed
            // as its heading alone, without an empty text line.
            if (const std::string message = ReadOnItsOwn(bytes, entry); !message.empty()) {
                expected += message + "\n";
            }
        }
        EXPECT_EQ(ListMessageFile(bytes).source, expected) << round;
    }
}

TEST(MessageListingTest, RandomBytesAreListedWithoutFault) {
    std::mt19937 generator(99);
    std::uniform_int_distribution<int> byte(0, 255);
    // The sizes give a file that is all index, one that many offsets overshoot, and one longer
    // than 65536 bytes, where every offset lies inside but lengths may still run past the end.
    // Each holds a full index, as IndexOf needs.
    for (const size_t size : {size_t{1024}, size_t{5000}, size_t{66000}}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(byte(generator));
        }
        const MessageListing listing = ListMessageFile(bytes);
        const MessageIndex index = IndexOf(bytes);
        // Counts the entries that must be listed, straight from the index: those that name a
        // combination and have an offset other than NoMessage. Entries beyond the end of the file
        // count too, since their headings are still listed.
        size_t listed = 0;
        for (int k = 0; k < 256; ++k) {
            if (StatesOfIndex(static_cast<AttributeIndex>(k)) && index[k].Offset != NoMessage) {
                ++listed;
            }
        }
        size_t headings = 0;
        for (size_t at = listing.source.find("[Physical "); at != std::string::npos;
             at = listing.source.find("[Physical ", at + 1)) {
            ++headings;
        }
        // Random text may hold something that looks like a heading, never less.
        EXPECT_GE(headings, listed) << size;
    }
}

} // namespace
} // namespace wavelon

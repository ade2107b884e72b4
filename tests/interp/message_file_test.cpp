// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "dat/message_source.h"
#include "interp/message_file.h"
#include "model/clock.h"
#include "model/message_codec.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace wavelon {
namespace {

using test::RecordingAlerts;

// Builds scrambled message files in a temporary folder and checks what ReadMessage returns,
// appends and reports for them. A file starts with a 1024-byte index block that gives an offset
// and a length for each attribute index; message texts are placed by those offsets.
// MessageFileBytes and MessageFileWith make the bytes, the fixture writes them, and read() runs a
// lookup whose alerts expectOneBox() then checks and clears. The index cache lives as long as the
// fixture, so the first lookup that loads it fixes the offsets for later ones until forget() is
// called.
const QString OpenFailure = "Unable to open Wavelon interpretation message file: Wavelon.dat. "
                            "Please refer to the 'Troubleshooting' section in your User's Guide.";
// Shown in the box only: a lookup that fails this way appends nothing, whereas an open failure
// puts its text in both places.
const QString IndexFailure = "Unable to read index from interpretation message file Wavelon.dat. "
                             "Please refer to the 'Troubleshooting' section in your User's Guide.";
// Also for the box only; the text appended in this case is the short "Invalid attribute index =
// k".
const QString InternalFailure =
    "An internal error has been detected whilst compiling the interpretation text. Please refer "
    "to the 'Troubleshooting' section in your User's Guide.";

// Stands in the destination before a lookup, so that a call which overwrites or clears earlier
// text instead of appending is noticed.
constexpr char Heading[] = "Tuesday 5 May 1992\r\n\r\n";

// Goes from an index back to the states that lead to it. Not every number below 256 has such
// states, and value() throws for those, so loops over all numbers must ask StatesOfIndex first.
CycleStateSet StatesFor(int k) {
    return StatesOfIndex(static_cast<AttributeIndex>(k)).value();
}

// One index entry and, when `text` is set, the plain text stored at its offset.
struct Placed {
    int k = 0;
    uint16_t offset = 0;
    // Written to the index as given and not derived from the text, so an entry can claim more or
    // fewer bytes than are stored.
    uint16_t length = 0;
    std::string text;
};

// A message file of `size` bytes (zeros where nothing is placed) with these
// entries; the index holds no message for every other attribute index.
std::string MessageFileBytes(const std::vector<Placed>& placed, size_t size) {
    MessageIndex index;
    for (const Placed& entry : placed) {
        index[entry.k] = {entry.offset, entry.length};
    }
    IndexBlock block = EncodeIndex(index);
    ScrambleIndexBlock(block);
    // At least a whole index block, so that the copy below fits even when a shorter file is asked
    // for.
    std::string bytes(std::max(size, block.size()), '\0');
    std::copy(block.begin(), block.end(), bytes.begin());
    for (const Placed& entry : placed) {
        if (entry.text.empty()) {
            continue;
        }
        std::string stored = entry.text;
        // The scrambling depends on the offset, so this must be the offset the index entry gives,
        // or the lookup would decode other text.
        ScrambleMessage(stored, entry.offset);
        // A text that runs past the end makes the string grow here, and the resize below takes the
        // excess off again. An offset beyond the end would make replace() throw, so such entries
        // must have no text.
        bytes.replace(entry.offset, stored.size(), stored);
    }
    bytes.resize(size);
    return bytes;
}

// A file whose entries follow each other from the end of the index on.
std::string MessageFileWith(const std::vector<std::pair<int, std::string>>& messages) {
    std::vector<Placed> placed;
    size_t offset = IndexBlockSize;
    for (const auto& [k, text] : messages) {
        placed.push_back(
            {k, static_cast<uint16_t>(offset), static_cast<uint16_t>(text.size()), text});
        offset += text.size();
    }
    return MessageFileBytes(placed, offset);
}

class MessageFileTest : public testing::Test {
protected:
    // Made afresh for each lookup, but it refers to the fixture's cache and alerts, so a loaded
    // index and recorded events carry over from one call to the next.
    MessageFileAccess access() {
        return {index, folder.file("Wavelon.dat").toStdString(), alerts, &owner};
    }
    void writeFile(const std::string& bytes) const { folder.write("Wavelon.dat", bytes); }
    void removeFile() const { QFile::remove(folder.file("Wavelon.dat")); }

    // Looks `k` up after the heading and returns what the call appended.
    std::string read(int k, bool expected, uint16_t room = 4073) {
        std::string dest = Heading;
        EXPECT_EQ(ReadMessage(access(), StatesFor(k), dest, room), expected) << "index " << k;
        EXPECT_TRUE(dest.starts_with(Heading));
        return dest.substr(std::string_view(Heading).size());
    }

    // Demands exactly two events, the beep before the box, and clears them so that the next lookup
    // in the same test starts from none. A failed size check leaves this helper early with the
    // events still recorded.
    void expectOneBox(const QString& text, const QString& caption) {
        ASSERT_EQ(alerts.events().size(), 2u);
        EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
        EXPECT_EQ(alerts.events()[0].icon, AlertIcon::Exclamation);
        const RecordingAlerts::Event& box = alerts.events()[1];
        EXPECT_EQ(box.kind, RecordingAlerts::Kind::Box);
        EXPECT_EQ(box.icon, AlertIcon::Exclamation);
        EXPECT_EQ(box.owner, &owner);
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, caption);
        alerts.clear();
    }

    // Whether the index is held.
    bool loaded() const { return index.held() != nullptr; }

    test::TempFolder folder;
    RecordingAlerts alerts;
    QWidget owner;
    // GoogleTest makes a new fixture for each test, so each one starts without a held index.
    MessageIndexCache index;
};

TEST_F(MessageFileTest, DeliversTheMessageOfTheDaysCombination) {
    // The texts lie at 1024, 1031 and 1057. Entry 170 has length 0 and its offset equals the file
    // size, yet its lookup succeeds with an empty message.
    writeFile(MessageFileWith({{0, "All up."}, {85, "Birthday.\r\n\r\nAll critical."}, {170, ""}}));
    EXPECT_EQ(read(85, true), "Birthday.\r\n\r\nAll critical.");
    EXPECT_TRUE(loaded());
    EXPECT_EQ(read(0, true), "All up.");
    EXPECT_EQ(read(170, true), "");
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(MessageFileTest, MissingFileIsReportedOnEveryLookup) {
    // The second attempt shows that a failed load leaves nothing in the cache that would change
    // the outcome or silence the report.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(read(85, false), OpenFailure.toStdString()) << "attempt " << attempt;
        expectOneBox(OpenFailure, "File Open Error");
        EXPECT_FALSE(loaded());
    }
}

TEST_F(MessageFileTest, FolderInPlaceOfTheFileCannotBeOpened) {
    // The path exists here, but a folder cannot be opened for reading, so the failure is the same
    // as for a missing file and not an unreadable index.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Wavelon.dat"));
    EXPECT_EQ(read(85, false), OpenFailure.toStdString());
    expectOneBox(OpenFailure, "File Open Error");
}

TEST_F(MessageFileTest, IndexShorterThan1024BytesIsAnInternalError) {
    const std::string good = MessageFileWith({{85, "Birthday."}});
    // Covers an empty file, a single byte and one byte less than the block. All three can be
    // opened, so the index failure is reported and nothing is appended.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{1023}}) {
        writeFile(good.substr(0, size));
        EXPECT_EQ(read(85, false), "") << size << " bytes";
        expectOneBox(IndexFailure, "Internal Error");
        EXPECT_FALSE(loaded());
    }
    // The load is tried again once a good file is in place.
    writeFile(good);
    EXPECT_EQ(read(85, true), "Birthday.");
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(MessageFileTest, IndexWithoutMessageNamesTheAttributeIndex) {
    writeFile(MessageFileWith({{85, "Birthday."}}));
    // Entry 17 lies between used numbers, while 0 and 170 check that neither a low nor a high
    // index is taken for a missing one by its value.
    for (const int k : {17, 0, 170}) {
        EXPECT_EQ(read(k, false), "Invalid attribute index = " + std::to_string(k));
        expectOneBox(InternalFailure, "Internal Error");
    }
}

// 0xFFFF means "no message" whatever length the entry gives, even where
// the file has bytes at that offset.
TEST_F(MessageFileTest, OffsetFFFFIsNoMessageWhateverItsLength) {
    // The ten bytes occupy 65535 to 65544 of a 65552-byte file, so a lookup that took 0xFFFF for
    // an offset would find text there.
    writeFile(MessageFileBytes({{85, 0xFFFF, 10, "Ten bytes."}}, 0x10000 + 16));
    EXPECT_EQ(read(85, false), "Invalid attribute index = 85");
    expectOneBox(InternalFailure, "Internal Error");
}

TEST_F(MessageFileTest, IndexWithoutMessageDoesNotOpenTheFile) {
    writeFile(MessageFileWith({{85, "Birthday."}}));
    read(85, true);
    // The index is held from the lookup above. If the file were opened before the entry is
    // checked, the open failure would be reported instead.
    removeFile();
    EXPECT_EQ(read(17, false), "Invalid attribute index = 17");
    expectOneBox(InternalFailure, "Internal Error");
}

TEST_F(MessageFileTest, EntriesThatReachNothingGiveAnEmptyMessage) {
    const size_t size = 1100;
    // 0xFFFE is the largest offset that still counts as a message. All three entries succeed
    // without an alert, since reaching no bytes is not an error.
    writeFile(MessageFileBytes({{0, 1024, 0, "unseen"},   // Length 0
                                {1, 1100, 50, ""},        // Offset at the end
                                {2, 0xFFFE, 0xFFFF, ""}}, // Offset far beyond it
                               size));
    for (const int k : {0, 1, 2}) {
        EXPECT_EQ(read(k, true), "") << k;
    }
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(MessageFileTest, LengthPastTheEndIsCutAtTheEndOfTheFile) {
    const std::string text = "Cut at the end of the file.";
    // The entry claims 65535 bytes from 1024 on, but only 27 are left in the file, so those 27 are
    // the message.
    writeFile(MessageFileBytes({{85, 1024, 0xFFFF, text}}, 1024 + text.size()));
    EXPECT_EQ(read(85, true), text);
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(MessageFileTest, MessageLongerThanTheRoomIsCutToIt) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    // A second text follows directly, so bytes read beyond the first message would show up in the
    // result.
    writeFile(MessageFileWith({{85, text}, {0, "after"}}));
    std::string dest = Heading;
    ASSERT_TRUE(ReadMessage(access(), StatesFor(85), dest, 200));
    // The 200 bytes of room apply to the appended text alone; the heading comes on top of them.
    EXPECT_EQ(dest, Heading + text.substr(0, 200));
    EXPECT_EQ(dest.c_str()[dest.size()], '\0');
    // No room at all is still a success with nothing appended, and room for exactly 300 bytes
    // delivers the whole text.
    EXPECT_EQ(read(85, true, 0), "");
    EXPECT_EQ(read(85, true, 300), text);
}

TEST_F(MessageFileTest, CutNeverEndsInsideACharacter) {
    const std::string text = "ab\xE2\x82\xAC"    // €, 3 bytes
                             "\xF0\x9F\x98\x80"; // an emoji, 4 bytes
    writeFile(MessageFileWith({{85, text}}));
    struct Case {
        uint16_t room;
        std::string expected;
    };
    // The euro sign takes bytes 2 to 4 and the emoji bytes 5 to 8. Room 4 would split the first,
    // so the cut goes back to 2; room 8 would split the second, so it goes back to 5.
    const Case cases[] = {
        {2, "ab"}, {3, "ab"}, {4, "ab"}, {5, "ab\xE2\x82\xAC"}, {8, "ab\xE2\x82\xAC"}, {9, text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(85, true, c.room), c.expected) << "room " << c.room;
    }
}

TEST_F(MessageFileTest, CutAtTheEndOfTheFileNeverEndsInsideACharacter) {
    const std::string text = "caf\xC3\xA9";
    // The file ends after the first of the two bytes of the last letter. The length of 100 is cut
    // to 4 by the end of the file, and the lone lead byte is dropped as well.
    writeFile(MessageFileBytes({{85, 1024, 100, text}}, 1024 + text.size() - 1));
    EXPECT_EQ(read(85, true), "caf");
}

TEST_F(MessageFileTest, WholeMessageIsDeliveredAsStored) {
    // The text ends in an unfinished character, but nothing is cut here, so the tail must stay.
    // Only a shortened message may lose bytes at its end.
    const std::string text = "odd end \xE2\x82";
    writeFile(MessageFileWith({{85, text}}));
    EXPECT_EQ(read(85, true), text);
}

TEST_F(MessageFileTest, OverlappingEntriesShareTheStoredBytes) {
    const std::string text = "0123456789abcdefghij";
    // The second entry starts inside the first and runs past the end of the file.
    writeFile(MessageFileBytes({{85, 1024, 20, text}, {0, 1030, 20, ""}}, 1044));
    EXPECT_EQ(read(85, true), text);
    const std::string inside = read(0, true);
    // From 1030 to the end at 1044 there are 14 bytes, although the entry claims 20. The first of
    // them is left out below because it is decoded from the entry's own offset and not from a
    // stored neighbour.
    ASSERT_EQ(inside.size(), 14u);
    // Each byte after the first is decoded against the stored byte before it,
    // so from there on it reads the first entry's text.
    EXPECT_EQ(inside.substr(1), text.substr(7));
}

TEST_F(MessageFileTest, MessageMayLieInsideTheIndexBlock) {
    MessageIndex placedIndex;
    placedIndex[85] = {8, 16};
    IndexBlock block = EncodeIndex(placedIndex);
    ScrambleIndexBlock(block);
    writeFile(std::string(block.begin(), block.end()));
    // Takes the 16 scrambled index bytes from 8 to 23 and decodes them as a message at offset 8.
    // That is not the same as descrambling the index, so the expected text cannot be read off the
    // entries.
    std::string expected(block.begin() + 8, block.begin() + 24);
    DescrambleMessage(expected, 8);
    EXPECT_EQ(read(85, true), expected);
}

TEST_F(MessageFileTest, AllZeroIndexIsReadWithoutFault) {
    writeFile(std::string(IndexBlockSize, '\0'));
    // Descrambled, byte 0 is the seed and byte i is i mod 256: entry 0 points
    // at 0x100 + IndexSeed with the Length 0x0302, past the end of the file.
    const std::string message = read(0, true);
    // The entry's length of 770 exceeds the at most 768 bytes left, so the end of the file decides
    // the size.
    ASSERT_EQ(message.size(), IndexBlockSize - (0x100 + IndexSeed));
    EXPECT_EQ(static_cast<uint8_t>(message[0]), IndexSeed);
    // Each later zero is decoded against a stored zero before it and stays zero.
    EXPECT_EQ(message.substr(1), std::string(message.size() - 1, '\0'));
    for (int k = 0; k < 256; ++k) {
        if (StatesOfIndex(static_cast<AttributeIndex>(k))) {
            // Past entry 0, the low byte of each offset is 4k mod 256 and so cannot be 0xFF. No
            // entry reads as "no message", and each lookup must succeed.
            EXPECT_LE(read(k, true).size(), IndexBlockSize) << k;
        }
    }
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(MessageFileTest, RandomBytesNeverReadOutsideTheFileOrTheRoom) {
    // A fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 generator(2024);
    std::uniform_int_distribution<int> byte(0, 255);
    // The first size holds nothing but the index, the second leaves many offsets beyond the end,
    // and the third exceeds the largest 16-bit offset, so there the offset always lies inside the
    // file.
    for (const size_t size : {size_t{1024}, size_t{1500}, size_t{70000}}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(byte(generator));
        }
        writeFile(bytes);
        // Without this the index of the previous size would still be held, and the new file's
        // entries would go untested.
        index.forget();
        for (int k = 0; k < 256; ++k) {
            if (!StatesOfIndex(static_cast<AttributeIndex>(k))) {
                continue;
            }
            const uint16_t room = 100;
            std::string dest;
            const bool ok = ReadMessage(access(), StatesFor(k), dest, room);
            ASSERT_TRUE(loaded());
            const MessageIndexEntry entry = (*index.held())[k];
            if (entry.Offset == NoMessage) {
                EXPECT_FALSE(ok);
                EXPECT_EQ(dest, "Invalid attribute index = " + std::to_string(k));
                expectOneBox(InternalFailure, "Internal Error");
                continue;
            }
            EXPECT_TRUE(ok);
            // The comparison comes first because the unsigned subtraction would wrap to a huge
            // number for an offset beyond the end.
            const size_t available = entry.Offset < size ? size - entry.Offset : 0;
            const size_t most = std::min<size_t>({entry.Length, available, room});
            EXPECT_LE(dest.size(), most) << k;
            EXPECT_GE(dest.size() + 3, most) << k; // at most a cut character is dropped
        }
    }
}

TEST_F(MessageFileTest, IndexIsLoadedOnceAndTheFileOpenedForEveryLookup) {
    writeFile(MessageFileWith({{85, "First."}}));
    EXPECT_EQ(read(85, true), "First.");

    // A new file is read with the index loaded first: its bytes at the old
    // offset are what the lookup finds.
    writeFile(MessageFileBytes({{85, 2000, 3, "New"}, {0, 1024, 6, "Later."}}, 2003));
    EXPECT_EQ(read(85, true), "Later.");

    removeFile();
    EXPECT_EQ(read(85, false), OpenFailure.toStdString());
    expectOneBox(OpenFailure, "File Open Error");
    EXPECT_TRUE(loaded());

    writeFile(MessageFileWith({{85, "Back."}}));
    // The held length is still 6, but the file ends after the 5 bytes of "Back.", so the lookup is
    // cut there.
    EXPECT_EQ(read(85, true), "Back.");
}

// Bytes handed out from memory in place of the disk go through the same
// lookups: the same messages, cuts and failures, one opening of the access's
// path for the index and one for every message.
TEST_F(MessageFileTest, OpenerInPlaceOfTheDiskGivesTheSameLookups) {
    // The first text has 13 bytes and ends at 1037, where the second begins. The second claims 300
    // bytes but has 9, and entry 170 points far beyond the 1046 bytes.
    const std::string bytes = MessageFileBytes(
        {{0, 1024, 13, "Zoë ☺ 𝄞"}, {85, 1037, 300, "Past end."}, {170, 5000, 4, ""}}, 1046);
    writeFile(bytes);
    const std::vector<int> lookups = {0, 85, 170, 17, 0};
    std::vector<std::string> fromDisk;
    for (const int k : lookups) {
        // With 6 bytes of room, "Zoë " fills 5 and the next character needs 3, so it is dropped.
        // The error text for 17 is longer than 6 bytes and still arrives whole.
        fromDisk.push_back(read(k, k != 17, 6));
    }
    // A cut before a character, a cut in a message past the end, nothing
    // beyond the end and an index without a message.
    EXPECT_EQ(fromDisk, (std::vector<std::string>{"Zoë ", "Past e", "",
                                                  "Invalid attribute index = 17", "Zoë "}));
    const std::vector<RecordingAlerts::Event> diskAlerts = alerts.events();
    alerts.clear();
    // With the file gone, a lookup below that went to the disk would fail.
    removeFile();

    // A cache of its own, as the fixture's already holds the index and would hide whether it can
    // be loaded through the opener.
    MessageIndexCache memoryIndex;
    std::vector<std::filesystem::path> opened;
    const MessageFileAccess memory{memoryIndex, "Wavelon.dat", alerts, &owner,
                                   [&](const std::filesystem::path& path) {
                                       opened.push_back(path);
                                       // Each call gives a new buffer positioned at the start, so
                                       // one lookup's reading position cannot affect the next.
                                       return std::make_shared<std::stringbuf>(bytes, std::ios::in);
                                   }};
    for (size_t i = 0; i < lookups.size(); ++i) {
        std::string dest = Heading;
        EXPECT_EQ(ReadMessage(memory, StatesFor(lookups[i]), dest, 6), lookups[i] != 17);
        EXPECT_EQ(dest.substr(std::string_view(Heading).size()), fromDisk[i]) << "lookup " << i;
    }
    ASSERT_EQ(alerts.events().size(), diskAlerts.size());
    for (size_t i = 0; i < diskAlerts.size(); ++i) {
        EXPECT_EQ(alerts.events()[i].kind, diskAlerts[i].kind);
        EXPECT_EQ(alerts.events()[i].text, diskAlerts[i].text);
        EXPECT_EQ(alerts.events()[i].caption, diskAlerts[i].caption);
    }
    // The index, then every lookup but the one without a message.
    EXPECT_EQ(opened, std::vector<std::filesystem::path>(5, "Wavelon.dat"));
    ASSERT_TRUE(loaded());
    ASSERT_NE(memoryIndex.held(), nullptr);
    for (size_t k = 0; k < index.held()->size(); ++k) {
        EXPECT_EQ((*memoryIndex.held())[k].Offset, (*index.held())[k].Offset) << "entry " << k;
        EXPECT_EQ((*memoryIndex.held())[k].Length, (*index.held())[k].Length) << "entry " << k;
    }
}

TEST(ReportErrorTest, BeepsThenShowsTheBoxOwnedByTheGivenWindow) {
    RecordingAlerts alerts;
    QWidget owner;
    // Calls the reporting function directly, without a lookup, to pin the order and the owner by
    // themselves.
    ReportError(alerts, &owner, "Text", "Caption");
    ASSERT_EQ(alerts.events().size(), 2u);
    EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
    EXPECT_EQ(alerts.events()[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(alerts.events()[1].kind, RecordingAlerts::Kind::Box);
    EXPECT_EQ(alerts.events()[1].owner, &owner);
    EXPECT_EQ(alerts.events()[1].text, "Text");
    EXPECT_EQ(alerts.events()[1].caption, "Caption");
    EXPECT_EQ(alerts.events()[1].icon, AlertIcon::Exclamation);
}

// The program's lookups use the application's index and the file in the
// working directory.
TEST(MessageFileOfTest, ReadsWavelonDatFromTheWorkingDirectory) {
    test::TempFolder folder;
    FixedClock clock(Date{1992, 5, 5});
    RecordingAlerts alerts;
    test::RecordingHelpEngine help;
    Application app(Services{clock, alerts, help, folder.file("Wavelon.ini"),
                             folder.file("wavelon"), [] { return false; }});

    // The working directory belongs to the whole process, so it is put back right after the lookup
    // and before any check can end the test. That also happens before the temporary folder is
    // destroyed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    folder.write("Wavelon.dat", MessageFileWith({{85, "Birthday."}}));
    std::string dest;
    const bool ok = ReadMessage(MessageFileOf(app), StatesFor(85), dest, 100);
    QDir::setCurrent(previous);

    EXPECT_TRUE(ok);
    EXPECT_EQ(dest, "Birthday.");
    ASSERT_NE(app.messageIndex().held(), nullptr);
    // The application's own cache was filled by the lookup; the only message lies directly behind
    // the index.
    EXPECT_EQ((*app.messageIndex().held())[85].Offset, IndexBlockSize);
    EXPECT_EQ(MessageFileOf(app).path, std::filesystem::path("Wavelon.dat"));
}

} // namespace
} // namespace wavelon

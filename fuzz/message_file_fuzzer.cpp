// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the message file: loading its index and reading the message of
// every combination of states never reads beyond what the index, the file and
// the room allow, and a message read into less room is the start of the same
// message read whole. The file is read from memory through the same lookups
// the program makes on the disk.
#include "fuzz_support.h"
#include "interp/message_file.h"
#include "model/message_codec.h"
#include "model/utf8.h"
#include "platform/alerts.h"

#include <algorithm>
#include <memory>
#include <streambuf>
#include <string>

namespace {

using namespace wavelon;
using fuzz::Require;

class CountingAlerts final : public Alerts {
public:
    void beep(AlertIcon) override { ++beeps; }
    void messageBox(QWidget*, const QString&, const QString& caption, AlertIcon) override {
        ++boxes;
        lastCaption = caption;
    }
    int beeps = 0;
    int boxes = 0;
    QString lastCaption;
};

// Bytes in memory read as a file: reads, the size from the end and seeks to
// any position within.
class BytesBuffer final : public std::streambuf {
public:
    explicit BytesBuffer(std::string_view bytes) {
        // The get area is only ever read from.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                     std::ios_base::openmode) override {
        const off_type size = egptr() - eback();
        const off_type base = from == std::ios_base::beg   ? 0
                              : from == std::ios_base::cur ? gptr() - eback()
                                                           : size;
        const off_type target = base + offset;
        if (target < 0 || target > size) {
            return pos_type(off_type(-1));
        }
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

constexpr std::string_view Prefix = "So far. ";
constexpr uint16_t WholeRoom = 0xFFFF;

// Looks a message up after the prefix in `dest`, which keeps its memory from
// one lookup to the next, and returns what the lookup appended.
std::string_view Read(const MessageFileAccess& file, const CycleStateSet& states, uint16_t room,
                      std::string& dest, bool& delivered) {
    dest = Prefix;
    delivered = ReadMessage(file, states, dest, room);
    Require(dest.starts_with(Prefix), "a lookup only appends");
    return std::string_view(dest).substr(Prefix.size());
}

CycleStateSet StatesOf(int combination) {
    CycleStateSet states{};
    for (CycleState& state : states) {
        state = static_cast<CycleState>(combination % 3);
        combination /= 3;
    }
    return states;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::BytesOf(data, size);
    MessageIndexCache index;
    CountingAlerts alerts;
    // One buffer for every lookup, back at the start for each.
    const auto buffer = std::make_shared<BytesBuffer>(bytes);
    const MessageFileAccess file{index, MessageFileName, alerts, nullptr,
                                 [buffer](const std::filesystem::path&) {
                                     buffer->pubseekpos(0);
                                     return buffer;
                                 }};

    std::string dest(Prefix);
    const bool loaded = LoadMessageIndex(file, dest);
    Require(loaded == (size >= IndexBlockSize), "the index loads when the file holds one");
    Require((index.held() != nullptr) == loaded, "the index counts as loaded only when it was");
    Require(dest == Prefix, "loading the index appends nothing");
    Require(alerts.boxes == (loaded ? 0 : 1), "a short index is reported once");
    if (!loaded) {
        Require(alerts.lastCaption == QStringLiteral("Internal Error"), "with its caption");
        return 0;
    }

    static std::string wholeBuffer;
    static std::string cutBuffer;
    for (int combination = 0; combination < 81; ++combination) {
        const CycleStateSet states = StatesOf(combination);
        const AttributeIndex k = AttributeIndexOf(states);
        const MessageIndexEntry entry = (*index.held())[k];
        const int boxesBefore = alerts.boxes;

        bool delivered = false;
        const std::string_view whole = Read(file, states, WholeRoom, wholeBuffer, delivered);
        if (entry.Offset == NoMessage) {
            Require(!delivered, "an index without a message fails");
            Require(whole == "Invalid attribute index = " + std::to_string(k),
                    "and appends the index");
            Require(alerts.boxes == boxesBefore + 1, "and is reported");
            continue;
        }
        Require(delivered, "an existing file delivers every message the index holds");
        Require(alerts.boxes == boxesBefore, "a delivered message is not reported");
        const size_t inFile = size > entry.Offset ? size - entry.Offset : 0;
        const size_t stored = std::min<size_t>(entry.Length, inFile);
        Require(whole.size() <= stored, "no more than the index and the file hold");
        if (stored == entry.Length) {
            Require(whole.size() == entry.Length, "a message in the file comes whole");
        }

        const auto room = static_cast<uint16_t>((k * 37 + size) % 400);
        const std::string_view cut = Read(file, states, room, cutBuffer, delivered);
        Require(delivered, "a message read into less room is delivered");
        Require(cut.size() <= room, "no more than the room");
        Require(whole.starts_with(cut), "a message cut by the room is the start of the whole");
        // A well-formed text is cut on its last whole character that fits.
        if (cut.size() < whole.size() && stored == entry.Length && IsValidUtf8(whole)) {
            Require(IsValidUtf8(cut), "a text cut by the room is still well-formed");
            Require(cut.size() + 4 > room, "and keeps every character that fits");
        }
    }
    return 0;
}

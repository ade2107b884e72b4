// Any bytes as the message file: loading its index and reading the message of
// every combination of states never reads beyond what the index, the file and
// the room allow, and a message read into less room is the start of the same
// message read whole.
#include "fuzz_support.h"
#include "interp/message_codec.h"
#include "interp/message_file.h"
#include "model/utf8.h"
#include "platform/alerts.h"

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

constexpr std::string_view Prefix = "So far. ";
constexpr uint16_t WholeRoom = 0xFFFF;

std::string Read(const MessageFileAccess& file, const CycleStateSet& states, uint16_t room,
                 bool& delivered) {
    std::string dest(Prefix);
    delivered = ReadMessage(file, states, dest, room);
    Require(dest.starts_with(Prefix), "a lookup only appends");
    return dest.substr(Prefix.size());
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
    const QString path = fuzz::WriteScratchFile("Wavelon.dat", bytes);

    MessageIndex index{};
    bool indexLoaded = false;
    CountingAlerts alerts;
    const MessageFileAccess file{index, indexLoaded, path.toStdString(), alerts};

    std::string dest(Prefix);
    const bool loaded = LoadMessageIndex(file, dest);
    Require(loaded == (size >= IndexBlockSize), "the index loads when the file holds one");
    Require(indexLoaded == loaded, "the index counts as loaded only when it was");
    Require(dest == Prefix, "loading the index appends nothing");
    Require(alerts.boxes == (loaded ? 0 : 1), "a short index is reported once");
    if (!loaded) {
        Require(alerts.lastCaption == QStringLiteral("Internal Error"), "with its caption");
        return 0;
    }

    for (int combination = 0; combination < 81; ++combination) {
        const CycleStateSet states = StatesOf(combination);
        const AttributeIndex k = AttributeIndexOf(states);
        const MessageIndexEntry entry = index[k];
        const int boxesBefore = alerts.boxes;

        bool delivered = false;
        const std::string whole = Read(file, states, WholeRoom, delivered);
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
        const std::string cut = Read(file, states, room, delivered);
        Require(delivered, "a message read into less room is delivered");
        Require(cut.size() <= room, "no more than the room");
        Require(whole.starts_with(cut), "a message cut by the room is the start of the whole");
        // A well-formed text is cut on its last whole character that fits.
        if (stored == entry.Length && ValidUtf8(whole) == whole) {
            Require(ValidUtf8(cut) == cut, "a text cut by the room is still well-formed");
            Require(cut.size() == whole.size() || cut.size() + 4 > room,
                    "and keeps every character that fits");
        }
    }
    return 0;
}

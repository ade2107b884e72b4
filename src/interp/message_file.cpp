// SPDX-License-Identifier: GPL-3.0-or-later
#include "interp/message_file.h"

#include "model/chart_view_state.h"
#include "model/message_codec.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"

#include <QFile>
#include <algorithm>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace wavelon {
namespace {

// Reads one scrambled message from the message file and appends it, descrambled, to the caller's
// string. ReadMessage turns the cycle states into a slot of the index, takes the message's offset
// and length from there, then opens the file again for the text itself. ReadMessage and
// LoadMessageIndex both reach the index through the caller's cache, with ReadIndex as the loader,
// and each opening goes through the opener in MessageFileAccess. The output string also carries
// some failure texts, so its content counts as a message only when the call returns true.
constexpr char InvalidIndexText[] = "Invalid attribute index = ";

void Report(const MessageFileAccess& file, std::string_view text, std::string_view caption) {
    ReportError(file.alerts, file.owner, MessageText(text), MessageText(caption));
}

// Opens the message file for reading. Reports a failure and appends its text
// to `dest`.
std::shared_ptr<std::streambuf> OpenMessageFile(const MessageFileAccess& file, std::string& dest) {
    if (std::shared_ptr<std::streambuf> in = file.open(file.path)) {
        return in;
    }
    dest += MessageFileOpenFailureText;
    Report(file, MessageFileOpenFailureText, FileOpenErrorCaption);
    return nullptr;
}

// Reads up to `bytes.size()` bytes and returns how many came.
size_t ReadSome(std::streambuf& in, std::span<char> bytes) {
    return static_cast<size_t>(in.sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

// The whole index, read and descrambled; none after reporting why not.
std::optional<MessageIndex> ReadIndex(const MessageFileAccess& file, std::string& dest) {
    std::shared_ptr<std::streambuf> in = OpenMessageFile(file, dest);
    if (!in) {
        return std::nullopt;
    }
    IndexBlock block{};
    const size_t got = ReadSome(*in, block);
    // Let go of before the error box below, so that this lookup does not hold the file while the
    // box is up.
    in.reset();
    if (got < block.size()) {
        Report(file, IndexReadFailureText, InternalErrorCaption);
        return std::nullopt;
    }
    DescrambleIndexBlock(block);
    return DecodeIndex(block);
}

} // namespace

std::shared_ptr<std::streambuf> OpenRegularFile(const std::filesystem::path& path) {
    // With an error code the check answers false instead of throwing, so an unreachable path ends
    // as a null result too.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    auto in = std::make_shared<std::filebuf>();
    // Binary, because the index holds byte offsets and lengths that newline translation would
    // shift.
    if (in->open(path, std::ios::in | std::ios::binary) == nullptr) {
        return nullptr;
    }
    return in;
}

std::filesystem::path LocateMessageFile(const QString& programPath) {
    const std::filesystem::path program = QFile::encodeName(programPath).toStdString();
    const std::filesystem::path folder = program.parent_path();
    // In order of preference; the bare name is resolved against the working directory.
    std::vector<std::filesystem::path> candidates = {MessageFileName, folder / MessageFileName};
#ifdef WAVELON_MESSAGES_FROM_BINDIR
    candidates.push_back((folder / WAVELON_MESSAGES_FROM_BINDIR).lexically_normal());
#endif
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored)) {
            return candidate;
        }
    }
    return {};
}

MessageFileAccess MessageFileOf(AppContext& app) {
    // The opener is left out and so stays OpenRegularFile.
    return {app.messageIndex(), MessageFileName, app.alerts(), app.ownerWindow()};
}

void ReportError(Alerts& alerts, QWidget* owner, const QString& text, const QString& caption) {
    alerts.beep(AlertIcon::Exclamation);
    alerts.messageBox(owner, text, caption, AlertIcon::Exclamation);
}

bool LoadMessageIndex(const MessageFileAccess& file, std::string& dest) {
    return file.index.get([&] { return ReadIndex(file, dest); }) != nullptr;
}

bool ReadMessage(const MessageFileAccess& file, const CycleStateSet& states, std::string& dest,
                 uint16_t room) {
    const AttributeIndex k = AttributeIndexOf(states);
    const MessageIndex* index = file.index.get([&] { return ReadIndex(file, dest); });
    if (index == nullptr) {
        return false;
    }
    const MessageIndexEntry entry = (*index)[k];
    // Tested before the offset is used as a file position. The slot number goes only into `dest`;
    // the box shows the general text.
    if (entry.Offset == NoMessage) {
        dest += InvalidIndexText + std::to_string(k);
        Report(file, InternalErrorText, InternalErrorCaption);
        return false;
    }

    const std::shared_ptr<std::streambuf> in = OpenMessageFile(file, dest);
    if (!in) {
        return false;
    }
    const std::streamoff size = in->pubseekoff(0, std::ios::end, std::ios::in);
    if (size < 0) {
        return false;
    }
    // An offset at or beyond the end of the file leaves nothing to read.
    const int64_t available = std::max<int64_t>(0, size - entry.Offset);
    // The smallest of three limits: with length 900, 400 bytes left in the file and room for 4000,
    // 400 are read.
    const auto wanted =
        static_cast<size_t>(std::min<int64_t>({entry.Length, available, int64_t{room}}));
    size_t got = 0;
    const size_t start = dest.size();
    // Grown first so that the bytes are read straight into place behind the text already there.
    dest.resize(start + wanted);
    if (wanted > 0) {
        // The size query left the position at the end of the file. If the seek fails, `dest` gets
        // its old length back.
        if (in->pubseekpos(entry.Offset, std::ios::in) != std::streampos(entry.Offset)) {
            dest.resize(start);
            return false;
        }
        got = ReadSome(*in, std::span(dest).subspan(start, wanted));
    }
    const std::span<char> message = std::span(dest).subspan(start, got);
    // Must come before the cut below, which looks for character boundaries in the plain text.
    // `message` points into `dest`, so `dest` must not be resized until the cut is worked out.
    DescrambleMessage(message, entry.Offset);
    // A message cut short by the room or the end of the file ends on a whole
    // character; one read whole is delivered as stored.
    const size_t kept = got < entry.Length
                            ? WholeUtf8Length(std::string_view(message.data(), message.size()))
                            : got;
    // Drops both the bytes that never came and a split last character: if 400 of 900 bytes came
    // and the last one only begins a character, 399 stay.
    dest.resize(start + kept);
    return true;
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"
#include "model/message_index_cache.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

class QWidget;

namespace wavelon {

class Alerts;
class AppContext;

// The message file is looked for by this plain name in the working directory.
inline constexpr char MessageFileName[] = "Wavelon.dat";

// Opens the file at a path for one lookup, positioned at its start; none when
// it cannot be opened. A file is closed when the lookup lets it go; bytes that
// are already in memory can be handed out again without a copy.
using MessageFileOpener =
    std::function<std::shared_ptr<std::streambuf>(const std::filesystem::path&)>;

// The regular file at `path`, read as bytes; a folder or a missing file does
// not count as one.
std::shared_ptr<std::streambuf> OpenRegularFile(const std::filesystem::path& path);

// Everything a lookup touches: the index its caller keeps, the file, and
// where failures are reported.
struct MessageFileAccess {
    MessageIndexCache& index;
    std::filesystem::path path;
    Alerts& alerts;
    QWidget* owner = nullptr; // the window that owns the error boxes
    // How `path` is opened: from the disk, unless the bytes are already in
    // memory.
    MessageFileOpener open = OpenRegularFile;
};

// Where the command line finds its message file: in the working directory,
// as the window does; else beside the program; else in the data folder,
// found from the program's folder as the user guide is. Empty when there is
// none.
std::filesystem::path LocateMessageFile(const QString& programPath);

// The application's index, "Wavelon.dat" in the working directory, and boxes
// owned by the main window.
MessageFileAccess MessageFileOf(AppContext& app);

// Appends to `dest` the message for the day with these cycle states, at most
// `room` bytes of it and never half a character. On failure the user has been
// told, false is returned and an error text may have been appended instead.
bool ReadMessage(const MessageFileAccess& file, const CycleStateSet& states, std::string& dest,
                 uint16_t room);

// Reads and descrambles the whole index unless it is held already; on an
// open failure the error text is appended to `dest`.
bool LoadMessageIndex(const MessageFileAccess& file, std::string& dest);

// The warning beep, then a box with the exclamation icon owned by `owner`.
void ReportError(Alerts& alerts, QWidget* owner, const QString& text, const QString& caption);

} // namespace wavelon

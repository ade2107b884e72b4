// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_choices.h"

#include "platform/font_set_fingerprint.h"
#include "platform/safe_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <array>
#include <mutex>

namespace wavelon {

namespace {

// Carries font search results from one run to the next in a text file, all through one store
// behind one mutex. The first lookup or new choice after a path is named reads the file, and the
// whole of it is refused if its header, fingerprint or any line does not fit. New choices go into
// the table at once and mark it unwritten; a queued call or WriteKeptFontChoices then rewrites the
// complete file. KeepFontChoicesIn has to come first, as without a path nothing is read and the
// fingerprint stays empty, which turns keeping off.
constexpr QByteArrayView Header = "Wavelon font choices 1";

// The numbers of one line, after the face and the base font; the family
// ends it. A line of fewer fields, from before the family was kept, makes
// the file one to search past and write again.
constexpr qsizetype NumberCount = 17;
// Face and base font, 17 numbers, then the family: 20 fields, so number i is field 2 + i and the
// family is field 19.
constexpr qsizetype FieldCount = 2 + NumberCount + 1;

// Percent encoding turns tabs and line breaks inside names into plain characters, so the tab
// between fields and the newline between lines stay unambiguous. The order of the numbers must
// match both the limits and the indexes in ReadLine; changing it needs a new header, or old files
// would be read wrongly.
QByteArray LineOf(const FontRequestKey& key, const FontChoice& choice) {
    const LogFont& r = key.request;
    const TextMetrics& m = choice.metrics;
    const std::array<int64_t, NumberCount> numbers = {r.lfHeight,
                                                      r.lfWidth,
                                                      r.lfWeight,
                                                      r.lfItalic ? 1 : 0,
                                                      r.lfUnderline ? 1 : 0,
                                                      r.lfPitchAndFamily,
                                                      key.dpiX,
                                                      key.dpiY,
                                                      choice.pixelSize,
                                                      choice.stretch,
                                                      m.tmHeight,
                                                      m.tmAscent,
                                                      m.tmDescent,
                                                      m.tmInternalLeading,
                                                      m.tmExternalLeading,
                                                      m.tmAveCharWidth,
                                                      m.tmMaxCharWidth};
    QByteArray line = QByteArray::fromStdString(r.lfFaceName).toPercentEncoding() + '\t' +
                      key.baseFontKey.toUtf8().toPercentEncoding();
    for (const int64_t number : numbers) {
        line += '\t' + QByteArray::number(number);
    }
    return line + '\t' + choice.family.toUtf8().toPercentEncoding();
}

// Empty, non-numeric and overflowing fields fail in toInt; the range check then refuses numbers
// that parse but make no sense. Both bounds are allowed values.
std::optional<int32_t> NumberIn(const QByteArray& field, int32_t lowest, int32_t highest) {
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Adds to the table only after every field has passed, so a bad line leaves it untouched. One
// false result makes ParseFontChoices drop the whole table, and the fonts are searched for again.
bool ReadLine(const QByteArray& line, FontChoiceTable& choices) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != FieldCount) {
        return false;
    }
    // Only the first number, the requested height, may be negative. The bound of 255 lets the
    // pitch and family byte be narrowed below without loss, and the lower bound of 1 keeps zero
    // out of the resolutions, the pixel size and the stretch.
    constexpr int32_t Large = 1 << 20;
    // The limits of each number, in the order LineOf writes them.
    constexpr std::array<std::pair<int32_t, int32_t>, NumberCount> limits = {{{-Large, Large},
                                                                              {0, Large},
                                                                              {0, 1000},
                                                                              {0, 1},
                                                                              {0, 1},
                                                                              {0, 255},
                                                                              {1, Large},
                                                                              {1, Large},
                                                                              {1, Large},
                                                                              {1, 4000},
                                                                              {0, Large},
                                                                              {0, Large},
                                                                              {0, Large},
                                                                              {0, Large},
                                                                              {0, Large},
                                                                              {0, Large},
                                                                              {0, Large}}};
    std::array<int32_t, NumberCount> n{};
    for (qsizetype i = 0; i < NumberCount; ++i) {
        const auto [lowest, highest] = limits[static_cast<size_t>(i)];
        const std::optional<int32_t> value = NumberIn(fields[2 + i], lowest, highest);
        if (!value) {
            return false;
        }
        n[static_cast<size_t>(i)] = *value;
    }
    FontRequestKey key;
    key.request.lfFaceName = QByteArray::fromPercentEncoding(fields[0]).toStdString();
    key.baseFontKey = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1]));
    key.request.lfHeight = n[0];
    key.request.lfWidth = n[1];
    key.request.lfWeight = n[2];
    key.request.lfItalic = n[3] != 0;
    key.request.lfUnderline = n[4] != 0;
    key.request.lfPitchAndFamily = static_cast<uint8_t>(n[5]);
    key.dpiX = n[6];
    key.dpiY = n[7];
    // The first eight numbers belong to the key, the rest to the choice: n[8], the pixel size,
    // comes from fields[10], and n[16], the largest character width, from fields[18].
    FontChoice choice{n[8], n[9], TextMetrics{n[10], n[11], n[12], n[13], n[14], n[15], n[16]},
                      QString::fromUtf8(QByteArray::fromPercentEncoding(fields.last()))};
    choices.insert(key, choice);
    return true;
}

// The run's choices and the file they are kept in.
struct Store {
    std::mutex mutex;
    QString path;
    bool read = false;
    QByteArray fingerprint; // empty: nothing is kept
    FontChoiceTable choices;
    bool unwritten = false;
    bool writeAsked = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// With the store's mutex held.
void ReadIfNotYet(Store& store) {
    if (store.read || store.path.isEmpty()) {
        return;
    }
    // Set before anything can fail, so a missing or unreadable file is tried once and not again at
    // every lookup. KeepFontChoicesIn clears it for a new path.
    store.read = true;
    store.fingerprint = FontSetFingerprint();
    if (store.fingerprint.isEmpty()) {
        return;
    }
    QFile file(store.path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // A file many times what a run ever keeps is not ours.
    constexpr qint64 LargestFile = 1 << 20;
    // One byte more than the limit is asked for, which tells a file of exactly 1048576 bytes,
    // still accepted, from a longer one without reading the rest.
    const QByteArray text = file.read(LargestFile + 1);
    if (text.size() > LargestFile) {
        // Nothing is taken from the oversized file, but it is marked for replacement; the next
        // write puts the current choices in its place.
        store.unwritten = true;
        return;
    }
    if (std::optional<FontChoiceTable> kept = ParseFontChoices(text, store.fingerprint)) {
        store.choices = std::move(*kept);
    } else {
        store.unwritten = true; // stale or damaged: written again whole
    }
}

// With the store's mutex held.
void WriteIfUnwritten(Store& store) {
    // Cleared even when there is nothing to write, so that the next new choice can queue a call
    // again.
    store.writeAsked = false;
    if (!store.unwritten || store.fingerprint.isEmpty()) {
        return;
    }
    // Cleared before the write and not set again if that fails: another attempt waits for the next
    // new choice, which writes the full table.
    store.unwritten = false;
    // A cache: when it cannot be written, the next run searches again.
    QDir().mkpath(QFileInfo(store.path).absolutePath());
    WriteFileSafely(store.path, FontChoicesText(store.choices, store.fingerprint));
}

} // namespace

QByteArray FontChoicesText(const FontChoiceTable& choices, QByteArrayView fingerprint) {
    QByteArray text = Header.toByteArray() + '\n' + fingerprint.toByteArray() + '\n';
    QList<QByteArray> lines;
    lines.reserve(choices.size());
    for (auto entry = choices.constBegin(); entry != choices.constEnd(); ++entry) {
        lines << LineOf(entry.key(), entry.value());
    }
    // The same choices always make the same file.
    std::sort(lines.begin(), lines.end());
    for (const QByteArray& line : lines) {
        text += line + '\n';
    }
    return text;
}

std::optional<FontChoiceTable> ParseFontChoices(QByteArrayView text,
                                                const QByteArray& fingerprint) {
    if (!text.endsWith('\n')) {
        return std::nullopt; // cut short
    }
    // The last newline is taken off first, since split would otherwise give an empty line at the
    // end, which ReadLine refuses. A header and a fingerprint alone give two lines and a valid,
    // empty table.
    const QList<QByteArray> lines = text.toByteArray().chopped(1).split('\n');
    if (lines.size() < 2 || lines[0] != Header || lines[1] != fingerprint) {
        return std::nullopt;
    }
    FontChoiceTable choices;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!ReadLine(lines[i], choices)) {
            return std::nullopt;
        }
    }
    return choices;
}

// Only notes the path; reading waits for the first request. Choices held for an earlier path are
// dropped, so call WriteKeptFontChoices before switching if they should reach their file.
void KeepFontChoicesIn(const QString& path) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.path = path;
    store.read = false;
    store.choices.clear();
    store.unwritten = false;
}

std::optional<FontChoice> KeptFontChoice(const FontRequestKey& key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    ReadIfNotYet(store);
    if (const auto found = store.choices.constFind(key); found != store.choices.constEnd()) {
        return *found;
    }
    return std::nullopt;
}

void KeepFontChoice(const FontRequestKey& key, const FontChoice& choice) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    ReadIfNotYet(store);
    // An empty fingerprint means the choices could not be checked against the fonts of a later
    // run, so none are stored.
    if (store.fingerprint.isEmpty()) {
        return;
    }
    store.choices.insert(key, choice);
    store.unwritten = true;
    // A paint or a job makes several choices: one write for them all.
    if (!store.writeAsked && QCoreApplication::instance() != nullptr) {
        store.writeAsked = true;
        // Queued because the store's mutex is held here and WriteKeptFontChoices locks it too: a
        // direct call would deadlock. Without an application object nothing is queued, and the
        // choice waits for an explicit write or a later choice.
        QMetaObject::invokeMethod(QCoreApplication::instance(), WriteKeptFontChoices,
                                  Qt::QueuedConnection);
    }
}

void WriteKeptFontChoices() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    WriteIfUnwritten(store);
}

} // namespace wavelon

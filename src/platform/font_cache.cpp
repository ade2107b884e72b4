// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_cache.h"

#include <QCoreApplication>
#include <utility>

namespace wavelon {

// Keeps one shared font for each request key: FindOrMatchFont looks the key up and runs the
// caller's match only on a miss. TableMutex guards the table, while each font guards its own
// remembered widths, so measuring a text does not hold up lookups. Fonts go out as shared
// pointers, so one still held by a caller outlives ForgetMatchedFonts.
size_t qHash(const FontRequestKey& key, size_t seed) {
    const LogFont& r = key.request;
    return qHashMulti(
        seed, r.lfHeight, r.lfWidth, r.lfWeight, r.lfItalic, r.lfUnderline, r.lfPitchAndFamily,
        QByteArrayView(r.lfFaceName.data(), static_cast<qsizetype>(r.lfFaceName.size())),
        key.baseFontKey, key.dpiX, key.dpiY);
}

namespace {

// Labels repeat; running text seldom does. Past this many texts a font
// starts its list again rather than grow without end.
constexpr qsizetype MaxRememberedTexts = 4096;

using FontTable = QHash<FontRequestKey, std::shared_ptr<const CachedFont>>;

std::mutex TableMutex;
FontTable* Table = nullptr;

} // namespace

void ForgetMatchedFonts() {
    const std::lock_guard lock(TableMutex);
    delete std::exchange(Table, nullptr);
}

int CachedFont::advanceOf(const QString& text, const std::function<int()>& measure) const {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = advances_.constFind(text); found != advances_.constEnd()) {
            return *found;
        }
    }
    // Measured outside the lock, so a slow measurement blocks nobody. Two threads may both measure
    // a new text; the later insert then replaces the earlier.
    const int advance = measure();
    const std::lock_guard lock(mutex_);
    if (advances_.size() >= MaxRememberedTexts) {
        advances_.clear();
    }
    advances_.insert(text, advance);
    return advance;
}

std::shared_ptr<const CachedFont> FindOrMatchFont(const FontRequestKey& key,
                                                  const std::function<MatchedFont()>& match) {
    // Held while match() runs, so threads asking for one key match it once. The mutex is not
    // recursive: match() must not come back here or call ForgetMatchedFonts.
    const std::lock_guard lock(TableMutex);
    if (Table == nullptr) {
        Table = new FontTable;
        static const bool forgottenAtTheEnd = [] {
            qAddPostRoutine(ForgetMatchedFonts);
            return true;
        }();
        Q_UNUSED(forgottenAtTheEnd);
    }
    if (const auto found = Table->constFind(key); found != Table->constEnd()) {
        return *found;
    }
    return *Table->insert(key, std::make_shared<const CachedFont>(match()));
}

} // namespace wavelon

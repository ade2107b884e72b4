// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

namespace wavelon {

// A font made to measure, with the metrics it really has.
struct MatchedFont {
    QFont font;
    TextMetrics metrics;
};

// One matched font and the widths of the texts measured in it so far: a
// chart draws the same weekday names and day numbers paint after paint.
class CachedFont {
public:
    explicit CachedFont(MatchedFont matched) : matched_(std::move(matched)) {}

    const QFont& font() const { return matched_.font; }
    const TextMetrics& metrics() const { return matched_.metrics; }
    // The advance of `text` in this font on a device of the font's
    // resolution, measured the first time it is asked for.
    int advanceOf(const QString& text, const std::function<int()>& measure) const;

private:
    MatchedFont matched_;
    mutable std::mutex mutex_;
    mutable QHash<QString, int> advances_;
};

// What decides a match: the request, the font it starts from and the
// device's resolution.
struct FontRequestKey {
    LogFont request;
    QString baseFontKey;
    int dpiX = 0;
    int dpiY = 0;
    friend bool operator==(const FontRequestKey&, const FontRequestKey&) = default;
};
size_t qHash(const FontRequestKey& key, size_t seed = 0);

// Matching measures a font at several sizes and stretches; each request is
// matched once for the whole run and shared by every canvas and paint.
// Entries go when the application does, as fonts must.
std::shared_ptr<const CachedFont> FindOrMatchFont(const FontRequestKey& key,
                                                  const std::function<MatchedFont()>& match);

// Forgets every match, as a new run starts without them.
void ForgetMatchedFonts();

} // namespace wavelon

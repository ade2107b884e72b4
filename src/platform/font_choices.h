// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "platform/font_cache.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

namespace wavelon {

// What a font search chose: enough to make the same font again without
// searching, and the metrics it measured in it.
struct FontChoice {
    int pixelSize = 0;
    int stretch = 0;
    TextMetrics metrics;
    QString family{}; // the family asked for; a named face is made again in it
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

using FontChoiceTable = QHash<FontRequestKey, FontChoice>;

// The file's text: a header, the fingerprint of the fonts the choices were
// made among, and one line for each request.
QByteArray FontChoicesText(const FontChoiceTable& choices, QByteArrayView fingerprint);
// The choices a text holds, or nothing when it is damaged or its
// fingerprint is not `fingerprint`: then every choice is made again.
std::optional<FontChoiceTable> ParseFontChoices(QByteArrayView text, const QByteArray& fingerprint);

// Searching for a font measures it at several sizes and stretches, which
// costs a start-up more than drawing with it; so the choices are kept from
// one run to the next in a file of their own in the user's cache folder,
// valid while the installed fonts and their configuration stay as they were
// (FontSetFingerprint). Until a file is named, nothing is kept between runs.
// The file is read when first asked; new choices are written soon after
// they are made (once control returns to the event loop), whole or not at
// all.
void KeepFontChoicesIn(const QString& path);
std::optional<FontChoice> KeptFontChoice(const FontRequestKey& key);
void KeepFontChoice(const FontRequestKey& key, const FontChoice& choice);
// Writes the choices not yet written now, rather than from the event loop.
void WriteKeptFontChoices();

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>

namespace wavelon {

// The sans-serif faces the program's package depends on, best first.
// Which face the system matches for "Helvetica" or "sans-serif" depends on
// what else is installed, and some of those faces have an ascent taller than
// their em, so the chart's face is chosen here, not by the font matcher.
inline constexpr std::array<std::u16string_view, 2> ShippedSansSerifFaces = {u"Liberation Sans",
                                                                             u"DejaVu Sans"};

// A family as the font database names it, without the foundry it adds in
// brackets where several foundries make one family: "Nimbus Sans [urw]".
QString WithoutFoundry(const QString& family);

// The first of `wanted` that is in `installed`, or an empty string.
QString FirstInstalledFace(std::span<const std::u16string_view> wanted,
                           const QStringList& installed);

// The face of every sans-serif font asked for by family alone; empty when
// none of the shipped faces is installed, so the system chooses.
QString SansSerifFace();

} // namespace wavelon

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>

namespace wavelon {

// The sans-serif faces the program is shipped with, best first: the chart
// and its pages are laid out for Helvetica's measures, which Liberation Sans
// shares. Which face the system would match for "Helvetica" depends on what
// else is installed, and some of those faces have an ascent taller than
// their em, so the choice is made here, not left to the font matcher.
inline constexpr std::array<std::u16string_view, 2> ShippedSansSerifFaces = {u"Liberation Sans",
                                                                             u"DejaVu Sans"};

// The first of `wanted` that is in `installed`, or an empty string.
QString FirstInstalledFace(std::span<const std::u16string_view> wanted,
                           const QStringList& installed);

// The face of every sans-serif font asked for by family alone; empty when
// none of the shipped faces is installed, so the system chooses.
QString SansSerifFace();

// The face to use for a face asked for by name: Helvetica and its stand-ins
// become the shipped sans-serif face, any other name is kept.
QString InstalledFace(std::string_view requested);

} // namespace wavelon

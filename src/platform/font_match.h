// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "platform/font_cache.h"
#include "platform/font_choices.h"

#include <QFont>
#include <memory>

class QPaintDevice;

namespace wavelon {

// The font a request starts from, before its pixel size and stretch are
// chosen: the face it names, or the family's face, at the weight asked for.
QFont BaseFont(const LogFont& request, const QFont& systemFont);

// Searches the installed face for the pixel size whose cell height and the
// stretch whose average character width come as close as they can to the
// request, measuring the face on `device`.
// A named face is asked for by the installed family it is found in.
MatchedFont SearchFont(const LogFont& request, const QFont& systemFont, QPaintDevice* device);

// What a search chose, to make the same font again without searching.
FontChoice ChoiceOf(const MatchedFont& font);
MatchedFont RemadeFont(const LogFont& request, const QFont& systemFont, const FontChoice& choice);

// The font for `request` on `device`, matched once for the run: made from
// the choice an earlier run kept where there is one, otherwise searched for
// and its choice kept.
std::shared_ptr<const CachedFont> MatchedFontFor(const LogFont& request, const QFont& systemFont,
                                                 QPaintDevice* device);

} // namespace wavelon

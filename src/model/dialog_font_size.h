// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wavelon {

// The size of the system font that the dialog templates were laid out
// beside: what Qt gives when the desktop names no font.
inline constexpr double DefaultSystemPointSize = 9;

// The point size a template's font takes beside a system font of
// `systemPoints`: the template's own size, grown in proportion when the user
// has chosen a larger system font, so that dialogs grow with it, as their
// dialog units do with their font. A smaller system font keeps the size the
// template names. A system font of unknown size (0 or less) changes nothing.
double DialogPointSize(double templatePoints, double systemPoints);

} // namespace wavelon

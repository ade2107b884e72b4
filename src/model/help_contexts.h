// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace wavelon {

// The help file's topics, by the context number each part of the program
// asks for. The help file names its sections after them ("context-100").
inline constexpr uint32_t NoDialogHelpContext = 10; // no dialog open: the contents
inline constexpr uint32_t PeopleHelpContext = 100;
inline constexpr uint32_t ViewHelpContext = 200;
inline constexpr uint32_t InterpretationHelpContext = 300;
inline constexpr uint32_t PrintHelpContext = 400;
inline constexpr uint32_t PrintingHelpContext = 500;
inline constexpr uint32_t HelpOnHelpContext = 600; // the Help button's own: help on using help
inline constexpr uint32_t LegendHelpContext = 700;

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/display_names.h"

#include <string>

namespace wavelon {

struct MessageFileAccess;

// The heading of a day's interpretation: "Tuesday 5 May 1992" and a blank
// line, in the language of `names`.
std::string InterpretationHeading(DayNumber day, const DisplayNames& names = EnglishNames());

// The window's whole text for `day`: the heading and the day's message.
// False when the message could not be read; the failure has been reported.
bool InterpretationText(const MessageFileAccess& file, DayNumber day, DayNumber birthDay,
                        std::string& text, const DisplayNames& names = EnglishNames());

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/display_names.h"
#include "model/people.h"

#include <string>

namespace wavelon {

// The selected day and the states of the cycles the chart shows, as a screen
// reader says them: "Tuesday 15 December 2026: Physical positive, Emotional
// critical, Intellectual negative, Intuitional positive". `cycles` is 3 or 4
// (with the Intuitional cycle). Empty for a person without a birth day
// (BirthDay < 0).
std::string SelectedDayText(DayNumber selectedDay, const PersonRecord& person, int cycles,
                            const DisplayNames& names = EnglishNames());

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace wavelon {

class Clock;

// Checks a date as typed, each value taken as unsigned so that a negative
// number fails. A year below 100 is completed to the current century, and the
// completed year is handed back through `year` whatever the answer.
bool ValidDate(uint32_t& year, uint32_t month, uint32_t day, const Clock& clock);

} // namespace wavelon

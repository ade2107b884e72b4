// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// "2026-12-20": the ISO 8601 calendar date of a day.
std::string IsoDate(DayNumber day);

// Why a typed ISO date was refused.
enum class IsoDateError {
    None,
    Form,  // not YYYY-MM-DD
    Year,  // outside 1800..2800
    Month, // outside 1..12
    Day,   // not a day of that month
};

struct IsoDateReading {
    std::optional<DayNumber> day;
    IsoDateError error = IsoDateError::None;
};

// Reads exactly YYYY-MM-DD and accepts the dates a user may enter anywhere
// in the program: 1 January 1800 to 31 December 2800. No year is completed.
IsoDateReading ReadIsoDate(std::string_view text);

} // namespace wavelon

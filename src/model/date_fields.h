// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wavelon {

class Clock;

// A date field's number: within its first 8 characters, blanks and then
// decimal digits up to the end. Nothing for anything else: an empty text, a
// sign, a letter or a blank after the digits.
std::optional<int32_t> ReadDateField(std::string_view text);

// The day three date fields name, or nothing when they name no date from
// 1800 to 2800. A day or month that is no number reads as 0; a year that is
// no number is refused rather than read as 0, which would be the first
// year of the century. A year below 100 lies in the current century.
// The texts of the three date fields as typed.
struct DateFieldTexts {
    std::string_view year;
    std::string_view month;
    std::string_view day;
};

std::optional<DayNumber> DayFromDateFields(const DateFieldTexts& fields, const Clock& clock);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/iso_date.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace wavelon {
namespace {

// Writes a day as an ISO 8601 date and reads one back. ReadIsoDate checks the form first, then
// year, month and day in that order, and reports the first check that fails. NumberOf relies on
// IsDigits having passed the same characters.
bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

uint32_t NumberOf(std::string_view digits) {
    uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

std::string IsoDate(DayNumber day) {
    const Date date = DateOf(day);
    std::array<char, 16> text{};
    // The zero padding keeps the fixed width that ReadIsoDate expects: 5 May 1992 gives
    // "1992-05-05".
    const int length = std::snprintf(text.data(), text.size(), "%04u-%02u-%02u",
                                     unsigned{date.year}, unsigned{date.month}, unsigned{date.day});
    return std::string(text.data(), static_cast<size_t>(length));
}

IsoDateReading ReadIsoDate(std::string_view text) {
    // The length is tested first, so the fixed positions after it lie within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text.substr(0, 4)) ||
        !IsDigits(text.substr(5, 2)) || !IsDigits(text.substr(8, 2))) {
        return {std::nullopt, IsoDateError::Form};
    }
    const uint32_t year = NumberOf(text.substr(0, 4));
    const uint32_t month = NumberOf(text.substr(5, 2));
    const uint32_t day = NumberOf(text.substr(8, 2));
    if (year < FirstEnterableYear || year > LastEnterableYear) {
        return {std::nullopt, IsoDateError::Year};
    }
    if (month < 1 || month > 12) {
        return {std::nullopt, IsoDateError::Month};
    }
    // Reached only with a month from 1 to 12. "2026-02-30" passes the year and month checks and is
    // refused here.
    if (!DayOfMonth(year, month, day)) {
        return {std::nullopt, IsoDateError::Day};
    }
    return {DayNumberOf(static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                        static_cast<uint16_t>(day)),
            IsoDateError::None};
}

} // namespace wavelon

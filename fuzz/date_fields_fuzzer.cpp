// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts typed into the three date fields, on any day: a field reads as the
// standard library reads the digits after the blanks of its first eight
// characters, and the fields name a day exactly when they name a real date
// from 1800 to 2800, which is then the day given.
#include "fuzz_support.h"
#include "model/clock.h"
#include "model/date_fields.h"
#include "support/fixed_clock.h"

#include <charconv>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace {

using namespace wavelon;
using fuzz::Require;

// The number a field holds: blanks, then digits up to the end of its first
// eight characters; nothing otherwise.
std::optional<int32_t> ExpectedFieldNumber(std::string_view text) {
    text = text.substr(0, 8);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt; // from_chars would take a minus
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole ? std::optional<int32_t>(value) : std::nullopt;
}

// As ValidDate decides: a year above 2800 fails before a short year is
// completed, so a clock in the year 2800 completes "4" to 2804.
bool NamesADate(int32_t typedYear, int32_t year, int32_t month, int32_t day) {
    if (typedYear < 0 || typedYear > 2800 || year < 1800 || month < 1 || month > 12 || day < 1 ||
        day > 31) {
        return false;
    }
    const Date date{static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                    static_cast<uint16_t>(day)};
    return DateOf(DayNumberOf(date.year, date.month, date.day)) == date;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const Date today{input.ConsumeIntegralInRange<uint16_t>(1800, 2800),
                     input.ConsumeIntegralInRange<uint16_t>(1, 12),
                     input.ConsumeIntegralInRange<uint16_t>(1, 28)};
    const std::string dayField = input.ConsumeRandomLengthString(16);
    const std::string monthField = input.ConsumeRandomLengthString(16);
    const std::string yearField = input.ConsumeRemainingBytesAsString();

    const std::optional<int32_t> dayRead = ReadDateField(dayField);
    const std::optional<int32_t> monthRead = ReadDateField(monthField);
    const std::optional<int32_t> yearRead = ReadDateField(yearField);
    Require(dayRead == ExpectedFieldNumber(dayField),
            "a field reads as the digits after the blanks of its first eight characters");
    Require(monthRead == ExpectedFieldNumber(monthField),
            "a field reads as the digits after the blanks of its first eight characters");
    Require(yearRead == ExpectedFieldNumber(yearField),
            "a field reads as the digits after the blanks of its first eight characters");
    const int32_t day = dayRead.value_or(0);
    const int32_t month = monthRead.value_or(0);
    // A year that is no number names no date at all.
    const int32_t typedYear = yearRead.value_or(-1);

    // A short year lies in the century of today.
    const int32_t year =
        typedYear >= 0 && typedYear < 100 ? typedYear + today.year / 100 * 100 : typedYear;
    const FixedClock clock(today);
    const std::optional<DayNumber> goTo =
        DayFromDateFields({.year = yearField, .month = monthField, .day = dayField}, clock);
    Require(goTo.has_value() == NamesADate(typedYear, year, month, day),
            "the fields name a day exactly when they name a real date from 1800 to 2800");
    if (goTo) {
        Require(*goTo >= FirstEnterableDay, "never a day before 1800");
        const Date named{static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                         static_cast<uint16_t>(day)};
        Require(DateOf(*goTo) == named, "the day is the date the fields name");
    }
    return 0;
}

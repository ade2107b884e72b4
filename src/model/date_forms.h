// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/display_names.h"

#include <string>
#include <string_view>

namespace wavelon {

// Dates as a person reads them, written by patterns in Qt's notation
// (QLocale::dateFormat): d dd ddd dddd for the day and its names, M MM MMM
// MMMM for the month, yy yyyy for the year, '...' for literal text and ''
// for an apostrophe; anything else is copied. The names come from `names`.
std::string FormatDate(DayNumber day, std::string_view pattern, const DisplayNames& names);

// The day as the interface writes it in full ("Tuesday 5 May 1992") and in
// short ("1992-05-05").
std::string LongDate(DayNumber day, const DisplayNames& names);
std::string ShortDate(DayNumber day, const DisplayNames& names);

// A pattern with two-digit years written in four: a birth year in two digits
// names two centuries.
std::string WithFullYears(std::string_view pattern);

// A pattern with the day's short name where it has the whole one.
std::string WithShortDayNames(std::string_view pattern);

// A pattern without its year and the text that joins the year to the rest.
std::string WithoutYear(std::string_view pattern);

// The pattern up to its day of the month, with the point that makes it an
// ordinal ("dddd, d. MMMM yyyy" -> "dddd, d."): the first of a range
// whose month and year follow once, after its last day.
std::string UpToDayOfMonth(std::string_view pattern);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

namespace wavelon {

// Where "today" comes from. The program reads the system date; tests fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

// Today as a day number.
inline DayNumber TodayOf(const Clock& clock) {
    const Date today = clock.today();
    return DayNumberOf(today.year, today.month, today.day);
}

} // namespace wavelon

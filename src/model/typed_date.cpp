// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/typed_date.h"

#include "model/calendar.h"
#include "model/clock.h"

namespace wavelon {

bool ValidDate(uint32_t& year, uint32_t month, uint32_t day, const Clock& clock) {
    // The upper bound holds before a short year is completed: a clock in the
    // year 2800 completes 4 to 2804.
    if (year > LastEnterableYear) {
        return false;
    }
    if (year < 100) {
        year += (clock.today().year / 100u) * 100u;
    }
    if (year < FirstEnterableYear) {
        return false;
    }
    if (month < 1 || month > 12) {
        return false;
    }
    return DayOfMonth(year, month, day);
}

} // namespace wavelon

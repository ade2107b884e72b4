// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/clock.h"
#include "model/critical_days_ical.h"

namespace wavelon {

// Today's local date from the system.
class SystemClock final : public Clock {
public:
    Date today() const override;
};

// The moment now in UTC, for the time stamp of a calendar.
UtcTime UtcNow();

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/clock.h"

namespace wavelon {

// A clock that always answers the same date.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date today) : today_(today) {}
    Date today() const override { return today_; }
    void set(Date today) { today_ = today; }

private:
    Date today_;
};

} // namespace wavelon

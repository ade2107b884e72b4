#pragma once

#include "model/clock.h"

namespace wavelon {

// Today's local date from the system.
class SystemClock final : public Clock {
public:
    Date Today() const override;
};

} // namespace wavelon

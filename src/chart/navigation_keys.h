// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/navigation.h"

#include <optional>

namespace wavelon {

// The scroll code a Qt key (QKeyEvent::key()) moves the chart by: the cursor
// block moves through time. Nothing for any other key.
std::optional<ScrollCode> ScrollCodeOfQtKey(int qtKey);

} // namespace wavelon

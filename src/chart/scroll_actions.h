// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/navigation.h"

#include <optional>

namespace wavelon {

// The scroll code of a QAbstractSlider action, or nothing for an action no
// scroll code stands for. A SliderMove is the thumb being dragged while it is
// held, and its release otherwise.
std::optional<ScrollCode> ScrollCodeOfSliderAction(int action, bool thumbHeld);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dialog_font_size.h"

#include <algorithm>

namespace wavelon {

// Scales in proportion but never shrinks: 9 points beside 12 become 12, beside 6 stay 9.
double DialogPointSize(double templatePoints, double systemPoints) {
    return templatePoints * std::max(1.0, systemPoints / DefaultSystemPointSize);
}

} // namespace wavelon

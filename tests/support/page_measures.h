// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_measures.h"

#include <cstdint>

namespace wavelon::test {

// A printer's printable area and its resolutions, the measures page layout
// works from.
constexpr PrinterMeasures Page(int32_t horzRes, int32_t vertRes, int32_t logPixelsX,
                               int32_t logPixelsY) {
    PrinterMeasures measures;
    measures.HorzRes = horzRes;
    measures.VertRes = vertRes;
    measures.LogPixelsX = logPixelsX;
    measures.LogPixelsY = logPixelsY;
    return measures;
}

} // namespace wavelon::test

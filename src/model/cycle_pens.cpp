// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycle_pens.h"

namespace wavelon {

namespace {

// Chooses how the four cycles' curves are drawn and creates the canvas pens for them. Both tables
// hold cycle k at index k - 1, and that order is kept from MakeCyclePens or SecondPersonPens
// through CreateCyclePens to the handles the caller receives.
constexpr CyclePens ColourPens = {{
    {gdi::PS_SOLID, 0x000000FF}, // red
    {gdi::PS_SOLID, 0x00008F00}, // green
    {gdi::PS_SOLID, 0x0000FFFF}, // yellow
    {gdi::PS_SOLID, 0x00FF0000}, // blue
}};

constexpr CyclePens MonochromePens = {{
    {gdi::PS_SOLID, 0x00000000},
    {gdi::PS_DASH, 0x00000000},
    {gdi::PS_DOT, 0x00000000},
    {gdi::PS_DASHDOT, 0x00000000},
}};

} // namespace

CyclePens MakeCyclePens(bool colour) {
    return colour ? ColourPens : MonochromePens;
}

CyclePens SecondPersonPens(bool colour) {
    constexpr ColorRef MonochromeGrey = 0x00808080;
    CyclePens pens = MakeCyclePens(colour);
    for (CyclePen& pen : pens) {
        if (!colour) {
            pen.colour = MonochromeGrey;
            continue;
        }
        ColorRef lighter = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const ColorRef part = (pen.colour >> shift) & 0xFF;
            // Rounds the mean of the part and 255 up: 0x00 becomes 0x80, 0x8F becomes 0xC7 and
            // 0xFF stays 0xFF, so the result fits its byte and cannot carry into the next colour.
            lighter |= ((part + 0xFF + 1) / 2) << shift;
        }
        pen.colour = lighter;
    }
    return pens;
}

std::array<CanvasObject, CycleCount> CreateCyclePens(Canvas& canvas, const CyclePens& pens) {
    std::array<CanvasObject, CycleCount> created{};
    for (size_t k = 0; k < pens.size(); ++k) {
        created[k] = canvas.CreatePen(pens[k].style, CyclePenWidth, pens[k].colour);
    }
    return created;
}

} // namespace wavelon

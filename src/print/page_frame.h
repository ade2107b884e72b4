// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/page_layout.h"
#include "model/page_margins.h"
#include "model/printer_measures.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wavelon {

inline constexpr char FooterText[] = "Wavelon V1.1";
inline constexpr char PageFontFace[] = "Helvetica";
inline constexpr ColorRef White = 0x00FFFFFF;
inline constexpr ColorRef Black = 0x00000000;

// What every page of a job shares: the printer, the margins kept on it,
// what is printed and the title (UTF-8).
struct PageSetup {
    PrinterMeasures measures;
    PageMargins margins;
    PageChoice choice;
    std::string title;
};

// A LOGFONT of the page's Helvetica.
LogFont PageFont(FontSize size);

// The frame, the title box and the footer of a page.
void DrawPageFrame(Canvas& canvas, const PrinterMeasures& measures, const PageMargins& margins,
                   PageChoice choice, int16_t pageNumber, std::string_view title);

} // namespace wavelon

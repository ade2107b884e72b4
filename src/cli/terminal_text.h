// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// `text` (UTF-8) as it may go to a terminal: the control characters a
// terminal would act on (escape sequences, the bell, C1 controls) left out,
// the line breaks and tabs kept, a carriage return alone made a line break.
std::string TerminalText(std::string_view text);

} // namespace wavelon

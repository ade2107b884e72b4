// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wavelon {

// For timing the program from outside: when the environment variable
// WAVELON_FIRST_FRAME is set, the first finished chart frame writes
// "first-frame <nanoseconds since the epoch>" to standard output and the
// program ends a moment later. Without the variable nothing happens.
void NoteChartFrameFinished();

} // namespace wavelon

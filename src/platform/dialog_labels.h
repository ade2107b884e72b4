// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QString>
#include <cstddef>

namespace wavelon {

// What a screen reader calls the control at `index` of `layout`, as a
// sighted user reads it off the dialog: the static text just left of the
// control or just above it, the nearer one if both, or else the title of
// the innermost group box around it; without its mnemonic mark. Empty for
// controls that carry their own caption (buttons, check boxes, radio
// buttons), for texts and frames, and where nothing names the control.
QString LabelOfControl(const DialogTemplate& layout, std::size_t index);

} // namespace wavelon

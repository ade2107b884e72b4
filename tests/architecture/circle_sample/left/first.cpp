// SPDX-License-Identifier: GPL-3.0-or-later
#include "left/first.h"

#include "right/second.h"

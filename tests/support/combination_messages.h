// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"

#include <string>

namespace wavelon::test {

// The message a test message file holds for a combination of states: "Text"
// and its attribute index, so that a shown text names the day's combination.
std::string CombinationMessage(AttributeIndex index);

// A whole message file, built as wavelon-dat builds one, with the message
// above for every combination.
std::string MessageFileNamingEachCombination();

} // namespace wavelon::test

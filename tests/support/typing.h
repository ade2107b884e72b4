// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace wavelon::test {

// Types `text` into `target` one character (code point) at a time, as key
// presses that carry the character, so letters outside Latin-1 and outside
// the Basic Multilingual Plane arrive whole.
void TypeText(QWidget* target, const QString& text);

// Selects everything in the focused field of `target` and types `text` over
// it; an empty text clears the field.
void ReplaceText(QWidget* target, const QString& text);

} // namespace wavelon::test

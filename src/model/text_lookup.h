// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text of the interface for the translation tools, which
// collect it under `context`; the core itself keeps the English.
#define WAVELON_TEXT(context, text) text

namespace wavelon {

// The interface's texts in the user's language: given the context and the
// English text a WAVELON_TEXT marks, the text to show. The core knows only
// English; the program hands in its translations.
using TextLookup = std::string (*)(const char* context, const char* english);

// The lookup that gives the English text back.
std::string EnglishText(const char* context, const char* english);

// `format` with %1 .. %9 replaced by the arguments in order; a number
// without an argument, and any other %, stays as it stands.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

} // namespace wavelon

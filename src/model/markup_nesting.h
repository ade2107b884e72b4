// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace wavelon {

// How deeply the elements of an HTML text lie inside one another, counted
// no further than `limit` + 1: the text is read only as far as needed to
// tell. Elements that hold nothing (br, img, ...) and those written as
// "<x/>" add nothing; an end tag closes every element opened after the one
// it names, and a paragraph, list item or table cell opened next to an
// unclosed one of its kind replaces it, as HTML reads them.
size_t MarkupNesting(std::string_view html, size_t limit);

} // namespace wavelon

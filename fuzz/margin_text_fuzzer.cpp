// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed as a margin: it reads only when it is digits and points, a
// margin in range reads back from its own text to two decimals, switching
// units loses at most the last place, and reading four edited sides stops at
// the first bad one.
#include "fuzz_support.h"
#include "model/margins.h"
#include "model/settings.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using namespace wavelon;
using fuzz::Require;

// True for an empty text too, so ParseMargin is required to read that as a margin.
bool DigitsAndPoints(std::string_view text) {
    return text.find_first_not_of("0123456789.") == std::string_view::npos;
}

void CheckOneText(std::string_view text) {
    const std::optional<int32_t> margin = ParseMargin(text);
    Require(margin.has_value() == DigitsAndPoints(text), "only digits and points read");
    if (!margin) {
        return;
    }
    Require(*margin >= 0, "a margin that reads is never negative");
    // The checks below hold only for margins in range; a larger one need only parse without being
    // negative.
    if (!MarginInRange(*margin)) {
        return;
    }
    // Rounds down to a whole hundredth: 1000 leaves 238 over 254, so 762 must be read back.
    const int32_t shown = *margin - *margin % 254; // two decimals: 1/100 unit is 254
    Require(ParseMargin(MarginText(*margin)) == shown, "a margin's text reads back to 2 decimals");

    const int32_t viaCentimetres = ConvertMargin(ConvertMargin(*margin, false), true);
    // The loss may go one way only. A margin of 1000 must come back as 988 to 1000 here, and as
    // 973 to 1000 on the other round trip.
    Require(viaCentimetres <= *margin && *margin - viaCentimetres <= 12,
            "inches to centimetres and back loses at most the last place");
    const int32_t viaInches = ConvertMargin(ConvertMargin(*margin, true), false);
    Require(viaInches <= *margin && *margin - viaInches <= 27,
            "centimetres to inches and back loses at most the last place");
}

void CheckEdits(FuzzedDataProvider& input) {
    MarginEdits edits;
    MarginSet margins{};
    for (int side = 0; side < 4; ++side) {
        edits.edited[side] = input.ConsumeBool();
        edits.texts[side] = input.ConsumeRandomLengthString(24);
        // Each side starts with a different value, 1000 to 1003, so a margin stored on the wrong
        // side shows up.
        margins[side] = 1000 + side;
    }
    // ReadMarginEdits changes both in place, so the checks need copies from before the call.
    const MarginEdits before = edits;
    const MarginSet old = margins;
    bool marginsEdited = false;
    const std::optional<int> failed = ReadMarginEdits(edits, margins, marginsEdited);

    bool anyRead = false;
    for (int side = 0; side < 4; ++side) {
        const std::optional<int32_t> parsed = ParseMargin(before.texts[side]);
        const bool good = parsed && MarginInRange(*parsed);
        // Say sides 0 and 2 are edited and only 2 is bad: side 0 must be read, 1 left alone, 2
        // named as failed, and 3 untouched. With no failure reported, only the last two branches
        // apply.
        if (failed && side > *failed) {
            Require(margins[side] == old[side] && edits.edited[side] == before.edited[side],
                    "sides after the bad one are not read");
        } else if (failed && side == *failed) {
            Require(before.edited[side] && !good, "the side named is an edited bad one");
            Require(margins[side] == old[side] && edits.edited[side], "and keeps value and mark");
        } else if (before.edited[side]) {
            // Also catches a bad side that was passed over, and makes it valid to dereference
            // `parsed` on the next line.
            Require(good, "every edited side before the bad one is good");
            Require(margins[side] == *parsed && !edits.edited[side], "and is read and unmarked");
            anyRead = true;
        } else {
            Require(margins[side] == old[side], "a side not edited keeps its margin");
        }
    }
    // A side read before the failing one still counts, even though the call as a whole reports a
    // failure.
    Require(marginsEdited == anyRead, "the margins count as edited when a side was read");
}

} // namespace

// The same bytes serve twice: whole as one typed text, then split into marks and texts for the
// four sides.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckOneText(fuzz::BytesOf(data, size));
    FuzzedDataProvider input(data, size);
    CheckEdits(input);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_labels.h"

#include "platform/mnemonic.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace wavelon {
namespace {

// How far, in dialog units, a text may stand from the control it names.
constexpr int LabelReach = 8;

bool IsStaticText(ControlKind kind) {
    return kind == ControlKind::LeftText || kind == ControlKind::CentredText ||
           kind == ControlKind::RightText;
}

// Fields without a caption of their own.
bool NeedsLabel(ControlKind kind) {
    // LabelOfControl answers with an empty name for every kind not listed here, so a new kind of
    // field without its own caption has to be added.
    return kind == ControlKind::Edit || kind == ControlKind::SimpleComboBox ||
           kind == ControlKind::HorizontalScrollBar;
}

// The ranges are half open, so ones that merely touch don't overlap: 0 to 10 and 10 to 15 fail
// because 10 < 10 is false.
bool Overlap(int start1, int length1, int start2, int length2) {
    return start1 < start2 + length2 && start2 < start1 + length1;
}

// The gap between `label` and `control` when the label stands left of it or
// above it, within reach; none otherwise.
std::optional<int> GapToLabel(const DialogRect& label, const DialogRect& control) {
    std::optional<int> gap;
    // A label at x 7 with width 40 before a field at x 50 gives 50 - 47 = 3. A negative gap means
    // the label reaches past the field's left edge, and it is then refused as a left label.
    const int leftGap = control.x - (label.x + label.width);
    if (leftGap >= 0 && leftGap <= LabelReach &&
        Overlap(label.y, label.height, control.y, control.height)) {
        gap = leftGap;
    }
    const int aboveGap = control.y - (label.y + label.height);
    if (aboveGap >= 0 && aboveGap <= LabelReach &&
        Overlap(label.x, label.width, control.x, control.width)) {
        gap = std::min(gap.value_or(aboveGap), aboveGap);
    }
    return gap;
}

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const DialogRect& outer, const DialogRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

QString LabelOfControl(const DialogTemplate& layout, std::size_t index) {
    if (index >= layout.controls.size() || !NeedsLabel(layout.controls[index].kind)) {
        return {};
    }
    const DialogRect& place = layout.controls[index].rect;
    const ControlTemplate* nearest = nullptr;
    int nearestGap = std::numeric_limits<int>::max();
    const ControlTemplate* group = nullptr;
    for (const ControlTemplate& other : layout.controls) {
        // An untitled inner group box is skipped here too, so it can't hide the title of a box
        // around it.
        if (other.text.isEmpty()) {
            continue;
        }
        if (IsStaticText(other.kind)) {
            // The strict comparison keeps the earlier text in template order when two gaps are
            // equal.
            if (const auto gap = GapToLabel(other.rect, place); gap && *gap < nearestGap) {
                nearest = &other;
                nearestGap = *gap;
            }
        } else if (other.kind == ControlKind::GroupBox && Contains(other.rect, place) &&
                   (!group || Contains(group->rect, other.rect))) {
            // A box replaces the one held only if it lies within it, which narrows the choice to
            // the innermost whatever the template order. Of two boxes with the same rectangle the
            // later wins.
            group = &other;
        }
    }
    if (const ControlTemplate* label = nearest ? nearest : group) {
        return WithoutMnemonic(label->text);
    }
    return {};
}

} // namespace wavelon

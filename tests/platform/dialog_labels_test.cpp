// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_labels.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks how LabelOfControl finds a name for a control that has no caption of its own, going by
// position in the layout. It prefers the nearest text close to the left of or above the field,
// then the innermost group box around it, and otherwise gives an empty name. Each case builds a
// small layout and passes the field's index, since all these controls share the same unaddressed
// id.
ControlTemplate Control(ControlKind kind, const char* text, DialogRect rect) {
    return {UnaddressedId, kind, QString::fromUtf8(text), rect, {}};
}

// The control under test is the one that is neither a text nor a group box.
struct LabelCase {
    const char* what;
    std::vector<ControlTemplate> controls;
    const char* expected;
};

// Covers 40 to 70 across and 40 to 52 down; the texts and boxes in the cases are placed against
// these edges.
const DialogRect Field{40, 40, 30, 12};

// Distances run from edge to edge. "Title" ends at 36, 4 units from the field, and counts, but
// "Elsewhere" ends at 30, and 10 units are too far. "Near" is 2 units to the left and beats "Far",
// which ends 6 units above. Both "Outer" and "&Inner" enclose the field and the smaller one wins,
// while "Beside" starts at 100 and does not enclose it.
const LabelCase LabelCases[] = {
    {"a text just left of the field",
     {Control(ControlKind::LeftText, "&Title", {10, 42, 26, 8}),
      Control(ControlKind::Edit, "", Field)},
     "Title"},
    {"a text just above, after the field in tab order",
     {Control(ControlKind::Edit, "", Field),
      Control(ControlKind::LeftText, "Day", {40, 30, 18, 10})},
     "Day"},
    {"the nearer of a text above and one left",
     {Control(ControlKind::LeftText, "Far", {40, 26, 30, 8}),
      Control(ControlKind::RightText, "Near", {20, 40, 18, 10}),
      Control(ControlKind::Edit, "", Field)},
     "Near"},
    {"a text out of reach is not the field's",
     {Control(ControlKind::LeftText, "Elsewhere", {10, 42, 20, 8}),
      Control(ControlKind::Edit, "", Field)},
     ""},
    {"a text right of the field tells its value, not its name",
     {Control(ControlKind::LeftText, "31 days", {72, 42, 30, 8}),
      Control(ControlKind::HorizontalScrollBar, "", Field)},
     ""},
    {"the innermost group box around the field when no text labels it",
     {Control(ControlKind::GroupBox, "Outer", {0, 0, 200, 100}),
      Control(ControlKind::GroupBox, "&Inner", {30, 30, 60, 30}),
      Control(ControlKind::GroupBox, "Beside", {100, 30, 60, 30}),
      Control(ControlKind::HorizontalScrollBar, "", Field)},
     "Inner"},
    {"a text wins over the group box",
     {Control(ControlKind::GroupBox, "Group", {0, 0, 200, 100}),
      Control(ControlKind::LeftText, "Label", {40, 30, 18, 10}),
      Control(ControlKind::SimpleComboBox, "", Field)},
     "Label"},
    {"an empty text names nothing",
     {Control(ControlKind::LeftText, "", {10, 42, 26, 8}), Control(ControlKind::Edit, "", Field)},
     ""},
    {"a button carries its own caption",
     {Control(ControlKind::LeftText, "Title", {10, 42, 26, 8}),
      Control(ControlKind::PushButton, "&OK", Field)},
     ""},
};

TEST(LabelOfControl, NamesAFieldAfterTheTextASightedUserReadsForIt) {
    for (const LabelCase& c : LabelCases) {
        DialogTemplate layout;
        layout.controls = c.controls;
        const auto field =
            std::find_if(c.controls.begin(), c.controls.end(), [](const auto& control) {
                return control.kind != ControlKind::LeftText &&
                       control.kind != ControlKind::RightText &&
                       control.kind != ControlKind::GroupBox;
            });
        ASSERT_NE(field, c.controls.end()) << c.what;
        // The layout holds a copy of the same list in the same order, so a position found in the
        // case is valid there too.
        const auto index = static_cast<std::size_t>(field - c.controls.begin());
        EXPECT_EQ(LabelOfControl(layout, index).toStdString(), c.expected) << c.what;
    }
}

TEST(LabelOfControl, AnIndexPastTheEndNamesNothing) {
    DialogTemplate layout;
    // One control makes 0 the last valid index, so 5 must give an empty name without reading
    // beyond the list.
    layout.controls = {Control(ControlKind::LeftText, "Title", {10, 42, 26, 8})};
    EXPECT_TRUE(LabelOfControl(layout, 5).isEmpty());
}

} // namespace
} // namespace wavelon

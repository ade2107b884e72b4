// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/chart_view_state.h"
#include "model/people.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wavelon {

class Clock;

// The scroll bar counts days after the birth: its range covers 89 years, and
// the position stops at 80 years so that the thumb can still be dragged on.
inline constexpr int32_t ScrollRangeMax = 89 * 365;    // 32485
inline constexpr int32_t ScrollPositionMax = 80 * 365; // 29200

// The scroll codes of a horizontal scroll message. YearBack and YearForward
// are the program's own, sent only by Page Up and Page Down. Any other value
// may arrive and is no step.
enum class ScrollCode : uint16_t {
    LineUp = 0,        // SB_LINEUP
    LineDown = 1,      // SB_LINEDOWN
    PageUp = 2,        // SB_PAGEUP
    PageDown = 3,      // SB_PAGEDOWN
    ThumbPosition = 4, // SB_THUMBPOSITION
    ThumbTrack = 5,    // SB_THUMBTRACK
    Top = 6,           // SB_TOP
    Bottom = 7,        // SB_BOTTOM
    EndScroll = 8,     // SB_ENDSCROLL
    YearBack = 0xFF00,
    YearForward = 0xFF01,
};

// What the window knows and navigation needs.
struct NavigationContext {
    int16_t daysInView = 31;
    const PersonRecord* selectedPerson = nullptr; // nullptr while the people list is empty
    bool interpretationOpen = false;
};

// What the window has to do after a navigation call. All false and empty
// means nothing at all.
struct NavigationEffects {
    bool invalidateChart = false;          // ChartRect, with erase
    bool invalidateClient = false;         // the whole client area, with erase
    std::optional<int32_t> scrollPosition; // give the scroll bar this position
    bool redrawScrollBar = false;          // ...and redraw it
    bool showInterpretation = false;       // ShowInterpretation(SelectedDay)
    bool closeInterpretation = false;
    std::optional<std::string> caption; // the main window's new title
    friend bool operator==(const NavigationEffects&, const NavigationEffects&) = default;
};

// A horizontal scroll message: its code, the thumb's position for ThumbTrack,
// and where the scroll bar stands now.
struct ScrollRequest {
    ScrollCode code = ScrollCode::EndScroll;
    int32_t thumbPosition = 0;
    int32_t currentPosition = 0;
};

// The view of a new main window: today selected, a quarter of the view before it.
ChartViewState InitialViewState(const Clock& clock, int16_t daysInView);

// How many days after the selected person's birth the view begins, as the
// scroll bar shows it.
int32_t ScrollPositionOf(const ChartViewState& view, const NavigationContext& context);

// Takes the selected person into the view, keeping the day being looked at
// unless the new person was born after it.
NavigationEffects LoadPerson(ChartViewState& view, const NavigationContext& context, bool repaint);

// Puts SelectedDay a quarter of the view in from the left, but never starts
// the view before the birth.
void AlignView(ChartViewState& view, const NavigationContext& context);

// One navigation step: selects `day`, held between the birth and LatestDay.
NavigationEffects SetSelectedDay(ChartViewState& view, DayNumber day,
                                 const NavigationContext& context);

// The View dialog's "Go to": the step to `day`, with the scroll bar put where
// the view now begins. The dialog refreshes an open interpretation itself,
// once it has applied all its changes.
NavigationEffects GoToDay(ChartViewState& view, DayNumber day, const NavigationContext& context);

// The scroll bar and the navigation keys. Ignored while the people list is empty.
NavigationEffects HandleScroll(ChartViewState& view, const ScrollRequest& request,
                               const NavigationContext& context, const Clock& clock);

// A click at client coordinates (x, y) in a client area `clientHeight` high.
// Ignored while the people list is empty, and before the first paint.
NavigationEffects SelectDayAt(ChartViewState& view, int32_t x, int32_t y, bool doubleClick,
                              int32_t clientHeight, const NavigationContext& context);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/navigation.h"

#include "model/clock.h"
#include "model/saturate.h"

#include <algorithm>
#include <limits>

namespace wavelon {
namespace {

constexpr int32_t DaysInAYear = 365;

// The birth day of a person can be any 32-bit value read from the settings
// file, so day arithmetic runs in 64 bits and lands back inside DayNumber.
DayNumber DaysAfter(DayNumber day, int64_t delta) {
    return SaturatingCast<DayNumber>(int64_t{day} + delta);
}

// The same month and day in the year before or after, counting on into
// March when 29 February has no match. Days the calendar cannot name step by
// a common year instead. Within them the year stays far inside 16 bits, and
// the year before year 1 counts as a common year.
DayNumber SameDateInYear(DayNumber day, int32_t yearStep) {
    if (day < FirstDatedDay || day > LastDatedDay) {
        return DaysAfter(day, int64_t{yearStep} * DaysInAYear);
    }
    const Date date = DateOf(day);
    return DayNumberOf(static_cast<uint16_t>(date.year + yearStep), date.month, date.day);
}

// The earliest day navigation selects: the birth, or -1, before any day the
// calendar names, while the people list is empty.
DayNumber BirthOf(const NavigationContext& context) {
    return context.selectedPerson != nullptr ? context.selectedPerson->BirthDay : -1;
}

std::string CaptionFor(const PersonRecord* person) {
    std::string caption = "Wavelon";
    if (person != nullptr) {
        caption += ": " + person->Name;
    }
    return caption;
}

} // namespace

ChartViewState InitialViewState(const Clock& clock, int16_t daysInView) {
    ChartViewState view;
    view.LatestDay = DayNumberOf(2800, 12, 31);
    view.SelectedDay = TodayOf(clock);
    view.FirstDay = DaysAfter(view.SelectedDay, -(int32_t{daysInView} / 4));
    return view;
}

int32_t ScrollPositionOf(const ChartViewState& view, const NavigationContext& context) {
    const int64_t daysAfterBirth = int64_t{view.FirstDay} - BirthOf(context);
    return static_cast<int32_t>(std::clamp<int64_t>(daysAfterBirth, 0, ScrollPositionMax));
}

NavigationEffects LoadPerson(ChartViewState& view, const NavigationContext& context, bool repaint) {
    NavigationEffects effects;
    const PersonRecord* person = context.selectedPerson;
    effects.caption = CaptionFor(person);
    if (person != nullptr) {
        view.SelectedDay = std::max(view.SelectedDay, person->BirthDay);
        AlignView(view, context);
        effects.scrollPosition = ScrollPositionOf(view, context);
        effects.redrawScrollBar = true;
        effects.showInterpretation = context.interpretationOpen;
    } else {
        effects.closeInterpretation = context.interpretationOpen;
    }
    effects.invalidateClient = repaint;
    return effects;
}

void AlignView(ChartViewState& view, const NavigationContext& context) {
    view.FirstDay =
        std::max(DaysAfter(view.SelectedDay, -(int32_t{context.daysInView} / 4)), BirthOf(context));
}

NavigationEffects SetSelectedDay(ChartViewState& view, DayNumber day,
                                 const NavigationContext& context) {
    view.SelectedDay = std::max(BirthOf(context), std::min(day, view.LatestDay));
    AlignView(view, context);
    NavigationEffects effects;
    effects.showInterpretation = context.interpretationOpen;
    // A step counts as a change even when the limits kept the day where it was.
    effects.invalidateChart = true;
    return effects;
}

NavigationEffects GoToDay(ChartViewState& view, DayNumber day, const NavigationContext& context) {
    NavigationEffects effects = SetSelectedDay(view, day, context);
    effects.showInterpretation = false;
    effects.scrollPosition = ScrollPositionOf(view, context);
    effects.redrawScrollBar = true;
    return effects;
}

NavigationEffects HandleScroll(ChartViewState& view, const ScrollRequest& request,
                               const NavigationContext& context, const Clock& clock) {
    if (context.selectedPerson == nullptr) {
        return {};
    }
    bool redraw = true;
    std::optional<DayNumber> target;
    switch (request.code) {
    case ScrollCode::LineUp:
        target = DaysAfter(view.SelectedDay, -1);
        break;
    case ScrollCode::LineDown:
        target = DaysAfter(view.SelectedDay, 1);
        break;
    case ScrollCode::PageUp:
        target = DaysAfter(view.SelectedDay, -int64_t{context.daysInView});
        break;
    case ScrollCode::PageDown:
        target = DaysAfter(view.SelectedDay, context.daysInView);
        break;
    case ScrollCode::YearBack:
        target = SameDateInYear(view.SelectedDay, -1);
        break;
    case ScrollCode::YearForward:
        target = SameDateInYear(view.SelectedDay, 1);
        break;
    case ScrollCode::ThumbTrack:
        target =
            DaysAfter(view.SelectedDay, int64_t{request.thumbPosition} - request.currentPosition);
        // The bar is not redrawn under the thumb being dragged.
        redraw = false;
        break;
    case ScrollCode::Top:
        target = TodayOf(clock);
        break;
    default:
        break;
    }

    NavigationEffects effects;
    if (target) {
        effects = SetSelectedDay(view, *target, context);
    }
    // Set whatever the code was, so that releasing the thumb puts the bar
    // back where the view is.
    effects.scrollPosition = ScrollPositionOf(view, context);
    effects.redrawScrollBar = redraw;
    return effects;
}

NavigationEffects SelectDayAt(ChartViewState& view, int32_t x, int32_t y, bool doubleClick,
                              int32_t clientHeight, const NavigationContext& context) {
    NavigationEffects effects;
    if (context.selectedPerson == nullptr || view.DayWidth8 <= 0 || x < 0) {
        return effects;
    }
    // Below the toolbar and above the month row: the weekday and day rows count.
    if (y <= ToolbarHeight || y >= clientHeight - int32_t{view.MonthRowHeight}) {
        return effects;
    }
    const DayNumber day = DaysAfter(view.FirstDay, int64_t{8} * x / view.DayWidth8);
    if (day != view.SelectedDay) {
        view.SelectedDay = day;
        effects.invalidateChart = true;
        effects.showInterpretation = context.interpretationOpen;
    }
    if (doubleClick) {
        effects.showInterpretation = true;
    }
    return effects;
}

} // namespace wavelon

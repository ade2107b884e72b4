// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/scroll_actions.h"

#include <QAbstractSlider>

namespace wavelon {

// Translates the action numbers of a Qt slider into the scroll codes of the navigation model, one
// case per action. The state of the thumb matters to a slider move alone.
std::optional<ScrollCode> ScrollCodeOfSliderAction(int action, bool thumbHeld) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageDown;
    case QAbstractSlider::SliderMove:
        return thumbHeld ? ScrollCode::ThumbTrack : ScrollCode::ThumbPosition;
    case QAbstractSlider::SliderToMinimum:
        return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollCode::Bottom;
    // SliderNoAction and numbers outside Qt's enumeration end here, so callers must expect an
    // empty result.
    default:
        return std::nullopt;
    }
}

} // namespace wavelon

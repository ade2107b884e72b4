// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chart_view_state.h"
#include "model/cycle_pens.h"

class QWidget;

namespace wavelon {

// The window that shows the chart, as the legend and the dialogs that change
// the view see it.
class ChartHost {
public:
    // The window itself, to own and to place windows by.
    virtual QWidget& ownerWidget() = 0;
    virtual ChartViewState& viewState() = 0;
    virtual const CyclePens& cyclePens() const = 0;
    // Colours or line styles for the curves, from ColourDisplay.
    virtual void refreshCyclePens() = 0;
    // Selects `day` as the View dialog's "Go to" does (GoToDay), moving the
    // view and the scroll bar with it and repainting the chart.
    virtual void goToDay(DayNumber day) = 0;
    // Takes the selected person into the view, with a repaint or without.
    virtual void LoadPerson(bool repaint) = 0;
    // The chart's own area, below the toolbar and above the scroll bar.
    virtual QWidget* chartArea() const = 0;

protected:
    ~ChartHost() = default;
};

} // namespace wavelon

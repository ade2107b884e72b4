// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/view_choices.h"
#include "platform/dialog_builder.h"

#include <functional>
#include <optional>

namespace wavelon {

class AppContext;
class ChartHost;

// Shows the interpretation of `day` for the selected person.
using InterpretationRefresh = std::function<void(DayNumber day)>;

// How the chart is shown, and a date to go to: colour or black and white,
// the legend, the Intuitional cycle, the number of days in view, and a
// "Go to" date typed or taken from today. OK applies and saves only what
// changed and moves the chart; Cancel changes nothing.
class ViewDialog final : public TemplateDialog {
public:
    // `refreshInterpretation` is called on OK, while an interpretation window
    // is open, when the date or the number of cycles changed.
    ViewDialog(AppContext& app, ChartHost& owner, InterpretationRefresh refreshInterpretation);

    int16_t workingDays() const { return workingDays_; }
    bool dateGiven() const { return dateGiven_; }

    // Checks the Go-to date, applies the choices and ends with IdOk; a date
    // refused leaves the dialog open and everything as it was.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onScrollAction(int action);
    void onScrollReleased();
    void scrollPeriod(ScrollCode code, int32_t thumbPosition);
    void showPeriod();
    void onTodayClicked();
    void onDateEdited();
    // The Go-to day, or nothing after telling the user what is wrong.
    std::optional<DayNumber> readGoToDate();
    void refuseDate(const QString& text);
    ViewChoices choices() const;

    AppContext& app_;
    ChartHost& owner_;
    InterpretationRefresh refreshInterpretation_;
    int16_t workingDays_ = 31;
    bool dateGiven_ = false; // the user has touched the Go-to date
    bool busy_ = false;      // the dialog is writing into its own fields
};

// Runs the View dialog modally over the main window: IdOk or IdCancel.
int RunViewDialog(AppContext& app, ChartHost& owner, InterpretationRefresh refreshInterpretation);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/view_dialog.h"

#include "chart/chart_host.h"
#include "chart/scroll_actions.h"
#include "dialogs/date_entry.h"
#include "model/clock.h"
#include "model/date_fields.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "platform/translation.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace wavelon {
namespace {

// The controls of the "VIEW" template.
constexpr int LegendBox = 101;
constexpr int IntuitionalBox = 102;
constexpr int PeriodLabelText = 109;
constexpr int PeriodBar = 111;
constexpr int ColourButton = 113;
constexpr int MonochromeButton = 114;
constexpr int DayField = 117;
constexpr int MonthField = 118;
constexpr int YearField = 119;
constexpr int TodayBox = 125;

// The settings hold a count of cycles, and the Intuitional box picks between these two. A stored
// count other than 4 shows the box unchecked.
constexpr int16_t CyclesWithIntuitional = 4;
constexpr int16_t CyclesWithoutIntuitional = 3;

// The keys of a scroll bar with the focus, as the classic control reads
// them: left and up step back, right and down forward.
struct PeriodKey {
    int key = 0;
    ScrollCode code = ScrollCode::EndScroll;
};
constexpr std::array<PeriodKey, 8> PeriodKeys = {{
    {Qt::Key_Left, ScrollCode::LineUp},
    {Qt::Key_Up, ScrollCode::LineUp},
    {Qt::Key_Right, ScrollCode::LineDown},
    {Qt::Key_Down, ScrollCode::LineDown},
    {Qt::Key_PageUp, ScrollCode::PageUp},
    {Qt::Key_PageDown, ScrollCode::PageDown},
    {Qt::Key_Home, ScrollCode::Top},
    {Qt::Key_End, ScrollCode::Bottom},
}};

// Gives nothing for a key outside the table or with Ctrl or Alt held, and the caller then passes
// the event on. Shift makes no difference.
std::optional<ScrollCode> PeriodCodeOfKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return std::nullopt;
    }
    const auto* found = std::find_if(PeriodKeys.begin(), PeriodKeys.end(),
                                     [&event](const PeriodKey& k) { return k.key == event.key(); });
    if (found == PeriodKeys.end()) {
        return std::nullopt;
    }
    return found->code;
}

} // namespace

ViewDialog::ViewDialog(AppContext& app, ChartHost& owner,
                       InterpretationRefresh refreshInterpretation)
    : TemplateDialog(u"VIEW", &owner.ownerWidget()), app_(app), owner_(owner),
      refreshInterpretation_(std::move(refreshInterpretation)) {
    dateGiven_ = false;
    busy_ = true;
    workingDays_ = app_.settings.DaysInView;
    showPeriod();
    setChecked(IntuitionalBox, app_.settings.NumCycles == CyclesWithIntuitional);
    setChecked(LegendBox, app_.settings.DisplayLegend);
    setChecked(app_.settings.ColourDisplay ? ColourButton : MonochromeButton, true);

    QScrollBar* bar = scrollBar(PeriodBar);
    bar->setRange(FewestDaysInView, MostDaysInView);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(workingDays_);
    connect(bar, &QAbstractSlider::actionTriggered, this, &ViewDialog::onScrollAction);
    connect(bar, &QAbstractSlider::sliderReleased, this, &ViewDialog::onScrollReleased);
    // Qt's horizontal scroll bars step backward on the right arrow key.
    bar->installEventFilter(this);

    // clicked reports the user's clicks and not setChecked, so onDateEdited can uncheck the box
    // without running onTodayClicked.
    connect(checkBox(TodayBox), &QAbstractButton::clicked, this, &ViewDialog::onTodayClicked);
    for (const int field : {DayField, MonthField, YearField}) {
        // textChanged also fires when the dialog itself writes a field, which is why onDateEdited
        // looks at busy_.
        connect(edit(field), &QLineEdit::textChanged, this, &ViewDialog::onDateEdited);
    }
    busy_ = false;
}

// Qt sends actionTriggered after moving the slider position but before taking it over as the
// value, so the position set at the end here is the one the bar keeps.
void ViewDialog::onScrollAction(int action) {
    QScrollBar* bar = scrollBar(PeriodBar);
    // An action with no scroll code leaves the period alone, and the bar is put back to it below.
    if (const auto code = ScrollCodeOfSliderAction(action, bar->isSliderDown())) {
        scrollPeriod(*code, bar->sliderPosition());
    }
    // The bar shows the period, wherever the action would have put it.
    bar->setSliderPosition(workingDays_);
}

// Sees the bar's key presses before the bar does. A key that scrolls ends here with true, or the
// bar would step by its own rules as well; others go to the base class.
bool ViewDialog::eventFilter(QObject* watched, QEvent* event) {
    QScrollBar* bar = scrollBar(PeriodBar);
    if (watched != bar || event->type() != QEvent::KeyPress) {
        return TemplateDialog::eventFilter(watched, event);
    }
    const auto code = PeriodCodeOfKey(*static_cast<QKeyEvent*>(event));
    if (!code) {
        return TemplateDialog::eventFilter(watched, event);
    }
    scrollPeriod(*code, bar->sliderPosition());
    // setValue does not raise actionTriggered, so this does not come back through onScrollAction.
    bar->setValue(workingDays_);
    return true;
}

// The end of a drag is passed on as a ThumbPosition at the place of release, and the bar is then
// set to the period that results.
void ViewDialog::onScrollReleased() {
    scrollPeriod(ScrollCode::ThumbPosition, scrollBar(PeriodBar)->sliderPosition());
    scrollBar(PeriodBar)->setValue(workingDays_);
}

// Mouse, keys and release all come through here, so the number and its label change together. The
// settings stay as they are until accept.
void ViewDialog::scrollPeriod(ScrollCode code, int32_t thumbPosition) {
    workingDays_ = PeriodAfterScroll(workingDays_, code, thumbPosition);
    showPeriod();
}

void ViewDialog::showPeriod() {
    setItemText(PeriodLabelText, QString::fromUtf8(PeriodLabel(workingDays_, TranslatedCoreText)));
}

void ViewDialog::onTodayClicked() {
    // Unchecking counts as touching the date too, and leaves the fields.
    dateGiven_ = true;
    if (!isChecked(TodayBox)) {
        return;
    }
    // Writing the fields fires textChanged; without busy_, onDateEdited would at once uncheck the
    // Today box the user has just ticked.
    busy_ = true;
    const Date today = app_.clock().today();
    setItemText(YearField, QString::number(today.year));
    setItemText(MonthField, QString::number(today.month));
    setItemText(DayField, QString::number(today.day));
    busy_ = false;
}

void ViewDialog::onDateEdited() {
    if (busy_) {
        return;
    }
    // The mark stays set even if the typed text is deleted again, so OK will still read the
    // fields.
    dateGiven_ = true;
    setChecked(TodayBox, false);
}

std::optional<DayNumber> ViewDialog::readGoToDate() {
    const auto day = ReadDateEntry(*this, {.year = YearField, .month = MonthField, .day = DayField},
                                   app_.clock());
    if (!day) {
        refuseDate(MessageText(DateErrorText));
    }
    return day;
}

void ViewDialog::refuseDate(const QString& text) {
    app_.alerts().beep(AlertIcon::Hand);
    app_.alerts().messageBox(this, text, MessageText(DateErrorCaption), AlertIcon::Hand);
}

// Collects what the controls show now. The period comes from workingDays_, not from the bar, whose
// position may differ in the middle of an action.
ViewChoices ViewDialog::choices() const {
    return ViewChoices{
        isChecked(IntuitionalBox) ? CyclesWithIntuitional : CyclesWithoutIntuitional,
        isChecked(LegendBox),
        isChecked(ColourButton),
        workingDays_,
    };
}

void ViewDialog::accept() {
    std::optional<DayNumber> date;
    // Nothing is applied until the date has passed both tests.
    if (dateGiven_) {
        // An untouched date skips both tests and leaves `date` empty, so OK then applies the other
        // choices without moving the chart.
        date = readGoToDate();
        if (!date) {
            return;
        }
        const PersonRecord* person = app_.people.selectedPerson();
        // The day of birth itself passes; the day before it is refused. With no person selected
        // there is nothing to compare with.
        if (person != nullptr && *date < person->BirthDay) {
            refuseDate(QString::fromUtf8(BeforeBirthText(person->Name, TranslatedCoreText)));
            return;
        }
    }
    // The chart and the legend follow the change from its announcement.
    const uint16_t changed = app_.applyView(choices());
    if (date) {
        owner_.goToDay(*date);
    }
    const bool cyclesChanged = (changed & SaveShowIntuitional) != 0;
    // The refresh comes last because it reads the SelectedDay that goToDay may just have moved. It
    // needs a new date or cycle count, an open interpretation and a callback.
    if ((date || cyclesChanged) && !app_.currentInterpretation.isNull() && refreshInterpretation_) {
        refreshInterpretation_(owner_.viewState().SelectedDay);
    }
    TemplateDialog::accept();
}

int RunViewDialog(AppContext& app, ChartHost& owner, InterpretationRefresh refreshInterpretation) {
    ViewDialog dialog(app, owner, std::move(refreshInterpretation));
    return dialog.exec();
}

} // namespace wavelon

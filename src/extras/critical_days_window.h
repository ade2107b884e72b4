// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extras/extra_window.h"
#include "model/critical_day_rows.h"
#include "model/people.h"

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace wavelon {

inline constexpr uint32_t CriticalDaysHelpContext = 800;

// "Critical days...": the selected person's critical days in a range of
// days, saved as CSV or as an iCalendar file.
class CriticalDaysWindow final : public ExtraWindow {
public:
    CriticalDaysWindow(AppContext& app, QWidget* owner);

    // Takes the selected person and the default range from today.
    void showSelectedPerson();
    void setRange(DayRange range);
    DayRange range() const;

    const std::vector<CriticalDay>& days() const { return days_; }
    QTreeWidget* list() const { return list_; }
    QLabel* summary() const { return summary_; }
    QCheckBox* alarmBox() const { return alarm_; }
    QPushButton* csvButton() const { return saveCsv_; }
    QPushButton* calendarButton() const { return saveCalendar_; }

    // Asks where to save and saves; false when cancelled or failed.
    bool saveCsv();
    bool saveCalendar();

protected:
    // Shows the newly selected person, or closes when no one is left.
    void followPeople() override;

private:
    void refresh();

    PersonRecord person_;
    std::vector<CriticalDay> days_;
    QLabel* heading_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QCheckBox* alarm_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* saveCalendar_ = nullptr;
};

} // namespace wavelon

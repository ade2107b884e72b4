// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/critical_days_window.h"

#include "model/clock.h"
#include "model/critical_days_csv.h"
#include "model/critical_days_ical.h"
#include "model/date_forms.h"
#include "model/messages.h"
#include "platform/app_context.h"
#include "platform/file_chooser.h"
#include "platform/safe_file_write.h"
#include "platform/system_clock.h"
#include "platform/translation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace wavelon {
namespace {

// Lists one person's critical days between two dates and writes that same list to a CSV or
// iCalendar file. A change of person, range or counted cycles ends in refresh(), which recounts
// days_, fills the tree and switches the save buttons on or off. Both save methods write the days_
// left by the last refresh() instead of counting again, so the file matches the list. person_
// holds the record as showSelectedPerson() last read it, which lets followPeople() tell whether it
// has changed since.
QDate QDateOf(DayNumber day) {
    const Date date = DateOf(day);
    return QDate(date.year, date.month, date.day);
}

// The casts check nothing. The dates come from the two edits, which MakeDateEdit() limits to the
// enterable days.
DayNumber DayNumberOfQDate(const QDate& date) {
    return DayNumberOf(static_cast<uint16_t>(date.year()), static_cast<uint16_t>(date.month()),
                       static_cast<uint16_t>(date.day()));
}

QDateEdit* MakeDateEdit(QWidget* parent, const DisplayNames& names) {
    auto* edit = new QDateEdit(parent);
    // The form goes to Qt as it stands, so it has to be written in the letters QDateEdit
    // understands.
    edit->setDisplayFormat(QString::fromStdString(names.shortDateForm));
    edit->setDateRange(QDateOf(FirstEnterableDay), QDateOf(LastEnterableDay));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// Builds the window without reading a person or choosing a range. showSelectedPerson() has to run
// before the contents mean anything; OpenExtraWindow() calls it before show().
CriticalDaysWindow::CriticalDaysWindow(AppContext& app, QWidget* owner)
    : ExtraWindow(app, owner, CriticalDaysHelpContext) {
    setWindowTitle(QCoreApplication::translate("CriticalDaysWindow", "Wavelon: Critical days"));
    heading_ = new QLabel(this);
    from_ = MakeDateEdit(this, app_.names);
    to_ = MakeDateEdit(this, app_.names);
    auto* range = new QHBoxLayout;
    auto* fromLabel = new QLabel(QCoreApplication::translate("CriticalDaysWindow", "&From:"), this);
    // The ampersand in a label works as a shortcut only through a buddy: in the English text Alt+F
    // goes to from_ and Alt+T to to_.
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(QCoreApplication::translate("CriticalDaysWindow", "&To:"), this);
    toLabel->setBuddy(to_);
    range->addWidget(fromLabel);
    range->addWidget(from_);
    range->addSpacing(12);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addStretch();

    list_ = new QTreeWidget(this);
    list_->setAccessibleName(QCoreApplication::translate("CriticalDaysWindow", "Critical days"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QCoreApplication::translate("CriticalDaysWindow", "Date"),
                            QCoreApplication::translate("CriticalDaysWindow", "Day"),
                            QCoreApplication::translate("CriticalDaysWindow", "Critical cycles"),
                            QCoreApplication::translate("CriticalDaysWindow", "Cycles")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary_ = new QLabel(this);

    alarm_ = new QCheckBox(QCoreApplication::translate("CriticalDaysWindow",
                                                       "&Reminder the evening before (iCalendar)"),
                           this);
    saveCsv_ =
        new QPushButton(QCoreApplication::translate("CriticalDaysWindow", "Save as &CSV..."), this);
    saveCalendar_ = new QPushButton(
        QCoreApplication::translate("CriticalDaysWindow", "Save as &iCalendar..."), this);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole emits neither accepted() nor rejected(), so saving depends on the clicked()
    // connections below.
    buttons->addButton(saveCsv_, QDialogButtonBox::ActionRole);
    buttons->addButton(saveCalendar_, QDialogButtonBox::ActionRole);
    addHelpAndCloseButtons(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(range);
    layout->addWidget(list_, 1);
    layout->addWidget(summary_);
    layout->addWidget(alarm_);
    layout->addWidget(buttons);
    resize(520, 440);

    // Each edit refreshes on its own, so a user moving both dates can pass through a moment when
    // From is later than To. refresh() has to cope with that state.
    connect(from_, &QDateEdit::dateChanged, this, [this] { refresh(); });
    connect(to_, &QDateEdit::dateChanged, this, [this] { refresh(); });
    connect(saveCsv_, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(saveCalendar_, &QPushButton::clicked, this, [this] { saveCalendar(); });
}

void CriticalDaysWindow::showSelectedPerson() {
    const PersonRecord* person = app_.people.selectedPerson();
    // With nobody selected an empty record stands in, so the code below needs no null check.
    person_ = person ? *person : PersonRecord{};
    heading_->setText(
        QCoreApplication::translate("CriticalDaysWindow", "Critical days of %1, born %2")
            .arg(QString::fromStdString(person_.Name),
                 QString::fromStdString(ShortDate(person_.BirthDay, app_.names))));
    // Before the birth there is nothing to list.
    setRange(DefaultCriticalRange(std::max(TodayOf(app_.clock()), person_.BirthDay)));
}

// Any difference in the record, a corrected birth day as much as another selection, starts again
// with the default range. An unchanged record keeps the range the user has set and is only
// recounted.
void CriticalDaysWindow::followPeople() {
    const PersonRecord* person = app_.people.selectedPerson();
    if (person == nullptr) {
        close();
    } else if (*person != person_) {
        showSelectedPerson();
    } else {
        refresh(); // the cycles counted may have changed
    }
}

void CriticalDaysWindow::setRange(DayRange range) {
    // Without the blockers each setDate() could run refresh() by itself, the first time with the
    // new start and the old end: going from days 100..200 to 300..400 would pass through 300..200,
    // which counts as invalid.
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    from_->setDate(QDateOf(range.first));
    to_->setDate(QDateOf(range.last));
    // Called outright because the dates may be the same as before while the person is new;
    // dateChanged would not be emitted then, and the list would keep the previous person's days.
    refresh();
}

// Reads the edits, not a stored copy, so the first day may come after the last; refresh() checks
// for that.
DayRange CriticalDaysWindow::range() const {
    return DayRange{DayNumberOfQDate(from_->date()), DayNumberOfQDate(to_->date())};
}

void CriticalDaysWindow::refresh() {
    const DayRange shown = range();
    // Both are emptied before the range is checked, so a reversed range leaves no days from the
    // previous one behind.
    list_->clear();
    days_.clear();
    // A range of a single day, first equal to last, is valid.
    const bool valid = shown.first <= shown.last;
    if (valid) {
        // The cycle setting is read afresh on each call, which is how a change of the counted
        // cycles reaches the list.
        days_ = CriticalDaysIn(person_.BirthDay, shown.first, shown.last, app_.settings.NumCycles);
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(days_.size()));
    for (const CriticalDay& day : days_) {
        const CriticalDayRow row = CriticalDayRowOf(day, app_.names);
        // The item has no parent yet; the tree takes ownership in addTopLevelItems(), and clear()
        // deletes it at the next refresh.
        auto* item = new QTreeWidgetItem(
            {QString::fromStdString(row.date), QString::fromStdString(row.weekday),
             QString::fromStdString(row.cycles), QString::number(row.count)});
        if (row.marked) {
            QFont bold = list_->font();
            bold.setBold(true);
            // Fonts are set by column, so a marked day needs all its columns done for the whole
            // row to be bold.
            for (int column = 0; column < item->columnCount(); ++column) {
                item->setFont(column, bold);
            }
        }
        items.append(item);
    }
    list_->addTopLevelItems(items);
    // A valid range without critical days and a reversed range both leave the list empty; this
    // text tells them apart.
    summary_->setText(valid ? QString::fromStdString(CriticalDaysSummary(days_, TranslatedCoreText))
                            : QCoreApplication::translate("CriticalDaysWindow",
                                                          "The range ends before it begins."));
    // Saving depends on the range, not on the number of days, so a valid range with no critical
    // days can still be saved.
    saveCsv_->setEnabled(valid);
    saveCalendar_->setEnabled(valid);
}

bool CriticalDaysWindow::saveCsv() {
    const FileChoice choice = app_.files().saveFileName(
        this, QCoreApplication::translate("CriticalDaysWindow", "Save critical days as CSV"),
        QString::fromStdString(SuggestedFileName(
            {.personName = person_.Name,
             .what =
                 QCoreApplication::translate("CriticalDaysWindow", "critical days").toStdString(),
             .extension = "csv"})),
        {QCoreApplication::translate("CriticalDaysWindow", "CSV file (*.csv)")}, 0);
    // An empty path means the user cancelled: false is returned without a message.
    if (choice.path.isEmpty()) {
        return false;
    }
    // The file is for the person reading it: in the interface's language.
    const std::string csv = CriticalDaysCsv(person_.Name, days_, TranslatedCoreText);
    const QString path = WithExtension(choice.path, QStringLiteral("csv"));
    return reportUnsaved(FileNotSavedText, path,
                         WriteFileSafely(path, QByteArray::fromStdString(csv)));
}

// Works like saveCsv(), but also hands over the birth day and the options that only the calendar
// has.
bool CriticalDaysWindow::saveCalendar() {
    const FileChoice choice = app_.files().saveFileName(
        this, QCoreApplication::translate("CriticalDaysWindow", "Save critical days as iCalendar"),
        QString::fromStdString(SuggestedFileName(
            {.personName = person_.Name,
             .what =
                 QCoreApplication::translate("CriticalDaysWindow", "critical days").toStdString(),
             .extension = "ics"})),
        {QCoreApplication::translate("CriticalDaysWindow", "iCalendar file (*.ics)")}, 0);
    if (choice.path.isEmpty()) {
        return false;
    }
    // The check box is read here, after the file has been chosen. It affects neither the list nor
    // the CSV file.
    const CriticalCalendarOptions options{UtcNow(), alarm_->isChecked(), TranslatedCoreText};
    const std::string calendar =
        CriticalDaysICalendar(person_.Name, person_.BirthDay, days_, options);
    const QString path = WithExtension(choice.path, QStringLiteral("ics"));
    return reportUnsaved(FileNotSavedText, path,
                         WriteFileSafely(path, QByteArray::fromStdString(calendar)));
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/people_dialog.h"

#include "chart/chart_host.h"
#include "dialogs/date_entry.h"
#include "model/date_fields.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "platform/simple_combo_box.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace wavelon {

// Edits a working list of people held by editor_, which also keeps the flags for a typed name or
// date. Signals from the fields set those flags; choosing another entry, removing and OK run
// CommitEdits, which stores the pending text before the selection moves. The combo box mirrors the
// list by index, so a change to one is repeated at the same place in the other. app_ gets the
// result in accept alone, and loadPerson_ runs after that.
PeopleDialog::PeopleDialog(AppContext& app, QWidget* owner, std::function<void()> loadPerson)
    : TemplateDialog(QStringLiteral("PEOPLE"), owner), app_(app),
      loadPerson_(std::move(loadPerson)), editor_(app.people) {
    SimpleComboBox* combo = names();
    const PeopleList& list = editor_.list();
    for (int16_t i = 0; i < list.Count; ++i) {
        combo->addItem(QString::fromUtf8(list.People[i].Name));
    }
    combo->setMaxCharacters(MaxNameLength);
    // An empty list has no selected entry to index, so the fields stay blank.
    if (!editor_.empty()) {
        combo->setCurrentIndex(list.Selected);
        ShowBirthDate();
    }

    connect(combo, &SimpleComboBox::editTextEdited, this, [this] { editor_.nameTyped(); });
    connect(combo, &SimpleComboBox::selectionChosen, this, &PeopleDialog::selectionChosen);
    connect(combo, &SimpleComboBox::itemDoubleClicked, this, &PeopleDialog::accept);
    for (int id : {people_ids::BirthDayOfMonth, people_ids::BirthMonth, people_ids::BirthYear}) {
        connect(edit(id), &QLineEdit::textEdited, this, [this] { editor_.dateTyped(); });
    }
    connect(pushButton(people_ids::Add), &QAbstractButton::clicked, this, &PeopleDialog::AddPerson);
    connect(pushButton(people_ids::Remove), &QAbstractButton::clicked, this,
            &PeopleDialog::removePerson);

    // The dialog opens with nothing pending, so an OK pressed straight away commits no name or
    // date.
    editor_.discardEdits();
}

SimpleComboBox* PeopleDialog::names() const {
    return comboBox(people_ids::Names);
}

std::string PeopleDialog::typedName() const {
    // As the settings file will give it back, so that the list, the caption
    // and the next start all show the same name.
    return NameAsStored(names()->editText().toStdString());
}

void PeopleDialog::setDateTexts(const QString& year, const QString& month, const QString& day) {
    setItemText(people_ids::BirthYear, year);
    setItemText(people_ids::BirthMonth, month);
    setItemText(people_ids::BirthDayOfMonth, day);
}

void PeopleDialog::ShowBirthDate() {
    if (editor_.empty()) {
        setDateTexts({}, {}, {});
        return;
    }
    const PeopleList& list = editor_.list();
    const DayNumber birthDay = list.People[list.Selected].BirthDay;
    // 0 means no date; an edited file may hold numbers that are no date at all.
    if (birthDay < FirstDatedDay || birthDay > LastDatedDay) {
        return;
    }
    const Date date = DateOf(birthDay);
    setDateTexts(QString::number(date.year), QString::number(date.month),
                 QString::number(date.day));
}

// 0 is the mark of failure that the callers test; by then the user has been told, so they show no
// message of their own.
DayNumber PeopleDialog::ReadBirthDate() {
    if (const std::optional<DayNumber> day = ReadDateEntry(*this,
                                                           {.year = people_ids::BirthYear,
                                                            .month = people_ids::BirthMonth,
                                                            .day = people_ids::BirthDayOfMonth},
                                                           app_.clock())) {
        return *day;
    }
    app_.alerts().beep(AlertIcon::Hand);
    app_.alerts().messageBox(this, MessageText(DateErrorText), MessageText(BirthDateErrorCaption),
                             AlertIcon::Hand);
    return 0;
}

bool PeopleDialog::AddPerson() {
    if (editor_.full()) {
        app_.alerts().beep(AlertIcon::Hand);
        app_.alerts().messageBox(this, MessageText(PeopleFullText), MessageText(PeopleFullCaption),
                                 AlertIcon::Hand);
        return false;
    }
    SimpleComboBox* combo = names();
    // Defaults go into untouched fields and both are then read back. Typing just "Ann" adds Ann
    // born 1 January 1992.
    if (!editor_.nameEdited()) {
        combo->setEditText(QCoreApplication::translate("PeopleDialog", "NewName"));
    }
    if (!editor_.dateEdited()) {
        setDateTexts(QStringLiteral("1992"), QStringLiteral("1"), QStringLiteral("1"));
    }
    const DayNumber day = ReadBirthDate();
    if (day == 0) {
        return false;
    }
    const PersonRecord person{typedName(), day};
    const int16_t index = editor_.add(person);
    // The name goes in at the index the editor gave, which keeps the combo box and the list in
    // step.
    combo->insertItem(index, QString::fromUtf8(person.Name));
    combo->setCurrentIndex(index);
    combo->setFocus(Qt::OtherFocusReason);
    return true;
}

// The name is handled before the date, so a new name may already be stored when a wrong date makes
// this return false. Without `checkDate` a typed date is passed over.
bool PeopleDialog::CommitEdits(bool checkDate) {
    bool result = true;
    if (editor_.nameEdited()) {
        if (!editor_.empty()) {
            const int16_t at = editor_.renameSelected(typedName());
            SimpleComboBox* combo = names();
            // A rename takes the entry out and puts it back at the same index, with the text read
            // from the list so that the combo box shows the stored form.
            combo->removeItem(at);
            combo->insertItem(at, QString::fromUtf8(editor_.list().People[at].Name));
            combo->setCurrentIndex(at);
        } else {
            result = AddPerson();
        }
    }
    if (editor_.dateEdited() && checkDate) {
        const DayNumber day = ReadBirthDate();
        if (day == 0) {
            return false;
        }
        editor_.redateSelected(day);
    }
    return result;
}

void PeopleDialog::selectionChosen(int index) {
    if (index == editor_.list().Selected) {
        // Choosing the same entry again throws away what was typed.
        editor_.discardEdits();
    }
    SimpleComboBox* combo = names();
    // The commit must come before select: the editor stores into the person still selected, so
    // moving first would give the typed text to the wrong one.
    if (CommitEdits(true)) {
        editor_.select(static_cast<int16_t>(index));
        combo->setCurrentIndex(index);
        ShowBirthDate();
    } else {
        // The typed texts stay for correction.
        combo->setCurrentIndex(editor_.list().Selected);
    }
}

void PeopleDialog::removePerson() {
    if (editor_.empty()) {
        return;
    }
    // A wrong date must not hold up a removal, so it is not checked. The list has someone in it
    // here, so this cannot add a person.
    CommitEdits(false);
    SimpleComboBox* combo = names();
    // The combo box entry goes first, while Selected still names it; removeSelected may change
    // that index.
    combo->removeItem(editor_.list().Selected);
    editor_.removeSelected();
    // An emptied list leaves the field empty too.
    combo->setCurrentIndex(editor_.empty() ? -1 : editor_.list().Selected);
    ShowBirthDate();
}

void PeopleDialog::accept() {
    // A refused date keeps the dialog open, and nothing has reached app_ yet.
    if (!CommitEdits(true)) {
        return;
    }
    // A changed list is merged with what another copy of the program may
    // have saved meanwhile; otherwise only the selection is saved.
    if (editor_.listChanged()) {
        app_.commitPeopleEdit(editor_.edit());
    } else {
        app_.selectPerson(editor_.list().Selected);
    }
    if (loadPerson_) {
        loadPerson_();
    }
    done(IdOk);
}

int RunPeopleDialog(AppContext& app, ChartHost& owner) {
    // The callback holds `owner` by reference; it lives in the local dialog and so ends with this
    // call.
    PeopleDialog dialog(app, &owner.ownerWidget(), [&owner] { owner.LoadPerson(true); });
    return dialog.exec();
}

} // namespace wavelon

#include "dialogs/people_dialog.h"

#include "chart/chart_host.h"
#include "model/date_fields.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "platform/simple_combo_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace wavelon {
namespace {

const QString DateErrorText = QStringLiteral(
    "Please check the date you have specified.\rDay should be between 1 and 31 (depends on "
    "month).\rMonth should be between 1 and 12.\rYear should be between 1800 and 2800.");
const QString DateErrorCaption = QStringLiteral("Error in Date of Birth");
const QString FullText = QStringLiteral("The names database is currently full. You must remove at "
                                        "least one name before you can add a new one.");
const QString FullCaption = QStringLiteral("Database Full");
const QString DefaultName = QStringLiteral("NewName");

// Only the first characters of a date field are read.
constexpr qsizetype NumberFieldLength = 8;
// The last day number that DateOf turns back into a date.
constexpr DayNumber LastConvertibleDay = 5368526;

} // namespace

PeopleDialog::PeopleDialog(AppContext& app, QWidget* owner, std::function<void()> loadPerson)
    : TemplateDialog(QStringLiteral("PEOPLE"), owner), app_(app),
      loadPerson_(std::move(loadPerson)) {
    SimpleComboBox* combo = names();
    WorkingList = app_.people;
    for (int16_t i = 0; i < WorkingList.Count; ++i) {
        combo->addItem(QString::fromUtf8(WorkingList.People[i].Name));
    }
    combo->setMaxCharacters(MaxNameLength);
    if (WorkingList.Count > 0) {
        combo->setCurrentIndex(WorkingList.Selected);
        ShowBirthDate();
    }

    connect(combo, &SimpleComboBox::editTextEdited, this, [this] { NameEdited = true; });
    connect(combo, &SimpleComboBox::selectionChosen, this, &PeopleDialog::selectionChosen);
    connect(combo, &SimpleComboBox::itemDoubleClicked, this, &PeopleDialog::accept);
    for (int id : {people_ids::BirthDayOfMonth, people_ids::BirthMonth, people_ids::BirthYear}) {
        connect(edit(id), &QLineEdit::textEdited, this, [this] { DateEdited = true; });
    }
    connect(pushButton(people_ids::Add), &QAbstractButton::clicked, this, &PeopleDialog::AddPerson);
    connect(pushButton(people_ids::Remove), &QAbstractButton::clicked, this,
            &PeopleDialog::RemovePerson);

    ListChanged = NameEdited = DateEdited = false;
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
    if (WorkingList.Count == 0) {
        setDateTexts({}, {}, {});
        return;
    }
    const DayNumber birthDay = WorkingList.People[WorkingList.Selected].BirthDay;
    // 0 means no date; an edited file may hold numbers that are no date at all.
    if (birthDay < 1 || birthDay > LastConvertibleDay) {
        return;
    }
    const Date date = DateOf(birthDay);
    setDateTexts(QString::number(date.year), QString::number(date.month),
                 QString::number(date.day));
}

DayNumber PeopleDialog::ReadBirthDate() {
    const auto field = [this](int id) {
        return itemText(id).left(NumberFieldLength).toStdString();
    };
    if (const std::optional<DayNumber> day =
            DayFromDateFields(field(people_ids::BirthDayOfMonth), field(people_ids::BirthMonth),
                              field(people_ids::BirthYear), app_.clock())) {
        return *day;
    }
    app_.alerts().beep(AlertIcon::Hand);
    app_.alerts().messageBox(this, DateErrorText, DateErrorCaption, AlertIcon::Hand);
    return 0;
}

bool PeopleDialog::AddPerson() {
    if (WorkingList.Count >= MaxPeople) {
        app_.alerts().beep(AlertIcon::Hand);
        app_.alerts().messageBox(this, FullText, FullCaption, AlertIcon::Hand);
        return false;
    }
    SimpleComboBox* combo = names();
    if (!NameEdited) {
        combo->setEditText(DefaultName);
    }
    if (!DateEdited) {
        setDateTexts(QStringLiteral("1992"), QStringLiteral("1"), QStringLiteral("1"));
    }
    const DayNumber day = ReadBirthDate();
    if (day == 0) {
        return false;
    }
    const PersonRecord person{typedName(), day};
    const int16_t index = AppendPerson(WorkingList, person);
    combo->insertItem(index, QString::fromUtf8(person.Name));
    combo->setCurrentIndex(index);
    combo->setFocus(Qt::OtherFocusReason);
    NameEdited = DateEdited = false;
    ListChanged = true;
    return true;
}

bool PeopleDialog::CommitEdits(bool checkDate) {
    bool result = true;
    if (NameEdited) {
        if (WorkingList.Count > 0) {
            PersonRecord& selected = WorkingList.People[WorkingList.Selected];
            selected.Name = typedName();
            SimpleComboBox* combo = names();
            combo->removeItem(WorkingList.Selected);
            combo->insertItem(WorkingList.Selected, QString::fromUtf8(selected.Name));
            combo->setCurrentIndex(WorkingList.Selected);
            ListChanged = true;
        } else {
            result = AddPerson();
        }
    }
    if (DateEdited && checkDate) {
        const DayNumber day = ReadBirthDate();
        if (day == 0) {
            return false;
        }
        // With an empty list the date lands in the unused first slot.
        WorkingList.People[WorkingList.Selected].BirthDay = day;
        ListChanged = true;
    }
    return result;
}

void PeopleDialog::selectionChosen(int index) {
    if (index == WorkingList.Selected) {
        // Choosing the same entry again throws away what was typed.
        NameEdited = DateEdited = false;
    }
    SimpleComboBox* combo = names();
    if (CommitEdits(true)) {
        WorkingList.Selected = static_cast<int16_t>(index);
        combo->setCurrentIndex(index);
        ShowBirthDate();
        NameEdited = DateEdited = false;
    } else {
        // The typed texts stay for correction.
        combo->setCurrentIndex(WorkingList.Selected);
    }
}

void PeopleDialog::RemovePerson() {
    if (WorkingList.Count == 0) {
        return;
    }
    CommitEdits(false);
    SimpleComboBox* combo = names();
    combo->removeItem(WorkingList.Selected);
    RemoveSelected(WorkingList);
    ListChanged = true;
    // An emptied list leaves the field empty too.
    combo->setCurrentIndex(WorkingList.Count > 0 ? WorkingList.Selected : -1);
    ShowBirthDate();
    NameEdited = DateEdited = false;
}

void PeopleDialog::accept() {
    if (!CommitEdits(true)) {
        return;
    }
    PeopleList& people = app_.people;
    people.Selected = WorkingList.Selected;
    if (ListChanged) {
        people.Count = WorkingList.Count;
        std::copy_n(WorkingList.People.begin(), WorkingList.Count, people.People.begin());
        app_.SaveSettings(SavePeople | SaveSelectedPerson);
    } else {
        app_.SaveSettings(SaveSelectedPerson);
    }
    if (loadPerson_) {
        loadPerson_();
    }
    done(IdOk);
}

int RunPeopleDialog(AppContext& app, ChartHost& owner) {
    PeopleDialog dialog(app, &owner.ownerWidget(), [&owner] { owner.LoadPerson(true); });
    return dialog.exec();
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/people.h"
#include "model/people_editor.h"
#include "platform/dialog_builder.h"

#include <QString>
#include <functional>
#include <optional>

namespace wavelon {

class AppContext;
class ChartHost;
class SimpleComboBox;

// Control ids of the people dialog.
namespace people_ids {
inline constexpr int Names = 105;
inline constexpr int BirthDayOfMonth = 106;
inline constexpr int BirthMonth = 107;
inline constexpr int BirthYear = 108;
inline constexpr int Add = 114;
inline constexpr int Remove = 104;
} // namespace people_ids

// Where the user adds, removes and selects people and changes their names
// and dates of birth. Works on its own copy of the list: OK copies it back,
// saves it and has the selected person loaded; Cancel leaves everything as
// it was. A typed name or date is pending until the user moves to another
// entry, adds, removes or presses OK.
class PeopleDialog final : public TemplateDialog {
public:
    // `loadPerson` runs after a successful OK has saved the list, so the
    // main window shows the selected person.
    PeopleDialog(AppContext& app, QWidget* owner, std::function<void()> loadPerson);

    const PeopleList& workingList() const { return editor_.list(); }
    bool listChanged() const { return editor_.listChanged(); }
    bool nameEdited() const { return editor_.nameEdited(); }
    bool dateEdited() const { return editor_.dateEdited(); }

    SimpleComboBox* names() const;

    // Stores a typed name into the selected person (or adds a person when
    // the list is empty) and, with `checkDate`, a typed date; false when a
    // date was needed and was wrong, or the add failed.
    bool CommitEdits(bool checkDate);
    // Appends the typed name and date (or "NewName" born 1 January 1992) as
    // a new, selected person; false when the list is full or the date wrong.
    bool AddPerson();
    void removePerson();

    // OK: commits, copies the list back, saves it and loads the person.
    void accept() override;

private:
    void ShowBirthDate();
    DayNumber ReadBirthDate();
    void selectionChosen(int index);
    std::string typedName() const;
    void setDateTexts(const QString& year, const QString& month, const QString& day);

    AppContext& app_;
    std::function<void()> loadPerson_;
    PeopleEditor editor_;
};

// Runs the people dialog modally over the main window; its OK reloads the
// person there. Returns IdOk or IdCancel.
int RunPeopleDialog(AppContext& app, ChartHost& owner);

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program on one settings file, each editing the people
// list as its People dialog does: neither may undo the other's work.
#include "app/application.h"
#include "model/people_editor.h"
#include "model/profile_text.h"
#include "model/settings.h"
#include "support/fake_printer_system.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/scripted_file_chooser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace wavelon {
namespace {

using namespace test;

// One running copy: its own services and its own reading of the file.
struct Copy {
    explicit Copy(const QString& settingsPath)
        : app(Services{clock, alerts, help, settingsPath, QStringLiteral("/nonexistent/wavelon"),
                       [] { return false; }, &printers, &files}) {
        app.InitMainWindow();
    }

    FixedClock clock{Date{2026, 12, 20}};
    RecordingAlerts alerts;
    RecordingHelpEngine help;
    FakePrinterSystem printers;
    ScriptedFileChooser files;
    Application app;
};

std::multiset<std::string> NamesIn(const PeopleList& list) {
    std::multiset<std::string> names;
    for (int i = 0; i < list.Count; ++i) {
        names.insert(list.People[i].Name);
    }
    return names;
}

std::multiset<std::string> NamesInFile(const QString& path) {
    ProfileText text(TempFolder::read(path), "Wavelon");
    PeopleList people;
    ReadPeople(text, people);
    return NamesIn(people);
}

// One dialog's change: an addition, a removal or a renaming of a random
// person, kept in `expected` as the names the file must hold afterwards. Two
// copies renaming the same person both keep their new name, so a name may
// stand twice.
void EditOnce(PeopleEditor& editor, std::mt19937& random, int& added,
              std::multiset<std::string>& expected) {
    const int16_t count = editor.list().Count;
    const int action = count < 5 ? 0 : count >= 40 ? 1 : static_cast<int>(random() % 3);
    if (action == 0) {
        const std::string name = "P" + std::to_string(added++);
        editor.add(PersonRecord{name, 700000 + added});
        expected.insert(name);
        return;
    }
    editor.select(static_cast<int16_t>(random() % count));
    const std::string old = editor.list().People[editor.list().Selected].Name;
    // Both copies may change the same person: each takes away one of it.
    if (const auto found = expected.find(old); found != expected.end()) {
        expected.erase(found);
    }
    if (action == 1) {
        editor.removeSelected();
    } else {
        editor.renameSelected(old + "r");
        expected.insert(old + "r");
    }
}

TEST(TwoCopies, AddingRemovingAndRenamingLoseNothingOverAThousandRounds) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", "[Wavelon]\n");
    Copy first(path);
    Copy second(path);

    std::mt19937 random(20270102);
    std::multiset<std::string> expected;
    int added = 0;
    for (int round = 0; round < 1000; ++round) {
        // Both open their People dialogs, each changes something, and they
        // press OK one after the other: the second on a list its dialog
        // never saw.
        first.app.refreshPeople();
        second.app.refreshPeople();
        PeopleEditor firstDialog(first.app.people);
        PeopleEditor secondDialog(second.app.people);
        EditOnce(firstDialog, random, added, expected);
        EditOnce(secondDialog, random, added, expected);
        ASSERT_TRUE(first.app.commitPeopleEdit(firstDialog.edit())) << "round " << round;
        ASSERT_TRUE(second.app.commitPeopleEdit(secondDialog.edit())) << "round " << round;
        ASSERT_EQ(NamesInFile(path), expected) << "round " << round;
        ASSERT_EQ(NamesIn(second.app.people), expected) << "round " << round;
    }
    EXPECT_GT(added, 300);
    EXPECT_TRUE(first.alerts.boxes().empty());
    EXPECT_TRUE(second.alerts.boxes().empty());
}

TEST(TwoCopies, EachFindsTheOthersAdditionsBeforeItsDialogOpens) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", "[Wavelon]\nPerson0=Ann:700000\n");
    Copy first(path);
    Copy second(path);

    PeopleEditor adding(first.app.people);
    adding.add(PersonRecord{"Bob", 710000});
    ASSERT_TRUE(first.app.commitPeopleEdit(adding.edit()));

    // The second copy still shows Ann alone, until its People dialog opens.
    EXPECT_EQ(second.app.people.Count, 1);
    EXPECT_TRUE(second.app.refreshPeople());
    EXPECT_EQ(NamesIn(second.app.people), (std::multiset<std::string>{"Ann", "Bob"}));
    // Nothing more to take.
    EXPECT_FALSE(second.app.refreshPeople());
}

TEST(TwoCopies, AChangeNotYetSavedIsNotReplacedByTheFile) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", "[Wavelon]\nPerson0=Ann:700000\n");
    Copy copy(path);
    // Made in this run without reaching the file.
    AppendPerson(copy.app.people, PersonRecord{"Bob", 710000});
    folder.write("Wavelon.ini", "[Wavelon]\nPerson0=Cy:720000\n");
    EXPECT_FALSE(copy.app.refreshPeople());
    EXPECT_EQ(NamesIn(copy.app.people), (std::multiset<std::string>{"Ann", "Bob"}));
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
// The operations that change the people and the settings: the keys each one
// writes, and what it announces to the open windows.
#include "app/application.h"
#include "model/margin_choices.h"
#include "platform/app_events.h"
#include "support/app_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

// Holds none of the keys the operations write, so a saved key shows up as a new line at the end
// and the expected text is simply this plus the lines gained.
const std::string TwoPeople = "[Wavelon]\nPerson0=Yan:727364\nPerson1=Zed:730120\n";

struct OperationCase {
    const char* name;
    std::function<void(Application&)> run;
    std::string written;  // what the file gains
    int peopleChanges;    // peopleChanged announcements
    // One bit for each key, joined with | when an operation changes several.
    uint16_t settingKeys; // the keys of the one settingsChanged announcement; 0 for none
};

TEST(StateOperations, EachWritesItsOwnKeysAndAnnouncesWhatChanged) {
    const OperationCase cases[] = {
        {"the View dialog's choices unchanged", [](Application& a) { a.applyView({}); }, "", 0, 0},
        {"a longer period and black and white",
         [](Application& a) {
             // Only what differs from the settings in force is written: the 4 and the first true
             // are the values already in use, so just the 45 and the false reach the file.
             a.applyView(ViewChoices{4, true, false, 45});
         },
         "DaysInView=45\nColourDisplay=0\n", 0, SaveDaysInView | SaveColourDisplay},
        {"the legend switched off by the user",
         [](Application& a) { a.setLegendShown(false, ChangeLasts::InFile); }, "DisplayLegend=0\n",
         0, SaveDisplayLegend},
        {"the legend closed by the window system",
         [](Application& a) { a.setLegendShown(false, ChangeLasts::ThisRun); }, "", 0, 0},
        {"another person selected", [](Application& a) { a.selectPerson(1); }, "SelectedPerson=1\n",
         1, 0},
        {"the window maximised", [](Application& a) { a.setWindowState(2); }, "WindowState=2\n", 0,
         SaveWindowState},
        {"the margins in centimetres",
         [](Application& a) {
             // The choices are a working copy. Only the units are changed in it, and the margins
             // are passed as they stand, so no margin key is written.
             MarginChoices choices(a.settings);
             choices.changeUnits(false);
             a.commitMargins(choices, a.settings.Margins, false);
         },
         "MarginUnits=0\n", 0, SaveMarginUnits},
        {"the list taken from a file that has not changed",
         [](Application& a) { a.refreshPeople(); }, "", 0, 0},
    };
    // Each case has an application and a file of its own, as a change kept from one would alter
    // what the next writes.
    for (const OperationCase& c : cases) {
        AppFixture fixture;
        fixture.writeSettings(TwoPeople);
        Application& app = fixture.start();
        // The spies are attached after the start, so announcements made while starting are not
        // counted.
        QSignalSpy people(&app.events(), &AppEvents::peopleChanged);
        QSignalSpy settings(&app.events(), &AppEvents::settingsChanged);
        c.run(app);
        // Comparing the whole text also catches a key written that should not be.
        EXPECT_EQ(fixture.settingsText(), TwoPeople + c.written) << c.name;
        EXPECT_EQ(people.count(), c.peopleChanges) << c.name;
        // ASSERT, because the lookup below needs the one announcement to be there.
        ASSERT_EQ(settings.count(), c.settingKeys != 0 ? 1 : 0) << c.name;
        if (c.settingKeys != 0) {
            EXPECT_EQ(settings.at(0).at(0).value<uint16_t>(), c.settingKeys) << c.name;
        }
    }
}

TEST(StateOperations, ALegendClosedByTheWindowSystemStaysOffForThisRunOnly) {
    AppFixture fixture;
    fixture.writeSettings(TwoPeople);
    Application& app = fixture.start();
    app.setLegendShown(false, ChangeLasts::ThisRun);
    EXPECT_FALSE(app.settings.DisplayLegend);
    // A later save of another key leaves the legend's key alone.
    app.setWindowState(2);
    // The legend is off in memory by now, but a save writes only the keys it is given, so no
    // DisplayLegend line appears.
    EXPECT_EQ(fixture.settingsText(), TwoPeople + "WindowState=2\n");
}

TEST(StateOperations, AChangeThatCannotBeSavedHoldsForThisRunAndIsStillAnnounced) {
    AppFixture fixture;
    fixture.writeSettings(TwoPeople);
    // Still readable, so both people load as usual and only the saving fails.
    QFile::setPermissions(fixture.settingsPath(), QFileDevice::ReadOwner);
    Application& app = fixture.start();
    QSignalSpy settings(&app.events(), &AppEvents::settingsChanged);
    // The result names the setting that changed although the save failed: 3 cycles instead of 4 is
    // the ShowIntuitional key.
    EXPECT_EQ(app.applyView(ViewChoices{3, true, true, 31}), SaveShowIntuitional);
    EXPECT_EQ(app.settings.NumCycles, 3);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(fixture.settingsText(), TwoPeople);
    // The user is told once that the change was not saved.
    EXPECT_EQ(fixture.alerts.boxes().size(), 1u);
}

} // namespace
} // namespace wavelon

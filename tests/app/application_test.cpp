// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "support/app_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wavelon {
namespace {

using test::AppFixture;

// Starts the application on prepared settings files and checks what it reads from them, how help
// contexts nest, and what it writes back when margins are committed, a save fails or the program
// ends. Settings text has to be written before the fixture starts the application, because it is
// read during start-up. The tests then compare the file's text and the alerts the fixture
// recorded. One parameterised test runs over settings files that cannot be read, where the program
// has to go on with its defaults and leave the file alone.
TEST(Application, StartUpFillsEveryMemberInOrder) {
    AppFixture fixture;
    fixture.writeSettings("[Wavelon]\nDaysInView=45\nPerson0=A:700000\n");
    Application& app = fixture.start();
    EXPECT_EQ(app.settings.DaysInView, 45);
    EXPECT_EQ(app.people.Count, 1);
    EXPECT_EQ(app.sineTable.T[250], 1000);
    // Starting up alone leaves no message index held.
    EXPECT_EQ(app.messageIndex().held(), nullptr);
    EXPECT_EQ(app.printOptions.Content, 102);
    EXPECT_EQ(app.printOptions.ChartFormat, 106);
    EXPECT_FALSE(app.printOptions.UseColour);
    EXPECT_EQ(app.helpContext, 10u);
    EXPECT_FALSE(app.helpUsed);
    EXPECT_EQ(app.helpFilePath, fixture.folder.file("bin/wavelon.hlp"));
    // The window is used next, so a missing one ends the test here. A quarter of the days in view
    // lies before the current day: 45 / 4 is 11 in whole days, which makes 9 December 2026 the
    // first day shown.
    ASSERT_NE(app.MainWindow(), nullptr);
    // The window was built after the settings were read: it shows 45 days.
    EXPECT_EQ(app.MainWindow()->viewState().FirstDay, DayNumberOf(2026, 12, 20) - 45 / 4);
}

TEST(HelpContextScope, HoldsItsContextWhileOpenAndGivesBackTheOneBefore) {
    AppFixture fixture;
    Application& app = fixture.start();
    {
        HelpContextScope print(app, PrintHelpContext);
        EXPECT_EQ(app.helpContext, PrintHelpContext);
        {
            // The inner scope remembers the context it found, so its end brings back the print
            // context and not the one from before any dialog.
            const HelpContextScope legend(app, LegendHelpContext);
            EXPECT_EQ(app.helpContext, LegendHelpContext);
        }
        EXPECT_EQ(app.helpContext, PrintHelpContext);
        // A change replaces the scope's own context without adding a level: the end of the scope
        // still gives back what was there before it opened.
        print.change(PrintingHelpContext);
        EXPECT_EQ(app.helpContext, PrintingHelpContext);
    }
    EXPECT_EQ(app.helpContext, NoDialogHelpContext);
}

TEST(Application, ShutdownSavesNothing) {
    AppFixture fixture;
    const std::string text = "[Wavelon]\nDisplayLegend=1\nPerson0=A:700000\n";
    fixture.writeSettings(text);
    fixture.start();
    fixture.window().show();
    fixture.window().close();
    // The file is compared only after the application is destroyed, so a write on closing the
    // window or during destruction would show.
    fixture.app.reset();
    EXPECT_EQ(fixture.settingsText(), text);
}

TEST(Application, CommittedMarginsBecomeTheSettingsAndWriteOnlyTheKeysTheChoicesName) {
    const std::string text = "[Wavelon]\nPerson0=A:700000\n";
    const MarginSet margins{38100, 25400, 5334, 31344};
    // Each case gives the choices made, the units handed to the commit, the lines it adds to the
    // file and whether the margins then count as custom. Typed margins write all four sides and
    // the units; changing the units alone writes one line.
    const struct {
        const char* name;
        std::function<void(MarginChoices&)> choose;
        bool inches;
        std::string written;
        bool custom;
    } cases[] = {
        {"nothing chosen", [](MarginChoices&) {}, true, "", false},
        {"margins typed",
         [](MarginChoices& choices) {
             choices.sideTyped();
             choices.editedFlag() = true;
         },
         true, "LMargin=38100\nRMargin=25400\nTMargin=5334\nBMargin=31344\nMarginUnits=1\n", true},
        {"the printer's defaults in centimetres",
         [](MarginChoices& choices) { choices.changeUnits(false); }, false, "MarginUnits=0\n",
         false},
    };
    for (const auto& c : cases) {
        // Each case needs its own application and file, since a commit changes both.
        AppFixture fixture;
        fixture.writeSettings(text);
        Application& app = fixture.start();
        MarginChoices choices(app.settings);
        c.choose(choices);
        EXPECT_TRUE(app.commitMargins(choices, margins, c.inches)) << c.name;
        EXPECT_EQ(fixture.settingsText(), text + c.written) << c.name;
        // The settings in memory take the margins in every case, even where none of them is
        // written to the file.
        EXPECT_EQ(app.settings.Margins, margins) << c.name;
        EXPECT_EQ(app.settings.MarginUnits, c.inches) << c.name;
        EXPECT_EQ(app.settings.CustomMargins, c.custom) << c.name;
        EXPECT_TRUE(fixture.alerts.events().empty()) << c.name;
    }
}

TEST(Application, AFailedSaveIsReportedAndTheFileKept) {
    AppFixture fixture;
    const std::string text = "[Wavelon]\nDaysInView=40\n";
    fixture.writeSettings(text);
    // The file has to be written before it is made read-only, and made read-only before the save
    // is tried.
    QFile::setPermissions(fixture.settingsPath(), QFileDevice::ReadOwner);
    Application& app = fixture.start();
    app.settings.DaysInView = 60;
    EXPECT_FALSE(app.SaveSettings(SaveDaysInView));
    EXPECT_EQ(fixture.settingsText(), text);
    // The box is indexed below, so the test stops here when there is none.
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    EXPECT_EQ(fixture.alerts.boxes()[0].caption, "Wavelon: Settings Not Saved");
    EXPECT_TRUE(fixture.alerts.boxes()[0].text.contains(fixture.settingsPath()));
    EXPECT_TRUE(fixture.alerts.boxes()[0].text.contains(QStringLiteral(": it is read-only.")))
        << fixture.alerts.boxes()[0].text.toStdString();
    EXPECT_EQ(fixture.alerts.beeps().size(), 1u);
    EXPECT_TRUE(app.SaveSettings(0)); // nothing to write, nothing to report
    EXPECT_EQ(fixture.alerts.boxes().size(), 1u);
}

// One kind of unreadable settings file: make puts it in place before the start, and reason is the
// text expected right after the path in the message.
struct UnreadableCase {
    const char* name;
    std::function<void(AppFixture&)> make;
    const char* reason;
};

class UnreadableSettingsTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableSettingsTest, AreReportedOnceAndNeverWritten) {
    AppFixture fixture;
    GetParam().make(fixture);
    const QFileInfo before(fixture.settingsPath());
    Application& app = fixture.start();

    // Nothing was read, so the list of people is empty and the view has its default of 31 days.
    EXPECT_EQ(app.people.Count, 0);
    EXPECT_EQ(app.settings.DaysInView, 31);
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    const auto box = fixture.alerts.boxes()[0];
    EXPECT_EQ(box.caption, "Wavelon: Settings Not Read");
    EXPECT_TRUE(box.text.contains(fixture.settingsPath() + QStringLiteral(": ") +
                                  QString::fromLatin1(GetParam().reason)))
        << box.text.toStdString();
    EXPECT_EQ(fixture.alerts.beeps().size(), 1u);

    // A run on the defaults saves nothing over the file, and says so no more.
    app.settings.DaysInView = 60;
    AppendPerson(app.people, {"New", 727364});
    // Each save fails, yet the count of boxes checked below stays at one.
    EXPECT_FALSE(app.SaveSettings(SaveDaysInView));
    EXPECT_FALSE(app.SaveSettings(SavePeople | SaveSelectedPerson));
    // Minimising and closing are covered too, as a change of window state is otherwise written to
    // the settings.
    fixture.window().showMinimized();
    fixture.window().close();
    EXPECT_EQ(fixture.alerts.boxes().size(), 1u);
    const QFileInfo after(fixture.settingsPath());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettingsTest,
    testing::Values(
        // Root may read any file; the owner's read bit still counts.
        UnreadableCase{"WithoutReadPermission",
                       [](AppFixture& fixture) {
                           fixture.writeSettings("[Wavelon]\nPerson0=Kept:727364\n");
                           QFile::setPermissions(fixture.settingsPath(), QFileDevice::WriteOwner);
                       },
                       "its permissions do not allow reading it"},
        UnreadableCase{"Fifo",
                       [](AppFixture& fixture) {
                           ::mkfifo(QFile::encodeName(fixture.settingsPath()).constData(), 0600);
                       },
                       "it is not a regular file"},
        UnreadableCase{"LinkToADevice",
                       [](AppFixture& fixture) {
                           // The path itself is a link, so the check has to look at its target.
                           // Reading that device would never reach an end.
                           QFile::link(QStringLiteral("/dev/zero"), fixture.settingsPath());
                       },
                       "it is not a regular file"},
        UnreadableCase{"Huge",
                       [](AppFixture& fixture) {
                           QFile file(fixture.settingsPath());
                           file.open(QIODevice::WriteOnly);
                           // 1 << 30 bytes are 1 GB, 64 times the limit given in the expected
                           // reason.
                           file.resize(qint64{1} << 30); // sparse: costs no disk
                       },
                       "it is larger than 16 MB"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

} // namespace
} // namespace wavelon

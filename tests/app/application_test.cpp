#include "app/application.h"
#include "chart/chart_window.h"
#include "support/app_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

TEST(Application, StartUpFillsEveryMemberInOrder) {
    AppFixture fixture;
    fixture.writeSettings("[Wavelon]\nDaysInView=45\nPerson0=A:700000\n");
    Application& app = fixture.start();
    EXPECT_EQ(app.settings.DaysInView, 45);
    EXPECT_EQ(app.people.Count, 1);
    EXPECT_EQ(app.sineTable.T[250], 1000);
    EXPECT_FALSE(app.messageIndexLoaded);
    EXPECT_EQ(app.messageIndex[85].Offset, NoMessage);
    EXPECT_EQ(app.printOptions.Content, 102);
    EXPECT_EQ(app.printOptions.ChartFormat, 106);
    EXPECT_FALSE(app.printOptions.UseColour);
    EXPECT_EQ(app.helpContext, 10u);
    EXPECT_FALSE(app.helpUsed);
    EXPECT_EQ(app.helpFilePath, fixture.folder.file("bin/wavelon.hlp"));
    ASSERT_NE(app.MainWindow(), nullptr);
    // The window was built after the settings were read: it shows 45 days.
    EXPECT_EQ(app.MainWindow()->viewState().FirstDay, DayNumberOf(2026, 12, 20) - 45 / 4);
}

TEST(Application, ShutdownSavesNothing) {
    AppFixture fixture;
    const std::string text = "[Wavelon]\nDisplayLegend=1\nPerson0=A:700000\n";
    fixture.writeSettings(text);
    fixture.start();
    fixture.window().show();
    fixture.window().close();
    fixture.app.reset();
    EXPECT_EQ(fixture.settingsText(), text);
}

TEST(Application, AFailedSaveIsReportedAndTheFileKept) {
    AppFixture fixture;
    const std::string text = "[Wavelon]\nDaysInView=40\n";
    fixture.writeSettings(text);
    QFile::setPermissions(fixture.settingsPath(), QFileDevice::ReadOwner);
    Application& app = fixture.start();
    app.settings.DaysInView = 60;
    EXPECT_FALSE(app.SaveSettings(SaveDaysInView));
    EXPECT_EQ(fixture.settingsText(), text);
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    EXPECT_EQ(fixture.alerts.boxes()[0].caption, "Wavelon: Settings Not Saved");
    EXPECT_TRUE(fixture.alerts.boxes()[0].text.contains(fixture.settingsPath()));
    EXPECT_EQ(fixture.alerts.beeps().size(), 1u);
    EXPECT_TRUE(app.SaveSettings(0)); // nothing to write, nothing to report
    EXPECT_EQ(fixture.alerts.boxes().size(), 1u);
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::RecordingAlerts;
using test::RecordingHelpEngine;

// Checks the two recording fakes that other tests can use to see which alerts and help calls were
// made. RecordingAlerts keeps beeps and boxes in one list in call order, and boxes() and beeps()
// pick out one kind from it. RecordingHelpEngine keeps its calls with their arguments, and clear()
// empties either record.
TEST(RecordingAlerts, RecordsBeepsAndBoxesInOrder) {
    RecordingAlerts alerts;
    QWidget owner;
    alerts.beep(AlertIcon::Hand);
    alerts.messageBox(&owner, QStringLiteral("Text"), QStringLiteral("Caption"), AlertIcon::Hand);
    alerts.beep(AlertIcon::Exclamation);
    alerts.messageBox(nullptr, QStringLiteral("Other"), QStringLiteral("File Open Error"),
                      AlertIcon::Exclamation);

    const auto& events = alerts.events();
    // Asserted, not just expected, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, RecordingAlerts::Kind::Beep);
    EXPECT_EQ(events[0].icon, AlertIcon::Hand);
    EXPECT_EQ(events[1].kind, RecordingAlerts::Kind::Box);
    EXPECT_EQ(events[1].owner, &owner);
    EXPECT_EQ(events[1].text, QStringLiteral("Text"));
    EXPECT_EQ(events[1].caption, QStringLiteral("Caption"));
    EXPECT_EQ(events[1].icon, AlertIcon::Hand);
    EXPECT_EQ(events[2].kind, RecordingAlerts::Kind::Beep);
    EXPECT_EQ(events[2].icon, AlertIcon::Exclamation);

    // Filtering keeps the order, so events 1 and 3 become boxes 0 and 1; the fourth event is
    // checked here as boxes[1], with its null owner.
    const auto boxes = alerts.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].owner, nullptr);
    EXPECT_EQ(boxes[1].caption, QStringLiteral("File Open Error"));
    EXPECT_EQ(boxes[1].icon, AlertIcon::Exclamation);
    const auto beeps = alerts.beeps();
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[1].icon, AlertIcon::Exclamation);

    alerts.clear();
    EXPECT_TRUE(alerts.events().empty());
}

TEST(RecordingHelpEngine, RecordsEveryCall) {
    RecordingHelpEngine help;
    QWidget window;
    help.WinHelp(&window, QStringLiteral("/a/wvl.hlp"), HelpCommand::Context, 200);
    help.WinHelp(&window, QStringLiteral("/a/wvl.hlp"), HelpCommand::Quit, 0);
    const std::vector<RecordingHelpEngine::Call> expected{
        {&window, QStringLiteral("/a/wvl.hlp"), HelpCommand::Context, 200},
        {&window, QStringLiteral("/a/wvl.hlp"), HelpCommand::Quit, 0}};
    // Comparing whole lists also catches an extra, missing or reordered call, besides a wrong
    // argument.
    EXPECT_EQ(help.calls(), expected);
    help.clear();
    EXPECT_TRUE(help.calls().empty());
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a screen reader meets it: its accessible tree and events
// read over AT-SPI, as Orca reads them, while each window is opened by the
// keyboard.
#include "desktop/desktop_session.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>

namespace wavelon::test {
namespace {

const QString Reader = QStringLiteral(WAVELON_TEST_DATA "/../desktop/read_accessible_tree.py");
const QString Python = QStringLiteral("/usr/bin/python3");

// Two people, so that the comparison has someone to compare with.
const QByteArray TwoPeopleWithLegend =
    "[Wavelon]\r\nPerson0=Alpha:727364\r\nPerson1=Beta:730000\r\n"
    "SelectedPerson=0\r\nDaysInView=31\r\nDisplayLegend=1\r\n"
    "WindowState=0\r\n";

// The reader's lines from "step `name`" up to the next step.
QStringList StepLines(const QStringList& lines, const QString& name) {
    const qsizetype begin = lines.indexOf(QStringLiteral("step ") + name);
    if (begin < 0) {
        return {};
    }
    QStringList step;
    for (qsizetype i = begin + 1; i < lines.size() && !lines[i].startsWith(u"step "); ++i) {
        step << lines[i];
    }
    return step;
}

bool AnyMatches(const QStringList& lines, const QString& pattern) {
    const QRegularExpression expression(pattern);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return expression.match(line).hasMatch(); });
}

struct Heard {
    const char* step;
    const char* pattern; // a regular expression one of the step's lines matches
};

// What a screen reader finds at each step.
const Heard Expected[] = {
    {"main window", R"(^window frame "Wavelon: Alpha")"},
    // The toolbar's buttons tell the keys that press them.
    {"main window", R"(^node /0/0 push button "People" .*keys="P")"},
    {"main window", R"(^node /0/1 push button "View" .*keys="V")"},
    {"main window", R"(^node /0/2 push button "Interpret" .*keys="I")"},
    {"main window", R"(^node /0/3 push button "Print" .*keys="R")"},
    {"main window", R"(^node /0/4 push button "Help" .*keys="H")"},
    {"main window", R"(^node /1 scroll bar "Days shown")"},
    {"main window", R"(^window frame "Legend" description=)"},
    {"main window", R"(description="Physical: red line, Emotional: green line, )"},
    // I opens the window beside the chart, which keeps the keyboard and says so.
    {"interpret",
     R"(^event object:property-change:accessible-description chart .*"Biorhythm chart of Alpha; the interpretation is open: press F6 to read it\.")"},
    {"interpret", R"(^window frame "Interpretation: Alpha"( |$))"},
    {"interpret", R"(^node /0 text "Interpretation" focusable read-only caret=0 text=)"},
    // The arrow still moves the chart's day, and the text starts again at its top.
    {"next day", R"(^event object:property-change:accessible-name chart )"},
    {"next day", R"(^node /0 text "Interpretation" focusable read-only caret=0 text=)"},
    {"switch to interpretation", R"(^event focus: text "Interpretation"$)"},
    {"line down", R"(^node /0 text "Interpretation" focusable focused read-only caret=[1-9])"},
    {"switch to chart", R"(^event focus: chart )"},
    {"open Wavelon: Critical days", R"(^window dialog "Wavelon: Critical days"( |$))"},
    {"open Wavelon: Critical days", R"(^node /\d+ tree "Critical days")"},
    {"open Wavelon: Compare", R"(^window dialog "Wavelon: Compare)"},
    {"open Wavelon: Compare", R"(^node /\d+ combo box "With:")"},
    {"open Wavelon: Export", R"(^window dialog "Wavelon: Export chart of Alpha"( |$))"},
    {"open Wavelon Help", R"(^window frame "Wavelon Help"( |$))"},
    // The guide is a text to read with a caret, not a label.
    {"open Wavelon Help",
     R"(^node /0 text "" focusable focused read-only caret=0 text="Wavelon User)"},
};

TEST(ScreenReader, HearsEveryWindowWithItsRoleNameAndKeys) {
    DesktopSession session;
    const QString started = session.start();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    const QString bus = session.startAccessibilityBus();
    ASSERT_TRUE(bus.isEmpty()) << bus.toStdString();
    ASSERT_TRUE(QFileInfo::exists(Reader)) << Reader.toStdString();
    session.writeSettings(TwoPeopleWithLegend);
    QProcessEnvironment accessible;
    accessible.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    const QString failure = session.startProgram(accessible);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    const DesktopSession::ToolResult read = session.tool(Python, {Reader}, 150s);
    const QStringList lines = read.output.split(QLatin1Char('\n'));
    EXPECT_TRUE(read.ok) << read.output.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("step done"))) << read.output.toStdString();
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith(u"missing ")) << line.toStdString();
    }
    for (const Heard& heard : Expected) {
        const QString step = QString::fromLatin1(heard.step);
        EXPECT_TRUE(AnyMatches(StepLines(lines, step), QString::fromUtf8(heard.pattern)))
            << "at step " << heard.step << " nothing matches " << heard.pattern;
    }
    // No window is left for a screen reader to call a filler.
    EXPECT_FALSE(AnyMatches(lines, QStringLiteral("^window filler ")));
    if (HasFailure()) {
        std::cerr << read.output.toStdString() << '\n'
                  << "Screen kept in "
                  << session.screenshot(QStringLiteral("failure")).toStdString() << '\n';
    }
}

} // namespace
} // namespace wavelon::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' text output goes to a terminal: control characters from the
// message file must not reach it, its line breaks must.
#include "cli/command_run.h"
#include "dat/message_source.h"
#include "support/fixed_clock.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sstream>

namespace wavelon {
namespace {

using test::TempFolder;

// Escape, bell, delete and the one-character CSI: nothing a terminal prints.
const std::string Controls = "\x1b\x07\x7f\xc2\x9b";

class TerminalTextTest : public testing::Test {
protected:
    // Runs the command with the people and message file given; its output.
    std::string run(const std::vector<std::string>& args, const std::string& people,
                    const QString& messageFile) {
        std::ostringstream out;
        std::ostringstream err;
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.line) << parsed.error;
        if (!parsed.line) {
            return {};
        }
        const QString settings = folder.write("Wavelon.ini", "[Wavelon]\n" + people);
        const CommandEnvironment environment{
            out, err, clock, settings, messageFile.toStdString(), UtcTime{{2026, 12, 20}, 9}};
        EXPECT_EQ(RunCommand(*parsed.line, environment), 0) << err.str();
        return out.str();
    }

    // The program's message file with `Controls` at the start of every line
    // of every text.
    QString messageFileWithControls() const {
        QFile built(QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat"));
        EXPECT_TRUE(built.open(QIODevice::ReadOnly));
        const std::string bytes = built.readAll().toStdString();
        const MessageListing listing = ListMessageFile(bytes);
        EXPECT_TRUE(listing.problems.empty());
        std::string source;
        std::istringstream lines(listing.source);
        for (std::string line; std::getline(lines, line);) {
            const bool text = !line.empty() && !line.starts_with('[');
            source += (text ? Controls : "") + line + "\n";
        }
        const std::vector<SourceFile> sources{{"controls.txt", source}};
        const BuiltMessageFile file = BuildMessageFile(sources);
        EXPECT_TRUE(file.problems.empty());
        return folder.write("Wavelon.dat", file.bytes);
    }

    TempFolder folder;
    FixedClock clock{Date{2026, 12, 20}};
};

TEST_F(TerminalTextTest, DayLeavesOutTheMessageFilesControlCharactersButKeepsItsLines) {
    const std::string people = "Person0=Ann:726953\n";
    const std::vector<std::string> day{"day", "Ann", "--date", "2026-12-24"};
    const std::string clean = run(day, people, QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat"));
    const QString withControls = messageFileWithControls();
    ASSERT_GT(std::count(clean.begin(), clean.end(), '\n'), 8);

    EXPECT_EQ(run(day, people, withControls), clean);
    // JSON escapes them instead.
    const std::string json =
        run({"day", "Ann", "--date", "2026-12-24", "--format", "json"}, people, withControls);
    EXPECT_NE(json.find("\\u001b\\u0007"), std::string::npos) << json;
}

} // namespace
} // namespace wavelon

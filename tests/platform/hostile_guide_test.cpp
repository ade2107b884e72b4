// SPDX-License-Identifier: GPL-3.0-or-later
// Guides made to break the help window: nesting that Qt lays out by
// recursion or at a cost that grows with its depth, and pictures that name
// what must never be opened. Each request must come back, with the viewer's
// own message for a guide it refuses.
#include "platform/guide_browser.h"
#include "platform/help_viewer.h"
#include "support/event_loop.h"
#include "support/temp_folder.h"
#include "support/watchdog.h"

#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::TempFolder;
using test::Watchdog;

constexpr auto TimeLimit = std::chrono::seconds(60);
constexpr char Heading[] = "<html><body><h2><a name=\"context-10\"></a>Contents</h2>";

std::string Repeated(std::string_view text, size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

struct HostileGuide {
    const char* name;
    std::string html;
};

class HostileGuideTest : public testing::TestWithParam<HostileGuide> {
protected:
    TempFolder folder;
    QWidget owner;
    HelpViewer viewer;
};

TEST_P(HostileGuideTest, IsRefusedWithTheViewersMessage) {
    const QString guide = folder.write("wvl.hlp", GetParam().html);
    ASSERT_LE(QFileInfo(guide).size(), GuideBrowser::MaxResourceSize);
    {
        const Watchdog watchdog(std::string("showing the guide ") + GetParam().name, TimeLimit);
        viewer.WinHelp(&owner, guide, HelpCommand::Index, 0);
        // The layout and the paint it asks for.
        EXPECT_TRUE(test::HandlePendingEvents());
    }
    const QString shown = viewer.helpWindow()->browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be opened"))) << GetParam().name;
    EXPECT_TRUE(shown.contains(QStringLiteral("nested too deeply"))) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileGuideTest,
    testing::Values(HostileGuide{"NestedTables", Heading + Repeated("<table><tr><td>", 3000) + "x" +
                                                     Repeated("</td></tr></table>", 3000)},
                    HostileGuide{"NestedDivisions", Heading + Repeated("<div>", 200'000) + "x" +
                                                        Repeated("</div>", 200'000)},
                    // Nearly as large as a guide may be.
                    HostileGuide{"UnclosedBold", Heading + Repeated("<b>", 8'000'000 / 3) + "x"}),
    [](const testing::TestParamInfo<HostileGuide>& info) { return info.param.name; });

TEST(HostileGuide, ThePictureOfAPipeIsNeverOpened) {
    TempFolder folder;
    const QString pipe = folder.file("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << std::strerror(errno);
    const QString guide = folder.write(
        "wvl.hlp", std::string(Heading) +
                       "<p>Before</p><p><img src=\"pipe.png\" width=\"20\" height=\"20\">"
                       "<img src=\"" +
                       QUrl::fromLocalFile(pipe).toString().toStdString() +
                       "\"></p><table background=\"pipe.png\"><tr><td>After</td></tr></table>"
                       "</body></html>");
    // The document would look for a picture it was refused by its bare name,
    // from the working folder.
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QWidget owner;
    HelpViewer viewer;
    {
        const Watchdog watchdog("showing a guide whose picture is a pipe", TimeLimit);
        viewer.WinHelp(&owner, guide, HelpCommand::Index, 0);
        viewer.helpWindow()->browser()->viewport()->repaint();
        EXPECT_TRUE(test::HandlePendingEvents());
    }
    QDir::setCurrent(previousFolder);
    const QString shown = viewer.helpWindow()->browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Before")));
    EXPECT_TRUE(shown.contains(QStringLiteral("After")));
    // No one holds the pipe open for reading: a writer that does not wait
    // finds no reader.
    const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(writer, -1);
    EXPECT_EQ(errno, ENXIO);
    if (writer >= 0) {
        close(writer);
    }
}

} // namespace
} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"
#include "platform/window_size_memory.h"
#include "support/temp_folder.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace wavelon {
namespace {

using test::TempFolder;

// Checks that a window's size goes to a settings file and comes back with the next window built on
// the same file. The tests make a window, show it, resize it and destroy it, then build another
// one and compare sizes. Only sizes set while the window is shown are kept, so they wait for it to
// be exposed before they resize. Further tests put unusable values, links, pipes and folders where
// the file or its lock belongs, under a time limit so that a blocked open fails instead of
// hanging. This size is also the one the help window opens with when it remembers nothing, so the
// two have to agree.
const QSize DefaultSize{640, 560};

// A window of the default size that takes its size from `file`.
std::unique_ptr<QWidget> RememberedWindow(const QString& file) {
    auto window = std::make_unique<QWidget>();
    // The default is set before the size memory is attached, because attaching it applies a stored
    // size at once. The other way round the default would overwrite it.
    window->resize(DefaultSize);
    new WindowSizeMemory(window.get(), file, QStringLiteral("test/size"));
    return window;
}

TEST(WindowSizeMemory, AWindowComesBackAtTheSizeTheUserGaveIt) {
    TempFolder folder;
    const QString file = folder.file("sizes.ini");
    {
        auto window = RememberedWindow(file);
        EXPECT_EQ(window->size(), DefaultSize); // nothing kept yet
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->resize(500, 420);
        // Two sizes in a row: the later one must win. The window is destroyed at the closing
        // brace, and the size has to be in the file by then, for the next window reads it at once.
        window->resize(520, 430);
    }
    EXPECT_EQ(RememberedWindow(file)->size(), QSize(520, 430));
}

// Each window here is a temporary that is destroyed at the end of its statement without being
// shown. Its 300 by 300 must not be stored, and not even an empty file may appear.
TEST(WindowSizeMemory, SizesSetWhileHiddenAreNotKept) {
    TempFolder folder;
    const QString file = folder.file("sizes.ini");
    RememberedWindow(file)->resize(300, 300);
    EXPECT_EQ(RememberedWindow(file)->size(), DefaultSize);
    EXPECT_FALSE(QFile::exists(file));
}

struct StoredCase {
    const char* what;
    std::string text;
    QSize expected;
};

TEST(WindowSizeMemory, AStoredSizeThatDoesNotFitIsNotTaken) {
    // The area left free by panels and the like, which is the most a window may take. The expected
    // value is read from the running screen, as it differs between machines.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // A value that cannot be read or is too small falls back to the default, while one that is too
    // large is cut down to the screen: 30000 by 20000 becomes the available area.
    const StoredCase cases[] = {
        {"garbage", "[test]\nsize=garbage\n", DefaultSize},
        {"too small to use", "[test]\nsize=@Size(120 90)\n", DefaultSize},
        {"larger than the screen", "[test]\nsize=@Size(30000 20000)\n", screen},
        {"another key only", "[other]\nsize=@Size(400 300)\n", DefaultSize},
        {"a size that fits", "[test]\nsize=@Size(400 300)\n", QSize(400, 300)},
    };
    for (const StoredCase& c : cases) {
        TempFolder folder;
        EXPECT_EQ(RememberedWindow(folder.write("sizes.ini", c.text))->size(), c.expected)
            << c.what;
    }
}

TEST(WindowSizeMemory, TheFileLivesBesideTheSettingsFile) {
    EXPECT_EQ(WindowSizeMemory::fileBeside(QStringLiteral("/home/ann/.config/Wavelon/Wavelon.ini")),
              QStringLiteral("/home/ann/.config/Wavelon/window-sizes.ini"));
}

TEST(HelpViewerSize, TheHelpWindowKeepsItsSizeBetweenRuns) {
    TempFolder folder;
    const QString helpFile = folder.write("wvl.hlp", "<html><body>Help</body></html>");
    const QString sizes = folder.file("window-sizes.ini");
    QWidget owner;
    {
        // The first viewer is gone before the second is built on the same sizes file, which stands
        // in for closing the program and starting it again.
        HelpViewer viewer(sizes);
        viewer.WinHelp(&owner, helpFile, HelpCommand::Index, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.helpWindow()));
        viewer.helpWindow()->resize(480, 360);
        viewer.WinHelp(&owner, helpFile, HelpCommand::Quit, 0);
    }
    HelpViewer viewer(sizes);
    viewer.WinHelp(&owner, helpFile, HelpCommand::Index, 0);
    EXPECT_EQ(viewer.helpWindow()->size(), QSize(480, 360));

    // A viewer told of no file leaves the window at its own size.
    HelpViewer forgetful;
    forgetful.WinHelp(&owner, helpFile, HelpCommand::Index, 0);
    EXPECT_EQ(forgetful.helpWindow()->size(), DefaultSize);
}

// The type of what stands at `path`, without following a link or opening it.
mode_t TypeAt(const QString& path) {
    struct stat status {};
    // The mask leaves only the type bits, so the result can be compared with S_IFIFO or S_IFDIR
    // whatever the permissions are. Nothing at the path gives 0.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Shows a window kept by `file` and resizes it as the user would, then lets
// it go, all under a time limit: a file that blocks fails the test.
QSize ResizedAndReopened(const QString& file, const char* what) {
    // Declared first and so destroyed last: the time limit also covers the window's destruction
    // and the reading by the second window, either of which could block on a pipe.
    const test::Watchdog watchdog(what, std::chrono::seconds(10));
    {
        auto window = RememberedWindow(file);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            // A fatal assertion returns without a value and cannot be used in a function that
            // returns a size, so the failure is recorded and the run goes on.
            ADD_FAILURE() << "the window was never shown";
        }
        window->resize(500, 420);
    }
    // Gives 500 by 420 if the resize was kept, and the default size if the file was neither
    // written nor read.
    return RememberedWindow(file)->size();
}

struct HostileCase {
    // Becomes part of the test's name, where only letters, digits and underscores are allowed, so
    // it must have no spaces.
    const char* name;
    // Makes what stands at `sizes` or beside it; skips when it cannot.
    std::function<void(const TempFolder&, const QString& sizes)> make;
    QString hostilePath; // relative to the folder: what must stay as it is
    mode_t type;         // and its type
};

class HostileSizeFileTest : public testing::TestWithParam<HostileCase> {};

// The sizes file is kept by the settings file's rules: what is not a regular
// file of the user's own is neither read nor replaced, and nothing blocks.
TEST_P(HostileSizeFileTest, IsLeftAsItIsAndNeverBlocks) {
    const HostileCase& c = GetParam();
    TempFolder folder;
    const QString sizes = folder.file("window-sizes.ini");
    c.make(folder, sizes);
    // A skip or failed assertion inside make() leaves only that function, so the test has to
    // notice it and stop by itself.
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(ResizedAndReopened(sizes, c.name), DefaultSize);
    // Checks the type after the window has been opened, resized and reopened: a pipe replaced by a
    // regular file would show here.
    EXPECT_EQ(TypeAt(folder.file(c.hostilePath)), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSizeFileTest,
    testing::Values(
        HostileCase{"Fifo",
                    [](const TempFolder&, const QString& sizes) {
                        ASSERT_EQ(::mkfifo(QFile::encodeName(sizes).constData(), 0600), 0);
                    },
                    "window-sizes.ini", S_IFIFO},
        HostileCase{"LinkToADevice",
                    [](const TempFolder& folder, const QString& sizes) {
                        const QString node = folder.file("zero");
                        // The device node stands beside the sizes file, which is only a link to
                        // it. The type check therefore looks at the node, to see that writing
                        // through the link did not replace it.
                        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600,
                                    makedev(1, 5)) != 0) {
                            GTEST_SKIP() << "needs to run as root to make a device node";
                        }
                        ASSERT_TRUE(QFile::link(node, sizes));
                    },
                    "zero", S_IFCHR},
        HostileCase{"LockFolder",
                    [](const TempFolder&, const QString& sizes) {
                        // Here the sizes file itself is free, but a folder already has the name of
                        // its lock. The size is then not kept at all, and the folder stays.
                        ASSERT_TRUE(QDir().mkdir(sizes + ".lock"));
                    },
                    "window-sizes.ini.lock", S_IFDIR},
        HostileCase{"LockFifo",
                    [](const TempFolder&, const QString& sizes) {
                        ASSERT_EQ(::mkfifo(QFile::encodeName(sizes + ".lock").constData(), 0600),
                                  0);
                    },
                    "window-sizes.ini.lock", S_IFIFO}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

TEST(WindowSizeMemory, ALinkToTheUsersOwnFileIsFollowedAndTheRestOfItKept) {
    TempFolder folder;
    ASSERT_TRUE(QDir().mkdir(folder.file("dotfiles")));
    const QString target = folder.write("dotfiles/sizes.ini",
                                        "; mine\n[other]\nkeep=1\n[test]\nsize=@Size(400 300)\n");
    const QString sizes = folder.file("window-sizes.ini");
    ASSERT_TRUE(QFile::link(target, sizes));
    EXPECT_EQ(ResizedAndReopened(sizes, "a link to the user's own file"), QSize(500, 420));
    EXPECT_TRUE(QFileInfo(sizes).isSymLink());
    // Only the size line differs from what was written above. The comment, the other section and
    // the order of the lines must survive, so the file cannot simply be written out anew from the
    // one known key.
    EXPECT_EQ(TempFolder::read(target), "; mine\n[other]\nkeep=1\n[test]\nsize=@Size(500 420)\n");
}

TEST(WindowSizeMemory, ADragIsKeptOnceItSettles) {
    TempFolder folder;
    const QString file = folder.file("sizes.ini");
    auto window = RememberedWindow(file);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Ten sizes, from 400 to 490 wide, with no return to the event loop between them, as in a
    // quick drag.
    for (int width = 400; width < 500; width += 10) {
        window->resize(width, 300);
    }
    EXPECT_FALSE(QFile::exists(file)) << "not each step of the drag";
    // This runs the event loop for up to five seconds until the file holds the last size, 490 by
    // 300. The window is still alive, so the write comes from the size having settled and not from
    // the window being closed.
    QTRY_COMPARE_WITH_TIMEOUT(TempFolder::read(file), std::string("[test]\nsize=@Size(490 300)\n"),
                              5000);
}

} // namespace
} // namespace wavelon

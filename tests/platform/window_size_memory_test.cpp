// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"
#include "platform/window_size_memory.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace wavelon {
namespace {

using test::TempFolder;

// Also the size a help window opens at when nothing is remembered: the last check in this file
// compares the two, so they have to change together.
const QSize DefaultSize{640, 560};

// A window of the default size that takes its size from `file`.
std::unique_ptr<QWidget> RememberedWindow(const QString& file) {
    auto window = std::make_unique<QWidget>();
    // The default must be set before the memory is attached, since a stored size is applied by the
    // time this function returns and a later resize would overwrite it.
    window->resize(DefaultSize);
    // The key is a group and a name, so in the INI file it is the entry "size" under "[test]", as
    // the stored cases below write it.
    new WindowSizeMemory(window.get(), file, QStringLiteral("test/size"));
    return window;
}

TEST(WindowSizeMemory, AWindowComesBackAtTheSizeTheUserGaveIt) {
    TempFolder folder;
    const QString file = folder.file("sizes.ini");
    {
        // The inner block destroys this window before the next one reads the file, as closing the
        // program would.
        auto window = RememberedWindow(file);
        EXPECT_EQ(window->size(), DefaultSize); // nothing kept yet
        window->show();
        // Sizes set while hidden are not kept, so the window must really be on screen before it is
        // resized.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->resize(500, 420);
        // Of two sizes in a row the later one is kept.
        window->resize(520, 430);
    }
    EXPECT_EQ(RememberedWindow(file)->size(), QSize(520, 430));
}

TEST(WindowSizeMemory, SizesSetWhileHiddenAreNotKept) {
    TempFolder folder;
    const QString file = folder.file("sizes.ini");
    // The temporary window is gone at the end of this statement, so whatever it would store is on
    // disk before the next line reads.
    RememberedWindow(file)->resize(300, 300);
    EXPECT_EQ(RememberedWindow(file)->size(), DefaultSize);
    // With nothing to keep, not even an empty file is created.
    EXPECT_FALSE(QFile::exists(file));
}

// The text is the whole INI file; @Size(w h) is how QSettings writes a QSize. The first member
// names the case when a check fails.
struct StoredCase {
    const char* what;
    std::string text;
    QSize expected;
};

TEST(WindowSizeMemory, AStoredSizeThatDoesNotFitIsNotTaken) {
    // The limit depends on the machine running the test, so it is asked for. A stored size that is
    // too large is cut to it, while one that is too small gives way to the default.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const StoredCase cases[] = {
        {"garbage", "[test]\nsize=garbage\n", DefaultSize},
        {"too small to use", "[test]\nsize=@Size(120 90)\n", DefaultSize},
        {"larger than the screen", "[test]\nsize=@Size(30000 20000)\n", screen},
        {"another key only", "[other]\nsize=@Size(400 300)\n", DefaultSize},
        {"a size that fits", "[test]\nsize=@Size(400 300)\n", QSize(400, 300)},
    };
    for (const StoredCase& c : cases) {
        // A new folder for each case keeps one case's file from reaching the next.
        TempFolder folder;
        EXPECT_EQ(RememberedWindow(folder.write("sizes.ini", c.text))->size(), c.expected)
            << c.what;
    }
}

TEST(WindowSizeMemory, TheFileLivesBesideTheSettingsFile) {
    // The folder stays and just the file name is replaced.
    EXPECT_EQ(WindowSizeMemory::FileBeside(QStringLiteral("/home/ann/.config/Wavelon/Wavelon.ini")),
              QStringLiteral("/home/ann/.config/Wavelon/window-sizes.ini"));
}

TEST(HelpViewerSize, TheHelpWindowKeepsItsSizeBetweenRuns) {
    TempFolder folder;
    const QString helpFile = folder.write("wvl.hlp", "<html><body>Help</body></html>");
    const QString sizes = folder.file("window-sizes.ini");
    QWidget owner;
    {
        // This viewer stands for the first run. It must be destroyed before the second one is
        // made, which then has nothing but the file to learn the size from.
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

} // namespace
} // namespace wavelon

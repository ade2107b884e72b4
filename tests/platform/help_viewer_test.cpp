// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/guide_browser.h"
#include "platform/help_file_path.h"
#include "platform/help_viewer.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wavelon {
namespace {

using test::TempFolder;

// A help file whose sections are each followed by enough text that any of
// them can be scrolled to the top of the window.
std::string FixtureHelp() {
    // A Context request with number N leads to the anchor "context-N", so 200 reaches "View
    // section". Index leads to "context-10" and HelpOnHelp to "using-help". The section cases
    // below repeat these names and headings.
    const std::pair<const char*, const char*> sections[] = {
        {"context-10", "Contents section"},
        {"context-100", "People section"},
        {"context-200", "View section"},
        {"context-300", "Interpretation section"},
        {"using-help", "Using help section"}};
    std::string html = "<html><head><meta charset=\"utf-8\"><title>Fixture</title></head><body>";
    for (const auto& [anchor, heading] : sections) {
        html += std::string("<h2><a name=\"") + anchor + "\"></a>" + heading + "</h2>";
        for (int i = 0; i < 60; ++i) {
            html += "<p>Text of the " + std::string(heading) + ".</p>";
        }
    }
    return html + "</body></html>";
}

// The text must match exactly, with the ampersand that marks the shortcut key: "&Back", not
// "Back". The search covers nested children too and gives null when no button has the text.
QPushButton* Button(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Gives each test its own folder, help file and viewer. Members are destroyed in reverse order, so
// the viewer goes before the owner it was handed and before the folder holding the file it shows.
class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override { helpFile = folder.write("wvl.hlp", FixtureHelp()); }

    // Works on the fixture's own file; tests of another path call WinHelp directly. The number
    // matters to Context, and the other commands leave it at 0.
    void help(HelpCommand command, uint32_t data = 0) {
        viewer.WinHelp(&owner, helpFile, command, data);
    }
    // Null until a request has made a window. After Quit the window is hidden but still there, so
    // this still gives its browser.
    QTextBrowser* browser() const {
        return viewer.helpWindow() ? viewer.helpWindow()->browser() : nullptr;
    }
    // The section shown, by its anchor.
    std::string fragment() const { return browser()->source().fragment().toStdString(); }
    // The heading or paragraph at the top of the visible text.
    std::string topLine() const {
        // The point is in the viewport's coordinates, just inside its top left corner. Taking the
        // block gives the whole heading or paragraph, even where it wraps over several lines.
        return browser()->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
    }

    TempFolder folder;
    QString helpFile;
    QWidget owner;
    HelpViewer viewer;
};

// The anchor is checked against the address the browser shows and the heading against the text at
// the top of the view, so a case fails if the address changes but the view does not scroll.
struct SectionCase {
    HelpCommand command;
    uint32_t data;
    const char* anchor;
    const char* heading;
};

// HelpViewerTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HelpViewerSectionTest : public HelpViewerTest,
                              public testing::WithParamInterface<SectionCase> {};

TEST_P(HelpViewerSectionTest, ShowsTheSectionAtTheTopOfTheWindow) {
    const SectionCase& c = GetParam();
    help(c.command, c.data);
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(viewer.helpWindow()->isVisible());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, and two spellings of one file would differ as text.
    EXPECT_EQ(QFileInfo(browser()->source().toLocalFile()).canonicalFilePath().toStdString(),
              QFileInfo(helpFile).canonicalFilePath().toStdString());
    EXPECT_EQ(fragment(), c.anchor);
    EXPECT_EQ(topLine(), c.heading);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HelpViewerSectionTest,
    testing::Values(SectionCase{HelpCommand::Context, 200, "context-200", "View section"},
                    SectionCase{HelpCommand::Context, 300, "context-300", "Interpretation section"},
                    SectionCase{HelpCommand::Index, 0, "context-10", "Contents section"},
                    SectionCase{HelpCommand::HelpOnHelp, 0, "using-help", "Using help section"}));

// The file is already loaded when the second request comes, so each step only has to move within
// it, and both go upwards: from 300 to 100 and then to the contents.
TEST_F(HelpViewerTest, MovesBetweenSectionsOfTheOpenFile) {
    help(HelpCommand::Context, 300);
    help(HelpCommand::Context, 100);
    EXPECT_EQ(topLine(), "People section");
    help(HelpCommand::Index);
    EXPECT_EQ(topLine(), "Contents section");
}

// Walks the history: 200 is the first place and has nothing before or after it, Contents adds
// context-10, Back returns to 200 and Forward goes to context-10 again. The section is checked at
// the top of the view too, so the history has to bring back the scroll position and not only the
// address.
TEST_F(HelpViewerTest, BackForwardAndContentsButtons) {
    help(HelpCommand::Context, 200);
    QWidget* window = viewer.helpWindow();
    QPushButton* back = Button(window, QStringLiteral("&Back"));
    QPushButton* forward = Button(window, QStringLiteral("&Forward"));
    QPushButton* contents = Button(window, QStringLiteral("&Contents"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(fragment(), "context-10");
    ASSERT_TRUE(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(fragment(), "context-200");
    EXPECT_EQ(topLine(), "View section");
    ASSERT_TRUE(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(fragment(), "context-10");
    EXPECT_EQ(topLine(), "Contents section");
}

// The command is given while the window is already open, so the button has to appear in that
// window at once. The viewer must also keep the command across a Quit: the count is 1 after the
// first click and 2 after the one in the reopened window.
TEST_F(HelpViewerTest, AboutWavelonIsOfferedOnceTheProgramGivesIt) {
    help(HelpCommand::Index);
    ASSERT_NE(viewer.helpWindow(), nullptr);
    EXPECT_FALSE(viewer.helpWindow()->aboutButton()->isVisible());
    int shown = 0;
    viewer.setAboutCommand([&shown] { ++shown; });
    QPushButton* about = Button(viewer.helpWindow(), QStringLiteral("&About Wavelon..."));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    // A window opened after a quit offers it too.
    help(HelpCommand::Quit);
    help(HelpCommand::Context, 100);
    EXPECT_TRUE(viewer.helpWindow()->aboutButton()->isVisible());
    QTest::mouseClick(viewer.helpWindow()->aboutButton(), Qt::LeftButton);
    EXPECT_EQ(shown, 2);
}

// One path lies in a folder that does not exist, the other is a folder itself. In both cases the
// window opens all the same and its text names the path and says that it could not be opened.
TEST_F(HelpViewerTest, UnreadableHelpFileIsExplainedInTheViewer) {
    const QString missing = folder.file("gone/wvl.hlp");
    const QString aFolder = folder.path();
    for (const QString& path : {missing, aFolder}) {
        viewer.WinHelp(&owner, path, HelpCommand::Context, 200);
        ASSERT_NE(browser(), nullptr);
        EXPECT_TRUE(viewer.helpWindow()->isVisible());
        const QString shown = browser()->toPlainText();
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("could not be opened"))) << shown.toStdString();
    }
}

// The file does not exist, so its path lands in the explanation. Read as markup, "<b>" would
// vanish and "&amp;" would turn into "&", and the plain text would no longer contain the path.
TEST_F(HelpViewerTest, PathIsShownAsTextNotMarkup) {
    const QString odd = folder.file("<b>&amp;.hlp");
    viewer.WinHelp(&owner, odd, HelpCommand::Index, 0);
    EXPECT_TRUE(browser()->toPlainText().contains(odd));
}

// Stands in for the desktop's handler of web and mail links.
class ExternalLinks : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the name of its slot, so open must remain a slot of a Q_OBJECT
    // class; that is also why the moc output is included at the end of the file.
    ExternalLinks() {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // Qt keeps a plain pointer to the handler, so each scheme is released before the object goes.
    ~ExternalLinks() override {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

// Clicks the link whose text is `text` in the browser.
void ClickLink(QTextBrowser* browser, const QString& text) {
    // The found text comes back as a selection, and a null cursor means the text is not in the
    // document. The assertion then leaves only this helper, and the calling test goes on.
    QTextCursor cursor = browser->document()->find(text);
    ASSERT_FALSE(cursor.isNull()) << text.toStdString();
    // One character into the text, so the rectangle lies within the link and not on its edge.
    cursor.setPosition(cursor.selectionStart() + 1);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(cursor).center();
    // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
    // browser widget around it.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(HelpViewerTest, OnlyTheGuidesOwnSectionsAreFollowed) {
    // A picture that is a device would be read for ever if it were loaded.
    folder.write("other.html", "<html><body>Another file</body></html>");
    helpFile = folder.write("links.hlp",
                            "<html><body><h2><a name=\"context-10\"></a>Contents</h2>"
                            "<p><img src=\"file:///dev/zero\"><img src=\"other.html\"></p>"
                            "<p><a href=\"file:///dev/zero\">zero link</a></p>"
                            "<p><a href=\"other.html\">other link</a></p>"
                            "<p><a href=\"ftp://example.org/f\">ftp link</a></p>"
                            "<p><a href=\"https://example.org/guide\">web link</a></p>"
                            "<p><a href=\"mailto:help@example.org\">mail link</a></p>"
                            "<p><a href=\"#using-help\">own link</a></p>" +
                                std::string(2000, ' ') +
                                "<h2><a name=\"using-help\"></a>Using help</h2></body></html>");
    ExternalLinks external;
    help(HelpCommand::Index);
    // Links that are refused or handed to the desktop must leave the browser at this address, so
    // it is compared after each of them until the guide's own link moves it.
    const QUrl shown = browser()->source();

    for (const char* text : {"zero link", "other link", "ftp link"}) {
        ClickLink(browser(), QString::fromLatin1(text));
        EXPECT_EQ(browser()->source(), shown) << text;
    }
    EXPECT_TRUE(external.opened.isEmpty()) << external.opened.join(' ').toStdString();

    // Web and mail links go to the desktop, once each and in the order of the clicks, while the
    // guide stays where it was.
    ClickLink(browser(), QStringLiteral("web link"));
    ClickLink(browser(), QStringLiteral("mail link"));
    EXPECT_EQ(external.opened,
              (QStringList{"https://example.org/guide", "mailto:help@example.org"}));
    EXPECT_EQ(browser()->source(), shown);

    ClickLink(browser(), QStringLiteral("own link"));
    EXPECT_EQ(fragment(), "using-help");
}

// A file one byte past the limit is refused by its size, and a device by its
// kind, before either is opened.
TEST_F(HelpViewerTest, ADeviceOrAHugeFileIsNoHelpFile) {
    const QString huge = folder.file("huge.hlp");
    {
        // The block closes the file before the viewer looks at it. resize sets the length without
        // the test having to write that many bytes.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(GuideBrowser::MaxResourceSize + 1));
    }
    const QString device = folder.file("device.hlp");
    // The link has an ordinary help file's name, so the refusal has to come from what it points to
    // and not from how the path looks.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const std::pair<QString, QString> cases[] = {
        {huge, QStringLiteral("it is too large to be a help file")},
        {device, QStringLiteral("it is not a file")},
    };
    for (const auto& [path, reason] : cases) {
        viewer.WinHelp(&owner, path, HelpCommand::Context, 200);
        ASSERT_NE(browser(), nullptr);
        const QString shown = browser()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("could not be opened"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(reason)) << shown.toStdString();
    }
}

// Both requests name the same path and section. The second must try the file again and not take
// the page with the explanation for the one already shown.
TEST_F(HelpViewerTest, HelpFileThatAppearsLaterIsShownOnTheNextRequest) {
    const QString later = folder.file("later.hlp");
    viewer.WinHelp(&owner, later, HelpCommand::Context, 200);
    EXPECT_TRUE(browser()->toPlainText().contains(later));

    ASSERT_TRUE(QFile::copy(helpFile, later));
    viewer.WinHelp(&owner, later, HelpCommand::Context, 200);
    EXPECT_EQ(fragment(), "context-200");
    EXPECT_EQ(topLine(), "View section");
}

// Two sections are in the history when the file goes. The next request has to notice that,
// although the text is already loaded, and then Back must be disabled, since both earlier places
// were in the removed file.
TEST_F(HelpViewerTest, HelpFileThatDisappearsLeavesNoWayBackToIt) {
    help(HelpCommand::Context, 200);
    help(HelpCommand::Index);
    ASSERT_TRUE(QFile::remove(helpFile));
    help(HelpCommand::Context, 100);
    EXPECT_TRUE(browser()->toPlainText().contains(helpFile));
    EXPECT_FALSE(Button(viewer.helpWindow(), QStringLiteral("&Back"))->isEnabled());
}

// Quit hides the window but keeps it, so helpWindow() can still be asked afterwards. The next
// request shows it again at the section then asked for, not at the one it was closed on.
TEST_F(HelpViewerTest, QuitClosesTheViewerAndTheNextRequestReopensIt) {
    help(HelpCommand::Context, 200);
    ASSERT_TRUE(viewer.helpWindow()->isVisible());
    help(HelpCommand::Quit);
    EXPECT_FALSE(viewer.helpWindow()->isVisible());
    help(HelpCommand::Context, 100);
    EXPECT_TRUE(viewer.helpWindow()->isVisible());
    EXPECT_EQ(topLine(), "People section");
}

TEST_F(HelpViewerTest, OpenHelpDoesNotKeepTheProgramRunning) {
    // The help window stays visible throughout. Qt ends the loop when the last window that counts
    // is closed, so closing mainWindow ends it only if the help window does not count.
    help(HelpCommand::Context, 200);
    QWidget mainWindow;
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    // Closing the last window of the program ends its event loop with 0; the
    // second timer only ends a loop that would otherwise run on.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer runsOn;
    runsOn.setSingleShot(true);
    QObject::connect(&runsOn, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // If the loop is still running after ten seconds it ends with 1, so the test fails on the exit
    // code instead of hanging.
    runsOn.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// Quit must not create a window just to close it.
TEST_F(HelpViewerTest, QuitBeforeAnyHelpOpensNothing) {
    help(HelpCommand::Quit);
    EXPECT_EQ(viewer.helpWindow(), nullptr);
}

// Clicks through the window system, which drops input to windows that a modal
// dialog blocks.
void ClickThroughWindowSystem(QWidget* widget) {
    // A widget has a window handle only once its window has been created, so callers wait for the
    // window to be exposed first. The button's centre is turned into the window's coordinates
    // because the click is sent to the window and not to the button.
    QWidget* window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

// The history is 200, then context-10, then 100 asked for while the dialog is open, so Back has to
// land on context-10. That it does shows that the click got through the dialog's block. Afterwards
// the same window, at the same section, must still be there.
TEST_F(HelpViewerTest, HelpAskedForInsideAModalDialogCanBeUsedAndOutlivesIt) {
    help(HelpCommand::Context, 200);
    help(HelpCommand::Index);

    auto dialog = std::make_unique<QDialog>(&owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());

    // The check below can fail: an ordinary window is blocked by the dialog.
    QPushButton bystander(QStringLiteral("Bystander"));
    bystander.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bystander));
    int bystanderClicks = 0;
    QObject::connect(&bystander, &QPushButton::clicked, [&] { ++bystanderClicks; });
    ClickThroughWindowSystem(&bystander);
    ASSERT_EQ(bystanderClicks, 0);

    help(HelpCommand::Context, 100);
    QWidget* window = viewer.helpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ClickThroughWindowSystem(Button(window, QStringLiteral("&Back")));
    EXPECT_EQ(fragment(), "context-10");

    // Qt deletes a widget's children with it, so the help window must no longer be a child of the
    // dialog at the reset.
    dialog->hide();
    dialog.reset();
    ASSERT_EQ(viewer.helpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fragment(), "context-10");
}

// WA_Moved marks a window that has been given a position of its own, so it must be unset the first
// time for the window system to choose the place. Once moved to 70, 90, the window must stay there
// when help is asked for from a second dialog.
TEST_F(HelpViewerTest, HelpFirstOpenedInADialogIsPlacedByTheWindowSystemAndThenKeepsItsPlace) {
    auto first = std::make_unique<QDialog>(&owner);
    first->setWindowModality(Qt::ApplicationModal);
    first->show();
    help(HelpCommand::Context, 100);
    QWidget* window = viewer.helpWindow();
    ASSERT_NE(window, nullptr);
    // Never shown before, it has no place to keep: a place of its own would
    // be the screen's corner, title bar above the edge.
    EXPECT_FALSE(window->testAttribute(Qt::WA_Moved));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    window->move(70, 90);
    const QPoint place = window->pos();
    first->hide();
    first.reset();
    auto second = std::make_unique<QDialog>(&owner);
    second->setWindowModality(Qt::ApplicationModal);
    second->show();
    help(HelpCommand::Context, 200);
    ASSERT_EQ(viewer.helpWindow(), window);
    EXPECT_EQ(window->pos(), place);
}

// Here the dialog is destroyed without being hidden first, so the help window has to get clear of
// it during the destruction itself. The same window must remain, visible and still at its section.
TEST_F(HelpViewerTest, HelpWindowSurvivesAModalDialogDeletedWhileOpen) {
    auto dialog = std::make_unique<QDialog>(&owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    help(HelpCommand::Context, 200);
    QWidget* window = viewer.helpWindow();
    dialog.reset();
    ASSERT_EQ(viewer.helpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(topLine(), "View section");
}

// The help file the build puts beside the program.
class InstalledHelpFileTest : public testing::Test {
protected:
    static QString installedHelpFile() {
        return HelpFilePathFor(QStringLiteral(WAVELON_BIN_DIR "/wavelon"));
    }

    // Anchor names are part of the character format, so the text is walked block by block and
    // fragment by fragment. A set is enough, as one name may sit on several fragments and only its
    // presence is asked for.
    static QSet<QString> anchorNames(const QTextDocument& document) {
        QSet<QString> names;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                for (const QString& name : it.fragment().charFormat().anchorNames()) {
                    names.insert(name);
                }
            }
        }
        return names;
    }
};

TEST_F(InstalledHelpFileTest, HasASectionForEveryHelpContext) {
    // Without the file the viewer would show its explanation instead, and every anchor below would
    // be reported missing rather than the file.
    ASSERT_TRUE(QFileInfo::exists(installedHelpFile())) << installedHelpFile().toStdString();
    HelpViewer viewer;
    QWidget owner;
    viewer.WinHelp(&owner, installedHelpFile(), HelpCommand::Index, 0);
    QTextDocument* document = viewer.helpWindow()->browser()->document();
    const QSet<QString> names = anchorNames(*document);
    // The list is written by hand, so the section of a new help context is checked only once its
    // anchor is added here.
    for (const char* anchor :
         {"context-10", "context-100", "context-200", "context-300", "context-400", "context-500",
          "context-700", "using-help", "troubleshooting"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(anchor))) << anchor;
    }
}

// Compares two passes over one document: the names that can be reached and the links that point at
// them.
TEST_F(InstalledHelpFileTest, EveryLinkLeadsToASection) {
    HelpViewer viewer;
    QWidget owner;
    viewer.WinHelp(&owner, installedHelpFile(), HelpCommand::Index, 0);
    const QTextDocument& document = *viewer.helpWindow()->browser()->document();
    const QSet<QString> names = anchorNames(document);
    int links = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A named target counts as an anchor too but has no address, so it is passed over;
            // only links are counted and checked.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                continue;
            }
            ++links;
            const QString href = format.anchorHref();
            // Links must stay inside the guide. With the leading '#' taken off, "#using-help" is
            // looked up as "using-help".
            ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << href.toStdString();
            EXPECT_TRUE(names.contains(href.mid(1))) << href.toStdString();
        }
    }
    // A document without links would pass the loop unchecked, for example the text shown when the
    // file cannot be opened.
    EXPECT_GT(links, 0);
}

} // namespace
} // namespace wavelon

#include "help_viewer_test.moc"

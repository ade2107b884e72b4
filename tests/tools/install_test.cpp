// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the build as a user or a package would, and checks that every file
// lies where the program and the desktop look for it.
#include "cli/gui_library.h"
#include "dat/message_source.h"
#include "platform/help_file_path.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace wavelon {
namespace {

// Checks what the build delivers by running the real tools on it and reading the files they leave.
// One fixture runs cmake --install into a temporary prefix, the other runs cpack and unpacks the
// resulting .deb; each does so once for its suite, and its tests then read the shared result. Most
// checks go through `RunProgram`, which gives a tool's exit code and text, or through small
// readers for desktop entries, XML and pictures. A check whose tool is not installed is skipped,
// while a failed install or packaging run fails each test of its fixture.
const QString BuildDir = QStringLiteral(WAVELON_BUILD_DIR);
const QString SourceDir = QStringLiteral(WAVELON_SOURCE_DIR);
const QString AppId = QStringLiteral(WAVELON_APP_ID);
// A path relative to the install prefix: the tests append it to the temporary prefix or to "/usr/"
// in the unpacked package.
const QString GuiLibraries = QStringLiteral(WAVELON_GUI_LIBRARY_DIR);
// The window's library and the pictures'.
const std::pair<GuiPart, QString> GuiParts[] = {
    {GuiPart::Window, GuiLibraries + QStringLiteral("/wavelon-gui.so")},
    {GuiPart::Pictures, GuiLibraries + QStringLiteral("/wavelon-pictures.so")}};
// May be empty, and then the metadata must hold no addresses.
const QString Homepage = QStringLiteral(WAVELON_HOMEPAGE);
// Variables at namespace scope are initialised in the order they stand in the file, so `BuildDir`
// has to stay above this line, and `SourceDir` and `AppId` above `IconSource`.
const QString BuiltMessageFile = BuildDir + QStringLiteral("/bin/Wavelon.dat");
const QString IconSource =
    SourceDir + QStringLiteral("/packaging/") + AppId + QStringLiteral(".svg");

// The default of -1 makes a run that was never made, timed out or crashed fail a comparison with
// 0.
struct ProgramRun {
    int exitCode = -1;  // -1: did not run to its end
    std::string output; // standard output and error together
};

// Runs a program to its end and collects what it printed. The arguments go to it as they are, with
// no shell between, so spaces need no quoting and a redirection needs an explicit `sh -c`. On a
// timeout the QProcess destructor kills the program, so nothing is left running after the return.
ProgramRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Has to be set before `start`. With both channels in one text, a test that expects empty
    // output also proves that nothing came on standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProgramRun run;
    // The wait ends after 240000 ms, four minutes, and also gives false when the program could not
    // be started. A crash does finish the process, so the exit status has to be asked for
    // separately.
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit) {
        run.output = "did not run: " + process.errorString().toStdString() + "\n" +
                     process.readAll().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.output = process.readAll().toStdString();
    return run;
}

// A manual page as man renders it, wide enough that no line is broken;
// empty when man did not finish.
QString RenderedManualPage(const QString& path) {
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed UTF-8 locale makes the output fit the `fromUtf8` below, whatever locale the tests
    // run in.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // At a narrow width a name such as "wavelon critical" could be split over two lines, and the
    // search for it in the page would fail.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    man.setProcessEnvironment(environment);
    // With -l man takes the argument as a file to show, not as the name of a page to look up in
    // the system's manual.
    man.start(QStringLiteral("man"), {QStringLiteral("-l"), path});
    return man.waitForFinished(60000) ? QString::fromUtf8(man.readAllStandardOutput()) : QString();
}

// A manual page has the sections a reader looks for.
void ExpectManualSections(const QString& page) {
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"}) {
        // The multiline option lets ^ and $ match at each line, so a heading counts when it stands
        // alone and flush left. The word "OPTIONS" inside a sentence or on an indented line does
        // not.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("^") + section + "$",
                                                     QRegularExpression::MultilineOption)))
            << section;
    }
}

// A file that cannot be opened gives a marker text, which tells it apart from an empty file in a
// failed comparison. Fed to the XML readers below, the marker yields no matching element.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The keys of a desktop entry's main group.
std::map<QString, QString> ReadDesktopEntry(const QString& path) {
    std::map<QString, QString> entry;
    bool inMainGroup = false;
    for (const QByteArray& rawLine : Contents(path).split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches the reading off. A group such as "[Desktop Action
            // New]" may have a Name and an Exec of its own, which would overwrite those of the
            // main group.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" gives -1 and one that starts with it gives 0; both are dropped. The
        // first "=" splits the line, so "Exec=a --b=c" is stored as the key "Exec" with the value
        // "a --b=c". A repeated key keeps its last value.
        if (inMainGroup && equals > 0) {
            entry[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        }
    }
    return entry;
}

// The text of every element of that name in an XML file, in document order.
QStringList ElementTexts(const QString& path, const QString& element, const QString& attribute = {},
                         const QString& attributeValue = {}) {
    QStringList texts;
    QXmlStreamReader xml(Contents(path));
    // The reader is also at its end after a syntax error, so a malformed file ends the loop with
    // the texts found until then.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element) {
            continue;
        }
        // With no attribute name given, each element of that name counts; otherwise its attribute
        // must have exactly the given value.
        if (!attribute.isEmpty() && xml.attributes().value(attribute) != attributeValue) {
            continue;
        }
        // Text inside child elements is taken in too, where the default would raise an error. The
        // call moves the reader on to the closing tag, so an element nested in one of the same
        // name adds no entry of its own.
        texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

QString Attribute(const QString& path, const QString& element, const QString& attribute) {
    QXmlStreamReader xml(Contents(path));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
            return xml.attributes().value(attribute).toString();
        }
    }
    return QStringLiteral("<none>");
}

// Counts the different pixel values, alpha included: one red, opaque in one pixel and half
// transparent in another, makes two. An image that failed to load has no pixels and gives 0, so a
// check for a minimum fails on it as well.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// The tools that validate desktop files are not needed to build; without
// them those checks are skipped, naming the package that provides them.
#define REQUIRE_TOOL(tool, package)                                                                \
    if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty()) {                          \
        GTEST_SKIP() << tool " is not installed (Debian package " package ")";                     \
    }

// ---------------------------------------------------------------------------
// cmake --install into a temporary prefix

class InstalledTreeTest : public testing::Test {
protected:
    // Installs once for the whole suite, so the tests share one tree and must not change it. The
    // result is kept rather than checked here, so that `SetUp` can report it in each test.
    static void SetUpTestSuite() {
        prefixFolder_ = std::make_unique<test::TempFolder>();
        install_ = RunProgram(QStringLiteral(WAVELON_CMAKE_COMMAND),
                              {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"),
                               prefixFolder_->path()});
    }
    // Deletes the installed tree when the suite's last test is over; the path functions below need
    // the folder and must not be called after this.
    static void TearDownTestSuite() { prefixFolder_.reset(); }

    // A fatal failure in `SetUp` keeps the test body from running, so no test looks at a
    // half-installed tree. The message carries the output of cmake.
    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.output; }

    static QString prefix() { return prefixFolder_->path(); }
    static QString installed(const QString& relative) { return prefix() + "/" + relative; }
    static QString desktopFile() {
        return installed(QStringLiteral("share/applications/") + AppId + ".desktop");
    }
    static QString metainfoFile() {
        return installed(QStringLiteral("share/metainfo/") + AppId + ".metainfo.xml");
    }

private:
    // Held by pointer so that the folder is made when the suite starts and not while the program's
    // static variables are initialised.
    static inline std::unique_ptr<test::TempFolder> prefixFolder_;
    static inline ProgramRun install_;
};

TEST_F(InstalledTreeTest, EveryFileIsInstalledInItsPlace) {
    struct Expected {
        QString path;
        bool executable;
    };
    const Expected expected[] = {
        {QStringLiteral("bin/wavelon"), true},
        {QStringLiteral("bin/wavelon-dat"), true},
        {QStringLiteral("share/wavelon/wavelon.hlp"), false},
        {QStringLiteral("share/wavelon/wavelon_de.hlp"), false},
        {QStringLiteral("share/wavelon/Wavelon.dat"), false},
        {QStringLiteral("share/man/man1/wavelon.1.gz"), false},
        {QStringLiteral("share/man/man1/wavelon-dat.1.gz"), false},
        {QStringLiteral("share/doc/wavelon/copyright"), false},
        {QStringLiteral("share/doc/wavelon/changelog.gz"), false},
        {QStringLiteral("share/applications/") + AppId + ".desktop", false},
        {QStringLiteral("share/metainfo/") + AppId + ".metainfo.xml", false},
        {QStringLiteral("share/icons/hicolor/scalable/apps/") + AppId + ".svg", false},
        {QStringLiteral("share/bash-completion/completions/wavelon"), false},
        {QStringLiteral("share/bash-completion/completions/wavelon-dat"), false},
    };
    for (const Expected& file : expected) {
        const QFileInfo info(installed(file.path));
        EXPECT_TRUE(info.isFile()) << file.path.toStdString();
        // Compared in both directions: a program without the execute permission fails, and so does
        // a data file that has it.
        EXPECT_EQ(info.isExecutable(), file.executable) << file.path.toStdString();
    }
    // Only programs go to bin.
    EXPECT_EQ(QDir(installed(QStringLiteral("bin"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("wavelon"), QStringLiteral("wavelon-dat")}));
}

TEST_F(InstalledTreeTest, ProgramsAreStripped) {
    // The skip inside the macro returns from the function it stands in, so the macro belongs in
    // the test body itself, ahead of the first use of the tool.
    REQUIRE_TOOL("readelf", "binutils");
    for (const char* program : {"bin/wavelon", "bin/wavelon-dat"}) {
        const ProgramRun run =
            RunProgram(QStringLiteral("readelf"), {QStringLiteral("--section-headers"),
                                                   QStringLiteral("--wide"), installed(program)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Shows that readelf really listed the sections. Without this, an empty or unexpected
        // listing would pass the search for forbidden names below.
        EXPECT_NE(run.output.find(".text"), std::string::npos) << run.output;
        // The full symbol table, two of the debug sections, and the section in which compilers
        // leave their version text; stripping is expected to have removed them.
        for (const char* section : {".symtab", ".debug_info", ".debug_line", ".comment"}) {
            EXPECT_EQ(run.output.find(section), std::string::npos) << program << " has " << section;
        }
    }
}

// Built with Debian's hardening: relocations read-only and bound at start.
TEST_F(InstalledTreeTest, ProgramsAreHardened) {
#ifndef WAVELON_HARDENED_BUILD
    // Returns from the test here, so the checks below run in a hardened build alone.
    GTEST_SKIP() << "a Debug or sanitizer build is not hardened";
#endif
    REQUIRE_TOOL("readelf", "binutils");
    for (const char* program : {"bin/wavelon", "bin/wavelon-dat"}) {
        // Both listings are needed: GNU_RELRO is an entry among the segments, while BIND_NOW is a
        // flag in the dynamic section. Together they let the loader resolve the imported functions
        // at start and then make the table of their addresses read-only.
        const ProgramRun run = RunProgram(
            QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--segments"),
                                        QStringLiteral("--wide"), installed(program)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("GNU_RELRO"), std::string::npos) << program;
        EXPECT_NE(run.output.find("BIND_NOW"), std::string::npos) << program;
    }
}

// The completion bash-completion loads completes both programs' commands and
// options (its own helpers stood in for by the least they must do).
TEST_F(InstalledTreeTest, BashCompletesTheCommandsAndOptions) {
    REQUIRE_TOOL("bash", "bash");
    // The first argument after a `bash -c` script becomes $0, so `source "$0"` loads the installed
    // completion file. `try` plays the part of the shell: for "try _wavelon wavelon cr" it drops
    // the function's name, sets COMP_WORDS to (wavelon cr) and COMP_CWORD to 2 - 1 = 1, calls the
    // function and prints the words with its answers. Inside, cur is then "cr" and prev is
    // "wavelon".
    const QString script = QStringLiteral(
        "_init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; "
        "prev=${COMP_WORDS[COMP_CWORD-1]}; words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; }\n"
        "_filedir() { COMPREPLY=(FILES); }\n"
        "source \"$0\"\n"
        "complete() { :; }\n"
        "try() { local f=$1; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); "
        "$f; echo \"$*: ${COMPREPLY[*]}\"; }\n"
        "try _wavelon wavelon cr\n"
        "try _wavelon wavelon critical Ann --format ''\n"
        "try _wavelon wavelon chart Ann --format ''\n"
        "try _wavelon wavelon day Ann --no\n"
        "try _wavelon_dat wavelon-dat --\n"
        "try _wavelon_dat wavelon-dat --list W\n");
    const ProgramRun run =
        RunProgram(QStringLiteral("bash"),
                   {QStringLiteral("-c"), script,
                    installed(QStringLiteral("share/bash-completion/completions/wavelon"))});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The empty last word of a call such as "--format ''" stands for a cursor after a space. `$*`
    // joins it with a space as well, which is why these lines have one before the colon. The
    // answers must match in their order too.
    EXPECT_EQ(run.output, "wavelon cr: critical\n"
                          "wavelon critical Ann --format : text csv ics json\n"
                          "wavelon chart Ann --format : png svg pdf\n"
                          "wavelon day Ann --no: --no-intuitional\n"
                          "wavelon-dat --: --list --help --version\n"
                          "wavelon-dat --list W: FILES\n");
}

// The window and the pictures come from private libraries, found from the
// program's folder; a library is not a program.
TEST_F(InstalledTreeTest, GuiLibrariesLieWhereTheInstalledProgramLoadsThem) {
    for (const auto& [part, path] : GuiParts) {
        const QFileInfo library(installed(path));
        EXPECT_TRUE(library.isFile()) << path.toStdString();
        EXPECT_FALSE(library.isExecutable()) << path.toStdString();
        // Ties the program's own lookup to the install rules. The lookup starts from a program
        // path under the temporary prefix, so a result that pointed into the build folder or the
        // system would not match.
        EXPECT_EQ(GuiLibraryPath(installed(QStringLiteral("bin/wavelon")), part).toStdString(),
                  library.filePath().toStdString());
    }
    // Lists the whole folder, so a further file installed there fails the test.
    EXPECT_EQ(
        QDir(installed(GuiLibraries)).entryList(QDir::Files),
        (QStringList{QStringLiteral("wavelon-gui.so"), QStringLiteral("wavelon-pictures.so")}));
}

TEST_F(InstalledTreeTest, GuiLibrariesAreStrippedAndHardened) {
    REQUIRE_TOOL("readelf", "binutils");
    for (const auto& [part, path] : GuiParts) {
        const ProgramRun sections =
            RunProgram(QStringLiteral("readelf"), {QStringLiteral("--section-headers"),
                                                   QStringLiteral("--wide"), installed(path)});
        ASSERT_EQ(sections.exitCode, 0) << sections.output;
        // As with the programs, a section that must be there proves the listing is real before
        // others are looked for in vain.
        EXPECT_NE(sections.output.find(".text"), std::string::npos) << sections.output;
        for (const char* section : {".symtab", ".debug_info", ".debug_line", ".comment"}) {
            EXPECT_EQ(sections.output.find(section), std::string::npos)
                << path.toStdString() << " has " << section;
        }
#ifdef WAVELON_HARDENED_BUILD
        // Guarded inside the loop instead of skipping the test, so that the check for stripping
        // above still runs in a build that is not hardened.
        const ProgramRun dynamic = RunProgram(
            QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--segments"),
                                        QStringLiteral("--wide"), installed(path)});
        EXPECT_NE(dynamic.output.find("GNU_RELRO"), std::string::npos) << path.toStdString();
        EXPECT_NE(dynamic.output.find("BIND_NOW"), std::string::npos) << path.toStdString();
#endif
    }
}

// The installed program, away from the build, opens its window and draws a
// chart from its libraries.
TEST_F(InstalledTreeTest, InstalledProgramOpensItsWindowAndDrawsAChart) {
    test::TempFolder home;
    QDir(home.path()).mkpath(QStringLiteral("Wavelon"));
    // Gives the program a person named Ann, whom the chart command below asks for.
    home.write(QStringLiteral("Wavelon/Wavelon.ini"), "[Wavelon]\nPerson0=Ann:726953\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the configuration lookup at the temporary folder, so the settings of whoever runs the
    // tests play no part.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The lambda returns a value, and the fatal ASSERT macros work only in functions that return
    // void, so its checks are EXPECTs. The run goes on after a failure and the caller gets what
    // was printed.
    const auto run = [&](const QStringList& arguments, const QProcessEnvironment& variables) {
        QProcess process;
        process.setProcessEnvironment(variables);
        // Starts away from the build folder, so that a file found there by a relative path cannot
        // make the test pass.
        process.setWorkingDirectory(home.path());
        process.start(installed(QStringLiteral("bin/wavelon")), arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    };
    // A copy, because the variable is meant for the first run alone; the chart command gets the
    // environment without it.
    QProcessEnvironment firstFrame = environment;
    firstFrame.insert(QStringLiteral("WAVELON_FIRST_FRAME"), QStringLiteral("1"));
    // An empty argument list opens the window. The run has to end by itself with exit code 0, and
    // its output must begin with the marker for the drawn frame.
    EXPECT_TRUE(run({}, firstFrame).starts_with("first-frame ")) << "no chart frame";

    run({QStringLiteral("chart"), QStringLiteral("Ann"), QStringLiteral("-o"),
         home.file(QStringLiteral("chart.png"))},
        environment);
    const QImage chart(home.file(QStringLiteral("chart.png")));
    EXPECT_EQ(chart.size(), QSize(960, 540));
    // A blank picture has one colour, and a blank one with a plain border has two, so a drawn
    // chart must have at least three.
    EXPECT_GT(DistinctColours(chart), 2);
}

TEST_F(InstalledTreeTest, HelpFileLiesWhereTheInstalledProgramLooksForIt) {
    const QString program = installed(QStringLiteral("bin/wavelon"));
    const QString helpFile = LocateHelpFile(program);
    EXPECT_EQ(helpFile.toStdString(),
              installed(QStringLiteral("share/wavelon/wavelon.hlp")).toStdString());
    // The installed guide must be a byte-for-byte copy of the HTML source, although its name ends
    // in .hlp.
    EXPECT_EQ(Contents(helpFile), Contents(SourceDir + "/resources/help/wavelon.html"));
    // With a language given, the lookup must choose that language's guide instead of the default
    // one.
    const QString germanGuide = LocateHelpFile(program, QLocale::German);
    EXPECT_EQ(germanGuide.toStdString(),
              installed(QStringLiteral("share/wavelon/wavelon_de.hlp")).toStdString());
    EXPECT_EQ(Contents(germanGuide), Contents(SourceDir + "/resources/help/wavelon_de.html"));
}

TEST_F(InstalledTreeTest, ManualPagesRenderWithoutWarnings) {
    REQUIRE_TOOL("man", "man-db");
    for (const char* page : {"wavelon.1.gz", "wavelon-dat.1.gz"}) {
        const QString path = installed(QStringLiteral("share/man/man1/") + page);
        // Uses its own QProcess because `RunProgram` merges the two channels, and here warnings on
        // standard error have to be told apart from the rendered page.
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Warnings about lines that cannot be broken depend on the width, so it is set here and
        // not left to the terminal.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(environment);
        // As lintian checks them: groff's warnings on standard error.
        man.start(QStringLiteral("man"),
                  {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                   QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), path});
        ASSERT_TRUE(man.waitForFinished(60000)) << page;
        EXPECT_EQ(man.exitCode(), 0) << page;
        EXPECT_EQ(man.readAllStandardError().toStdString(), "") << page;
        // Some output must exist; otherwise a man that did nothing would pass as a page without
        // warnings.
        EXPECT_FALSE(man.readAllStandardOutput().isEmpty()) << page;
    }
}

// As a distribution's checks read them: no warning from mandoc either (a
// page without a date in .TH has one).
TEST_F(InstalledTreeTest, ManualPagesPassMandocsLint) {
    REQUIRE_TOOL("mandoc", "mandoc");
    for (const char* page : {"wavelon.1.gz", "wavelon-dat.1.gz"}) {
        // In lint mode mandoc prints its findings in place of the page, so a page that passes
        // leaves the output empty. The level "warning" takes in warnings and what is more serious,
        // and leaves out mere style remarks.
        const ProgramRun run = RunProgram(QStringLiteral("mandoc"),
                                          {QStringLiteral("-Tlint"), QStringLiteral("-Wwarning"),
                                           installed(QStringLiteral("share/man/man1/") + page)});
        EXPECT_EQ(run.exitCode, 0) << page << "\n" << run.output;
        EXPECT_EQ(run.output, "") << page;
    }
}

// The program's manual page names every command and option its usage names.
TEST_F(InstalledTreeTest, ProgramsManualPageNamesEveryCommandAndOptionOfItsUsage) {
    REQUIRE_TOOL("man", "man-db");
    const ProgramRun usage =
        RunProgram(installed(QStringLiteral("bin/wavelon")), {QStringLiteral("--help")});
    ASSERT_EQ(usage.exitCode, 0) << usage.output;
    const QString page =
        RenderedManualPage(installed(QStringLiteral("share/man/man1/wavelon.1.gz")));
    ASSERT_FALSE(page.isEmpty());
    const QString text = QString::fromStdString(usage.output);
    // The look-behind refuses a hyphen that follows a word character or another hyphen. From
    // "[--no-intuitional]" the pattern takes "--no-intuitional" as one name, and it does not start
    // again at "-intuitional" within it.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    QStringList names;
    for (auto it = option.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name)) {
            names << name;
        }
    }
    // A lower bound on the pattern's catch: if the usage changed its layout and few options
    // matched, the comparison with the page would prove little.
    EXPECT_GE(names.size(), 15) << text.toStdString();
    for (const char* command : {"chart", "critical", "day", "compare"}) {
        // In the usage a command stands after two spaces and before one. The page is then searched
        // for it together with the program's name, as in "wavelon chart", since the bare word
        // could turn up in any sentence.
        EXPECT_TRUE(text.contains(QStringLiteral("  ") + command + " ")) << command;
        names << QStringLiteral("wavelon ") + command;
    }
    for (const QString& name : names) {
        // The name must follow the start of the text, white space, a comma, "[" or "|", and end at
        // a word boundary, so "--form" is not satisfied by "--format". Escaping keeps the
        // characters of a name from acting as pattern signs.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("(^|\\s|,|\\[|\\|)") +
                                                     QRegularExpression::escape(name) +
                                                     QStringLiteral("\\b"))))
            << name.toStdString() << " missing from the manual page";
    }
    ExpectManualSections(page);
}

// The usage the tool prints and its manual page name the same options.
TEST_F(InstalledTreeTest, ToolsManualPageNamesEveryOptionOfItsUsage) {
    REQUIRE_TOOL("man", "man-db");
    const ProgramRun usage =
        RunProgram(installed(QStringLiteral("bin/wavelon-dat")), {QStringLiteral("--help")});
    ASSERT_EQ(usage.exitCode, 0) << usage.output;
    const QString page =
        RenderedManualPage(installed(QStringLiteral("share/man/man1/wavelon-dat.1.gz")));
    ASSERT_FALSE(page.isEmpty());
    // Takes the option that begins an indented line and no later one on it: "  -h, --help" gives
    // "-h". This is why the list expected below has no "--help".
    const QRegularExpression option(QStringLiteral("^\\s+(-{1,2}[a-z]+)"),
                                    QRegularExpression::MultilineOption);
    QStringList options;
    for (auto it = option.globalMatch(QString::fromStdString(usage.output)); it.hasNext();) {
        options << it.next().captured(1);
    }
    // An exact comparison, order included, so an option added to the usage must be added here as
    // well, which in turn has it looked up in the manual page.
    EXPECT_EQ(options, (QStringList{QStringLiteral("-o"), QStringLiteral("--list"),
                                    QStringLiteral("-h"), QStringLiteral("--version")}));
    for (const QString& name : options) {
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("(^|\\s|,)") +
                                                     QRegularExpression::escape(name) +
                                                     QStringLiteral("\\b"))))
            << name.toStdString() << " missing from the manual page";
    }
    ExpectManualSections(page);
}

// One licence, named alike by the licence text, the package's copyright file
// and the AppStream metadata.
TEST_F(InstalledTreeTest, EveryFileNamesTheSameLicence) {
    const QByteArray licence = Contents(SourceDir + QStringLiteral("/COPYING"));
    EXPECT_TRUE(licence.startsWith("                    GNU GENERAL PUBLIC LICENSE\n"
                                   "                       Version 3, 29 June 2007"));
    const QString copyright =
        QString::fromUtf8(Contents(installed(QStringLiteral("share/doc/wavelon/copyright"))));
    EXPECT_TRUE(copyright.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    const QRegularExpression everyFile(
        QStringLiteral("^Files: \\*\nCopyright: .+\nLicense: GPL-3\\+$"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(copyright.contains(everyFile)) << copyright.toStdString();
    EXPECT_TRUE(copyright.contains(QStringLiteral("/usr/share/common-licenses/GPL-3\"")));
    EXPECT_EQ(ElementTexts(metainfoFile(), QStringLiteral("project_license")),
              QStringList{QStringLiteral("GPL-3.0-or-later")});
}

// Every source file of the program, its tools, tests, benchmarks and fuzz
// targets names its licence in its first lines, after a script's #! line.
TEST(SourceTree, EverySourceFileCarriesTheLicenceIdentifier) {
    const QStringList folders = {QStringLiteral("src"), QStringLiteral("tools"),
                                 QStringLiteral("tests"), QStringLiteral("bench"),
                                 QStringLiteral("fuzz")};
    const QStringList patterns = {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                  QStringLiteral("CMakeLists.txt"), QStringLiteral("*.sh")};
    int checked = 0;
    for (const QString& folder : folders) {
        // Walks down into subfolders. A folder that does not exist yields no files and no error,
        // which the count at the end guards against.
        QDirIterator it(SourceDir + QLatin1Char('/') + folder, patterns, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            QByteArray first = file.readLine();
            // A script must keep its #! line first for the system to find the interpreter, so
            // there the second line is the one looked at.
            if (first.startsWith("#!")) {
                first = file.readLine();
            }
            EXPECT_TRUE(first.contains("SPDX-License-Identifier: GPL-3.0-or-later"))
                << path.toStdString();
            ++checked;
        }
    }
    // With a wrong source folder the loops would find nothing and pass; at least 101 files must
    // have been looked at.
    EXPECT_GT(checked, 100);
}

// The newest entry of the changelog is this version; every entry is in
// Debian's format.
TEST_F(InstalledTreeTest, ChangelogStartsWithThisVersion) {
    REQUIRE_TOOL("dpkg-parsechangelog", "dpkg-dev");
    const QString changelog = installed(QStringLiteral("share/doc/wavelon/changelog.gz"));
    test::TempFolder folder;
    // The redirection needs a shell. The two paths are handed over as $0 and $1 rather than
    // written into the script, so special characters in them do no harm.
    const ProgramRun unpacked = RunProgram(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$0\" > \"$1\""),
                               changelog, folder.file(QStringLiteral("changelog"))});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    // Asks for one field, which dpkg-parsechangelog takes from the newest entry.
    const ProgramRun parsed =
        RunProgram(QStringLiteral("dpkg-parsechangelog"),
                   {QStringLiteral("-l"), folder.file(QStringLiteral("changelog")),
                    QStringLiteral("-S"), QStringLiteral("Version")});
    EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
    // The merged output must be the version and a line break and nothing else, so a complaint from
    // the parser about an entry's format also fails the test.
    EXPECT_EQ(parsed.output, WAVELON_VERSION "\n");
}

TEST_F(InstalledTreeTest, DesktopEntryStartsTheInstalledProgramBesideItsMessageFile) {
    const std::map<QString, QString> entry = ReadDesktopEntry(desktopFile());
    // Uses `find` because the map is const and has no operator[] then. A missing key gives a
    // readable marker, so the failed comparison names the problem.
    const auto value = [&entry](const char* key) {
        const auto it = entry.find(QString::fromLatin1(key));
        return it == entry.end() ? QStringLiteral("<missing>") : it->second;
    };
    EXPECT_EQ(value("Type").toStdString(), "Application");
    EXPECT_EQ(value("Name").toStdString(), "Wavelon");
    // Exec must hold the whole path under this prefix, so the installed entry has to follow the
    // prefix given to --install. The package's entry is checked for "/usr/bin/wavelon" in the same
    // way.
    EXPECT_EQ(value("Exec").toStdString(), installed(QStringLiteral("bin/wavelon")).toStdString());
    EXPECT_EQ(value("TryExec").toStdString(), value("Exec").toStdString());

    // The program opens "Wavelon.dat" in its working folder, which Path= sets.
    const QString workingFolder = value("Path");
    EXPECT_TRUE(QDir::isAbsolutePath(workingFolder)) << workingFolder.toStdString();
    EXPECT_EQ(workingFolder.toStdString(),
              installed(QStringLiteral("share/wavelon")).toStdString());
    const QString messageFile = workingFolder + QStringLiteral("/Wavelon.dat");
    ASSERT_TRUE(QFileInfo(messageFile).isFile()) << messageFile.toStdString();
    const QByteArray bytes = Contents(messageFile);
    EXPECT_EQ(bytes, Contents(BuiltMessageFile));
    // The view borrows the memory of `bytes`, which is why that is kept in a variable of its own
    // instead of being a temporary.
    const MessageListing listing = ListMessageFile(std::string_view(bytes.data(), bytes.size()));
    // The message after << is evaluated on failure alone, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(listing.problems.empty()) << listing.problems.front();
}

TEST_F(InstalledTreeTest, IconOfTheDesktopEntryIsInTheThemeInEverySize) {
    // A missing key is inserted with an empty value by operator[], and the assertion below then
    // fails on it.
    const QString icon = ReadDesktopEntry(desktopFile())[QStringLiteral("Icon")];
    ASSERT_EQ(icon, AppId);
    for (const int size : {16, 32, 48, 64, 128}) {
        // `arg` replaces both places of %1, so size 16 gives the folder "16x16" and the second
        // `arg` puts in the icon's name.
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        // A picture, not an empty or single-coloured square.
        EXPECT_GE(DistinctColours(image), 4) << path.toStdString();
        // The centre pixel must not be fully transparent: a picture with something drawn just at
        // its edges would pass the colour count.
        EXPECT_NE(qAlpha(image.pixel(size / 2, size / 2)), 0) << path.toStdString();
    }
    EXPECT_EQ(
        Contents(installed(QStringLiteral("share/icons/hicolor/scalable/apps/") + icon + ".svg")),
        Contents(IconSource));
}

TEST_F(InstalledTreeTest, DesktopEntryValidates) {
    REQUIRE_TOOL("desktop-file-validate", "desktop-file-utils");
    const ProgramRun run = RunProgram(QStringLiteral("desktop-file-validate"), {desktopFile()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Warnings leave the exit code alone.
    EXPECT_EQ(run.output, "");
}

TEST_F(InstalledTreeTest, MetainfoValidatesAndDescribesTheInstalledProgram) {
    REQUIRE_TOOL("appstreamcli", "appstream");
    // --no-net keeps the result independent of a network connection; --pedantic adds the least
    // serious remarks, which the check below then rules out.
    const ProgramRun file =
        RunProgram(QStringLiteral("appstreamcli"),
                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                    QStringLiteral("--pedantic"), QStringLiteral("--no-color"), metainfoFile()});
    EXPECT_EQ(file.exitCode, 0) << file.output;
    // Not even a pedantic remark: issues are lines of a letter and a colon.
    EXPECT_FALSE(QString::fromStdString(file.output)
                     .contains(QRegularExpression(QStringLiteral("^[EWIP]: "),
                                                  QRegularExpression::MultilineOption)))
        << file.output;
    // The tree as a whole: metainfo, desktop entry and icon agree.
    const ProgramRun tree = RunProgram(QStringLiteral("appstreamcli"),
                                       {QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                                        QStringLiteral("--no-color"), prefix()});
    EXPECT_EQ(tree.exitCode, 0) << tree.output;

    const QString metainfo = metainfoFile();
    EXPECT_EQ(ElementTexts(metainfo, QStringLiteral("id")), QStringList{AppId});
    const QStringList launchables =
        ElementTexts(metainfo, QStringLiteral("launchable"), QStringLiteral("type"),
                     QStringLiteral("desktop-id"));
    // Fatal, because `launchables[0]` is read next and must exist.
    ASSERT_EQ(launchables.size(), 1);
    EXPECT_TRUE(QFileInfo(installed("share/applications/" + launchables[0])).isFile())
        << launchables[0].toStdString();
    // `Attribute` reads the first release element, so the current version has to stand at the top
    // of the release list.
    EXPECT_EQ(Attribute(metainfo, QStringLiteral("release"), QStringLiteral("version")),
              QStringLiteral(WAVELON_VERSION));
    EXPECT_EQ(Attribute(metainfo, QStringLiteral("content_rating"), QStringLiteral("type")),
              QStringLiteral("oars-1.1"));
    // Addresses only where there is a home page, and all on it.
    const QStringList addresses = ElementTexts(metainfo, QStringLiteral("url")) +
                                  ElementTexts(metainfo, QStringLiteral("image"));
    // With a home page the url and image elements must come to two addresses together; without one
    // there must be none.
    EXPECT_EQ(addresses.size(), Homepage.isEmpty() ? 0 : 2) << addresses.join(' ').toStdString();
    for (const QString& address : addresses) {
        EXPECT_TRUE(address.startsWith(Homepage)) << address.toStdString();
    }
    for (const QString& binary : ElementTexts(metainfo, QStringLiteral("binary"))) {
        EXPECT_TRUE(QFileInfo(installed("bin/" + binary)).isExecutable()) << binary.toStdString();
    }
}

// ---------------------------------------------------------------------------
// cpack -G DEB into a temporary folder

class DebianPackageTest : public testing::Test {
protected:
    // Builds and unpacks the package once for the suite; as above, `SetUp` reports the failures.
    static void SetUpTestSuite() {
        packageFolder_ = std::make_unique<test::TempFolder>();
        // Returns without running cpack, which leaves its exit code at -1. `SetUp` looks for the
        // tool before it looks at that code, so the tests are skipped and do not fail.
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty()) {
            return;
        }
        cpack_ =
            RunProgram(QStringLiteral(WAVELON_CPACK_COMMAND),
                       {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                        BuildDir + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"),
                        packageFolder_->path()});
        const QStringList packages =
            QDir(packageFolder_->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // With no package or with several, `package_` stays empty and `SetUp` fails with the
        // folder's name.
        if (packages.size() == 1) {
            package_ = packageFolder_->file(packages.front());
            // Extracts the files alone: nothing is installed on the system, and no package
            // database or maintainer script is involved.
            RunProgram(QStringLiteral("dpkg-deb"),
                       {QStringLiteral("-x"), package_, packageFolder_->file("root")});
        }
    }
    static void TearDownTestSuite() { packageFolder_.reset(); }

    void SetUp() override {
        // Has to come first, because without dpkg-deb the two checks below would fail instead of
        // skipping. A skip in `SetUp` also keeps the test body from running.
        REQUIRE_TOOL("dpkg-deb", "dpkg");
        ASSERT_EQ(cpack_.exitCode, 0) << cpack_.output;
        ASSERT_FALSE(package_.isEmpty())
            << "no single .deb in " << packageFolder_->path().toStdString();
    }

    static QString field(const QString& name) {
        const ProgramRun run =
            RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package_, name});
        // Asked for a single field, dpkg-deb prints its value without the name; trimming removes
        // the line break at the end.
        return QString::fromStdString(run.output).trimmed();
    }
    // Takes the path as it would be on an installed system, with its leading slash:
    // "/usr/bin/wavelon" becomes "root/usr/bin/wavelon" in the temporary folder.
    static QString unpacked(const QString& path) { return packageFolder_->file("root" + path); }
    static QString package() { return package_; }

private:
    static inline std::unique_ptr<test::TempFolder> packageFolder_;
    static inline ProgramRun cpack_;
    static inline QString package_;
};

TEST_F(DebianPackageTest, NamesThePackageAndItsVersion) {
    EXPECT_EQ(field(QStringLiteral("Package")).toStdString(), "wavelon");
    EXPECT_EQ(field(QStringLiteral("Version")).toStdString(), WAVELON_VERSION);
    EXPECT_FALSE(field(QStringLiteral("Maintainer")).isEmpty());
    EXPECT_FALSE(field(QStringLiteral("Description")).isEmpty());
}

TEST_F(DebianPackageTest, DependsOnTheLibrariesAndFontsTheProgramUses) {
    const QStringList depends = field(QStringLiteral("Depends")).split(QStringLiteral(", "));
    QStringList names;
    for (const QString& dependency : depends) {
        // Keeps the text before the first space, so "libc6 (>= 2)" gives "libc6". Of alternatives
        // such as "a | b" the first is kept.
        names << dependency.section(QLatin1Char(' '), 0, 0);
    }
    for (const char* needed : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6",
                               "libstdc++6", "libc6", "fonts-liberation2", "fonts-dejavu-core"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(needed)))
            << needed << " missing from " << depends.join(", ").toStdString();
    }
#ifdef WAVELON_HAVE_CUPS
    // Loaded with the first print job, so no linker dependency names it.
    EXPECT_TRUE(names.contains(QStringLiteral("libcups2"))) << depends.join(", ").toStdString();
#endif
    // Compared as a whole, so a change in the recommended packages or their order has to be
    // repeated here.
    EXPECT_EQ(field(QStringLiteral("Recommends")).toStdString(),
              "qt6-translations-l10n, qt6-wayland");
}

TEST_F(DebianPackageTest, InstallsUnderUsrWithTheDesktopEntryPointingThere) {
    for (const char* path :
         {"/usr/bin/wavelon", "/usr/bin/wavelon-dat", "/usr/share/wavelon/wavelon.hlp",
          "/usr/share/wavelon/wavelon_de.hlp", "/usr/share/wavelon/Wavelon.dat",
          "/usr/share/doc/wavelon/copyright", "/usr/share/doc/wavelon/changelog.gz",
          "/usr/share/man/man1/wavelon.1.gz"}) {
        EXPECT_TRUE(QFileInfo(unpacked(QString::fromLatin1(path))).isFile()) << path;
    }
    EXPECT_EQ(QDir(unpacked(QStringLiteral("/usr/bin"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("wavelon"), QStringLiteral("wavelon-dat")}));
    EXPECT_EQ(LocateHelpFile(unpacked(QStringLiteral("/usr/bin/wavelon"))).toStdString(),
              unpacked(QStringLiteral("/usr/share/wavelon/wavelon.hlp")).toStdString());
    for (const auto& [part, path] : GuiParts) {
        EXPECT_TRUE(QFileInfo(unpacked(QStringLiteral("/usr/") + path)).isFile())
            << path.toStdString();
        // The lookup is tried again in the unpacked tree, since the package has /usr as its prefix
        // and is put together by a separate run of cpack.
        EXPECT_EQ(GuiLibraryPath(unpacked(QStringLiteral("/usr/bin/wavelon")), part).toStdString(),
                  unpacked(QStringLiteral("/usr/") + path).toStdString());
    }
    // Not const, because operator[] below may insert an empty value for a missing key, which then
    // fails its comparison.
    std::map<QString, QString> entry =
        ReadDesktopEntry(unpacked(QStringLiteral("/usr/share/applications/") + AppId + ".desktop"));
    // The entry names the path on the user's system and not the folder the test unpacked into, so
    // here the expected text does not go through `unpacked`.
    EXPECT_EQ(entry[QStringLiteral("Exec")].toStdString(), "/usr/bin/wavelon");
    EXPECT_EQ(entry[QStringLiteral("Path")].toStdString(), "/usr/share/wavelon");
    // The staging folder the package was built in must not leak into it.
    EXPECT_FALSE(Contents(unpacked(QStringLiteral("/usr/share/applications/") + AppId + ".desktop"))
                     .contains("_CPack_Packages"));
}

// Nor its remarks on how the programs were built and stripped.
TEST_F(DebianPackageTest, LintianFindsThemHardenedAndStripped) {
#ifndef WAVELON_HARDENED_BUILD
    GTEST_SKIP() << "a Debug or sanitizer build is not hardened";
#endif
    REQUIRE_TOOL("lintian", "lintian");
    // Info tags are shown as well, since a remark on hardening may be ranked below a warning. A
    // display limit of 0 means no limit, so repeated tags are not cut off. The exit code is left
    // aside, as other remarks are not this test's concern.
    const ProgramRun run =
        RunProgram(QStringLiteral("lintian"),
                   {QStringLiteral("--display-info"), QStringLiteral("--tag-display-limit"),
                    QStringLiteral("0"), package()});
    for (const char* tag : {"hardening-no-bindnow", "hardening-no-fortify-functions",
                            "hardening-no-relro", "binary-has-unneeded-section"}) {
        EXPECT_EQ(run.output.find(tag), std::string::npos) << run.output;
    }
}

// Packaged again from the same commit, a second later, with nothing set by
// the caller: the same bytes.
TEST_F(DebianPackageTest, IsReproducible) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // If the caller had set this variable, it could fix the time stamps from outside, and equal
    // packages would not show that the build does so by itself.
    ASSERT_FALSE(environment.contains(QStringLiteral("SOURCE_DATE_EPOCH")));
    // Time stamps of the moment differ once the clock has left the second
    // the first package was written in.
    const qint64 written = QFileInfo(package()).lastModified().toSecsSinceEpoch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDateTime::currentSecsSinceEpoch() > written; }));
    test::TempFolder again;
    const ProgramRun cpack = RunProgram(
        QStringLiteral(WAVELON_CPACK_COMMAND),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
         BuildDir + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), again.path()});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output;
    // The second package is expected under the first one's file name; under another name it could
    // not be read and the comparison would fail.
    const QString second = again.file(QFileInfo(package()).fileName());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both packages on a
    // difference.
    EXPECT_TRUE(Contents(second) == Contents(package())) << "the packages differ";
}

// What a distribution's checker says of the package: no error, no warning.
TEST_F(DebianPackageTest, LintianFindsNoErrorOrWarning) {
    REQUIRE_TOOL("lintian", "lintian");
    const ProgramRun run =
        RunProgram(QStringLiteral("lintian"),
                   {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                    QStringLiteral("--tag-display-limit"), QStringLiteral("0"), package()});
    // --fail-on makes lintian's exit code show errors and warnings; the search for lines starting
    // with "E: " or "W: " checks the printed text for the same.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(QString::fromStdString(run.output)
                     .contains(QRegularExpression(QStringLiteral("^[EW]: "),
                                                  QRegularExpression::MultilineOption)))
        << run.output;
}

} // namespace
} // namespace wavelon

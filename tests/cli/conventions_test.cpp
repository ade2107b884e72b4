// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs run as a user runs them from a shell: what each prints, where,
// and its exit status, when standard output is a full disk, closed, a pipe
// nobody reads, or "-o -"; without a display; with options they do not know.
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <chrono>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Has to stand outside the namespace: declared inside, it would name another variable, not the one
// of the C library.
extern char** environ;

namespace wavelon {
namespace {

using test::TempFolder;

// Defined before the two program paths, which are built from it; variables of one file are
// initialized in the order they are written.
const std::string BinDir = WAVELON_BIN_DIR;
const std::string Wavelon = BinDir + "/wavelon";
const std::string WavelonDat = BinDir + "/wavelon-dat";
const std::string Sources = WAVELON_TEST_DATA "/interpretations";
// Two people are called Ann, at index 1 and 3, so that choosing by name must fail and choosing by
// index must work. Bob's day number is 29 February 2000.
const std::string Settings = "[Wavelon]\nPerson0=Ann:726953\nPerson1=Bob:730179\n"
                             "Person2=Ann:730000\nShowIntuitional=0\n";

// Where a program's standard output goes.
enum class Out {
    File,                    // a file of the test's own, read afterwards
    FullDisk,                // a file on a disk with no byte left
    Closed,                  // ">&-"
    DeadPipe,                // a pipe whose reader has gone, SIGPIPE as a shell leaves it
    DeadPipeIgnoringSigpipe, // the same with SIGPIPE ignored, as some callers do
};

// A program that ended has either a status or a signal. One that could not be started has neither,
// and the failure is already recorded then.
struct Outcome {
    std::optional<int> status; // none when ended by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

// The test's own environment with these changes; an empty value removes.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    // A map, so that a change replaces an inherited variable and no name is passed twice.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Splits at the first equals sign, as a value may contain more of them: "A=b=c" gives the
        // name A and the value "b=c".
        const size_t equals = text.find('=');
        variables[text.substr(0, equals)] =
            equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    // Removed so that the desktop the tests are run from has no influence; otherwise the window
    // could open where a test expects "no display". The changes are applied afterwards, so a case
    // can still set these variables itself.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        variables.erase(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty()) {
            variables.erase(name);
        } else {
            variables[name] = value;
        }
    }
    std::vector<std::string> result;
    for (const auto& [name, value] : variables) {
        result.push_back(name + "=" + value);
    }
    return result;
}

// Starts the real programs as child processes in a folder of their own, with config for the
// settings and work as the working directory. run() collects the exit status or signal and the two
// outputs.
class Conventions : public testing::Test {
protected:
    // The settings lie at config/Wavelon/Wavelon.ini because run() points XDG_CONFIG_HOME at
    // config. The work folder is left empty, so no Wavelon.dat is found in the working directory.
    Conventions() {
        QDir(folder.path()).mkpath(QStringLiteral("config/Wavelon"));
        folder.write(QStringLiteral("config/Wavelon/Wavelon.ini"), Settings);
        QDir(folder.path()).mkpath(QStringLiteral("work"));
    }

    // Gives the path of a name in the test's folder; the file need not exist.
    std::string path(const char* name) const { return folder.file(name).toStdString(); }

    // Runs `program` in the work folder, its standard output as `where` says,
    // and waits for it at most 30 seconds.
    Outcome run(const std::string& program, const std::vector<std::string>& args,
                Out where = Out::File, std::map<std::string, std::string> changes = {}) {
        // emplace does nothing when the key is already there, so a value the test passes in wins
        // over these three defaults. JsonIsTheSameInEveryLocale relies on that for LANG.
        changes.emplace("XDG_CONFIG_HOME", path("config"));
        changes.emplace("HOME", folder.path().toStdString());
        changes.emplace("LANG", "C.UTF-8");
        // Has to live until the program is started, because envp only points into these strings.
        // The same holds for argvText and argv.
        const std::vector<std::string> environment = Environment(changes);
        std::vector<char*> envp;
        for (const std::string& entry : environment) {
            // posix_spawn takes pointers to non-const characters but does not change the strings.
            envp.push_back(const_cast<char*>(entry.c_str()));
        }
        // The end of the list is marked by a null pointer, here and in argv; without it the call
        // would read past the array.
        envp.push_back(nullptr);
        // By convention the first argument is the program itself; the test's own arguments follow
        // it.
        std::vector<std::string> argvText = {program};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : argvText) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);

        // Out::FullDisk needs the test to have made the small disk first; the pointer is empty
        // until then.
        const std::string outPath = where == Out::FullDisk
                                        ? disk->file(QStringLiteral("out")).toStdString()
                                        : path("stdout");
        const std::string errPath = path("stderr");
        posix_spawn_file_actions_t actions;
        // The actions are carried out in the child in the order in which they are added, and leave
        // the descriptors of the test itself alone.
        posix_spawn_file_actions_init(&actions);
        // Standard input is a small file, so the child does not share the terminal or input of the
        // test run.
        posix_spawn_file_actions_addopen(&actions, 0, path("config/Wavelon/Wavelon.ini").c_str(),
                                         O_RDONLY, 0);
        // -1 marks that no pipe was made, which the cleanup after the start checks.
        int pipeEnds[2] = {-1, -1};
        switch (where) {
        case Out::File:
        case Out::FullDisk:
            // Truncated on opening, so nothing from an earlier run in the same test is left in it.
            posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Out::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        case Out::DeadPipe:
        case Out::DeadPipeIgnoringSigpipe:
            // The reading end is closed before the program starts, so its very first write already
            // finds no reader and the result does not depend on timing.
            EXPECT_EQ(::pipe(pipeEnds), 0);
            ::close(pipeEnds[0]);
            // Puts the writing end in place of standard output; the spare number is then closed,
            // so the child holds the pipe only as descriptor 1.
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
            break;
        }
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // Added after the files are opened, so the working directory changes only once the
        // descriptors are set. The _np suffix marks an extension outside the older POSIX standard,
        // which the C library must offer.
        posix_spawn_file_actions_addchdir_np(&actions, path("work").c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        const bool ignore = where == Out::DeadPipeIgnoringSigpipe;
        struct sigaction previous {};
        struct sigaction handling {};
        // An ignored signal stays ignored in a started program, while a handled one falls back to
        // its default. The test therefore sets SIGPIPE for itself just before the start and
        // restores it right after. The default is set explicitly too, as the test runner may
        // itself have been started with SIGPIPE ignored.
        handling.sa_handler = ignore ? SIG_IGN : SIG_DFL;
        ::sigaction(SIGPIPE, &handling, &previous);
        // Without this flag the mask set below would have no effect. The empty mask makes sure
        // that SIGPIPE is not blocked in the child, where it could not end the program.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        pid_t pid = 0;
        // Returns an error number, 0 for success, instead of setting errno. The program is given
        // by its path; PATH is not searched.
        const int spawned =
            posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
        ::sigaction(SIGPIPE, &previous, nullptr);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // The child has its own copy of the writing end by now; closing this one keeps descriptors
        // from piling up over the cases.
        if (pipeEnds[1] >= 0) {
            ::close(pipeEnds[1]);
        }
        Outcome outcome;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return outcome;
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // With WNOHANG the call returns 0 while the program is still running, so the loop can
        // watch the deadline, which a plain wait could not.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            // A hanging program is killed and then waited for once more, so that no zombie
            // remains. The failure is recorded, and the outcome normally shows SIGKILL.
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << program << " did not end within 30 seconds";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The exit status can be read only after a normal end; after a signal WEXITSTATUS has no
        // meaning, so status stays empty.
        if (WIFEXITED(status)) {
            outcome.status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            outcome.signal = WTERMSIG(status);
        }
        // Read after the program has ended, when its output is complete. With standard output
        // closed or a pipe nothing is written to this path, so out has a meaning for the file
        // cases only.
        outcome.out = TempFolder::read(QString::fromStdString(outPath));
        outcome.err = TempFolder::read(QString::fromStdString(errPath));
        return outcome;
    }

    TempFolder folder;
    // Made only by the test of failing output; the others need no special disk.
    std::unique_ptr<test::SmallDisk> disk;
};

std::vector<std::string> SourceFiles() {
    return {Sources + "/physical-positive.txt", Sources + "/physical-critical.txt",
            Sources + "/physical-negative.txt"};
}

// Puts the source files after the given options: {"-o", "-"} becomes "-o", "-" and the three
// paths.
std::vector<std::string> Build(std::vector<std::string> head) {
    for (const std::string& source : SourceFiles()) {
        head.push_back(source);
    }
    return head;
}

TEST_F(Conventions, StandardOutputThatCannotBeWritten) {
    disk = std::make_unique<test::SmallDisk>();
    // Not each machine lets a test make such a disk, so the test is skipped with the reason given
    // instead of failing.
    if (!disk->unavailable().empty()) {
        GTEST_SKIP() << disk->unavailable();
    }
    // Must come before the cases: the write error appears only when no room is left.
    ASSERT_TRUE(disk->fill());
    const std::string builtFile = BinDir + "/Wavelon.dat";
    struct Case {
        std::string program;
        std::vector<std::string> args;
        Out where;
        // An empty status stands for an end by SIGPIPE, which is not the same as status 0.
        std::optional<int> status; // none: ended by SIGPIPE
        std::string err;
    };
    // The words after "write error" are the C library's texts for ENOSPC, EBADF and EPIPE. They
    // are in English because run() sets LANG to C.UTF-8.
    const std::string full = ": write error: No space left on device\n";
    const std::string closed = ": write error: Bad file descriptor\n";
    const std::string broken = ": write error: Broken pipe\n";
    // Runs to thousands of lines, so writing fails in the middle of a long output and not only at
    // its end. From March 2000, 200000 days reach into the 26th century, still inside the
    // calendar; the permitted 366000 would pass the year 2800 and be refused.
    const std::vector<std::string> longList = {"critical",   "--born", "2000-02-29", "--from",
                                               "2000-03-01", "--days", "200000"};
    // The two dead pipe settings differ in who reports: with the default SIGPIPE the signal ends
    // the program without a word, while with SIGPIPE ignored the write itself fails, and the
    // program must say so and return 1.
    const Case cases[] = {
        {Wavelon, {"--help"}, Out::FullDisk, 1, "wavelon" + full},
        {Wavelon, {"critical", "Bob", "--from", "2027-01-01"}, Out::FullDisk, 1, "wavelon" + full},
        {Wavelon,
         {"compare", "Bob", "Bob", "--format", "json"},
         Out::FullDisk,
         1,
         "wavelon" + full},
        {WavelonDat, {"--list", builtFile}, Out::FullDisk, 1, "wavelon-dat" + full},
        {WavelonDat, Build({"-o", "-"}), Out::FullDisk, 1, "wavelon-dat" + full},
        {Wavelon, {"--version"}, Out::Closed, 1, "wavelon" + closed},
        {Wavelon, {"day", "Bob"}, Out::Closed, 1, "wavelon" + closed},
        {WavelonDat, {"--help"}, Out::Closed, 1, "wavelon-dat" + closed},
        // Nothing for standard output: its being closed does not matter.
        {Wavelon, {"critical", "Bob", "-o", path("days.txt")}, Out::Closed, 0, ""},
        {WavelonDat, Build({"-o", path("Wavelon.dat")}), Out::Closed, 0, ""},
        // A reader that went away ends the program quietly, as "| head" wants.
        {Wavelon, longList, Out::DeadPipe, std::nullopt, ""},
        {WavelonDat, {"--list", builtFile}, Out::DeadPipe, std::nullopt, ""},
        {Wavelon, longList, Out::DeadPipeIgnoringSigpipe, 1, "wavelon" + broken},
        {WavelonDat,
         {"--list", builtFile},
         Out::DeadPipeIgnoringSigpipe,
         1,
         "wavelon-dat" + broken},
    };
    for (const Case& c : cases) {
        std::string what = c.program;
        for (const std::string& arg : c.args) {
            what += " " + arg;
        }
        what += " (output " + std::to_string(static_cast<int>(c.where)) + ")";
        const Outcome outcome = run(c.program, c.args, c.where);
        EXPECT_EQ(outcome.status, c.status) << what << "\n" << outcome.err;
        // Asks whether a status is expected, not what it is: an expected status of 0 also means
        // that no signal may have ended the program.
        EXPECT_EQ(outcome.signal, c.status ? 0 : SIGPIPE) << what;
        EXPECT_EQ(outcome.err, c.err) << what;
    }
}

TEST_F(Conventions, DashIsStandardOutput) {
    // Both ends count, so ten days from 1 January end on the 10th. On 7 January Bob is 9809 days
    // old, which is 426 whole Physical cycles of 23 days and 11 days more, close to the middle of
    // the cycle.
    const Outcome critical =
        run(Wavelon, {"critical", "Bob", "--from", "2027-01-01", "--days", "10", "-o", "-"});
    EXPECT_EQ(critical.status, 0) << critical.err;
    EXPECT_EQ(critical.out, "Critical days of Bob (born 2000-02-29), 2027-01-01 to 2027-01-10\n"
                            "2027-01-07  Thursday  Physical\n");
    const Outcome picture = run(Wavelon, {"chart", "Bob", "-o", "-", "--format", "svg"});
    EXPECT_EQ(picture.status, 0) << picture.err;
    EXPECT_TRUE(picture.out.starts_with("<?xml")) << picture.out.substr(0, 40);
    // Without --format a chart on standard output is a PNG.
    const Outcome png = run(Wavelon, {"chart", "Bob", "-o", "-"});
    EXPECT_EQ(png.status, 0) << png.err;
    // The beginning of the PNG signature. Its carriage return and line feed would show at once if
    // the output were treated as text and its line ends changed.
    EXPECT_TRUE(png.out.starts_with("\x89PNG\r\n")) << png.out.substr(0, 8);

    const Outcome built = run(WavelonDat, Build({"-o", "-"}));
    EXPECT_EQ(built.status, 0) << built.err;
    // The same sources are built into a file, and the bytes must equal those sent to standard
    // output, so nothing else may be printed there.
    ASSERT_EQ(run(WavelonDat, Build({"-o", path("Wavelon.dat")})).status, 0);
    EXPECT_EQ(built.out, TempFolder::read(folder.file("Wavelon.dat")));
    // No file of that name is made.
    EXPECT_FALSE(QFileInfo::exists(folder.file("work/-")));
}

TEST_F(Conventions, MessagesAndExitStatus) {
    // The environment holds changes to the test's own, as run() takes them; an empty value removes
    // the variable.
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        int status;
        std::string err; // all of standard error
    };
    const std::string noDisplay = "wavelon: no display: ";
    // Because all of standard error is compared, a stray warning from a library fails a row.
    // Status 2 stands for a wrong command line or a person who cannot be settled, 1 for a window
    // without a display. The display message names just the variables that are set, so
    // QT_QPA_PLATFORM appears only in the last row.
    const Case cases[] = {
        {Wavelon, {"--bogus"}, {}, 2, "wavelon: --bogus: unknown option; see 'wavelon --help'\n"},
        {WavelonDat,
         {"--bogus"},
         {},
         2,
         "wavelon-dat: unknown option '--bogus'\nTry 'wavelon-dat --help' for more information.\n"},
        {Wavelon,
         {"critical", "Ann"},
         {},
         2,
         "wavelon: 'Ann': 2 people in the list have this name: Ann (born 1991-05-01) is "
         "--person-index 1, Ann (born 1999-09-03) is --person-index 3; choose one with "
         "--person-index N\n"},
        {Wavelon, {"critical", "--person-index", "3", "--days", "5"}, {}, 0, ""},
        // Succeeds without a word from Qt, where cron or ssh leave no runtime folder.
        {Wavelon, {"chart", "Bob", "-o", path("c.png")}, {{"XDG_RUNTIME_DIR", ""}}, 0, ""},
        {Wavelon,
         {},
         {},
         1,
         noDisplay + "the chart window needs an X11 or Wayland display (DISPLAY is not set); the "
                     "commands of 'wavelon --help' run without one\n"},
        {Wavelon,
         {},
         {{"DISPLAY", ":59999"}},
         1,
         noDisplay + "cannot connect to the display (DISPLAY=:59999); the commands of 'wavelon "
                     "--help' run without one\n"},
        {Wavelon,
         {},
         {{"WAYLAND_DISPLAY", "no-such-display"}, {"XDG_RUNTIME_DIR", path("work")}},
         1,
         noDisplay + "cannot connect to the display (WAYLAND_DISPLAY=no-such-display); the "
                     "commands of 'wavelon --help' run without one\n"},
        {Wavelon,
         {},
         {{"WAYLAND_DISPLAY", "no-such-display"},
          {"XDG_RUNTIME_DIR", path("work")},
          {"QT_QPA_PLATFORM", "wayland"}},
         1,
         noDisplay + "cannot connect to the display (WAYLAND_DISPLAY=no-such-display, "
                     "QT_QPA_PLATFORM=wayland); the commands of 'wavelon --help' run without "
                     "one\n"},
    };
    // This is the socket of a local X server with that number. If one were running, the row for
    // DISPLAY=:59999 could connect, and its result would mean nothing.
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X59999")));
    for (const Case& c : cases) {
        std::string what = c.program;
        for (const std::string& arg : c.args) {
            what += " " + arg;
        }
        // The output is spelled out only because the environment comes after it in the parameter
        // list.
        const Outcome outcome = run(c.program, c.args, Out::File, c.environment);
        EXPECT_EQ(outcome.status, c.status) << what << "\n" << outcome.err;
        EXPECT_EQ(outcome.err, c.err) << what;
    }
}

// Found as the guide is: beside the program, else in share/wavelon from its
// folder; and without one the states are still given.
TEST_F(Conventions, DayFindsTheInstalledMessageFile) {
    // Builds a small installation with usr/bin and usr/share/wavelon, since the message file is
    // looked for relative to the place of the program.
    QDir(folder.path()).mkpath(QStringLiteral("usr/bin"));
    QDir(folder.path()).mkpath(QStringLiteral("usr/share/wavelon"));
    const QString program = folder.file(QStringLiteral("usr/bin/wavelon"));
    // A copy, because the program in the build folder has its Wavelon.dat beside it and would
    // always find that one.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Wavelon), program));
    const std::vector<std::string> args = {"day", "Bob", "--date", "2026-12-24"};
    // The first run comes before the message file is put in place. The working directory is the
    // empty work folder, so the program finds no texts at all and gives the states with status 1.
    const Outcome without = run(program.toStdString(), args);
    EXPECT_EQ(without.status, 1);
    EXPECT_EQ(without.out, "Bob (born 2000-02-29), 2026-12-24\nPhysical      Negative\n"
                           "Emotional     Negative\nIntellectual  Negative\n");
    EXPECT_EQ(without.err, "wavelon: the interpretation texts are missing: no Wavelon.dat in the "
                           "working directory, beside the program or in its share/wavelon\n");

    // The only change between the two runs, so the different result must come from finding this
    // file.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(BinDir + "/Wavelon.dat"),
                            folder.file(QStringLiteral("usr/share/wavelon/Wavelon.dat"))));
    const Outcome installed = run(program.toStdString(), args);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.err, "");
    // The date heading belongs to the interpretation text; the states alone do not contain it.
    EXPECT_NE(installed.out.find("\nThursday 24 December 2026\n\n"), std::string::npos)
        << installed.out;
}

// What a machine reads never follows the user's locale.
TEST_F(Conventions, JsonIsTheSameInEveryLocale) {
    // The checks at the end pick the first two commands by their place, compare and critical, so a
    // new one belongs after them.
    const std::vector<std::vector<std::string>> commands = {
        {"compare", "Bob", "--born", "1991-05-01", "--format", "json"},
        {"critical", "Bob", "--from", "2027-01-01", "--format", "json"},
        {"day", "Bob", "--date", "2026-12-24", "--format", "json"},
    };
    // Holds the output under run()'s default LANG, C.UTF-8, for each command; the other locales
    // are measured against it.
    std::map<std::vector<std::string>, std::string> inC;
    for (const auto& args : commands) {
        inC[args] = run(Wavelon, args).out;
    }
    // German and French write a comma in decimal numbers. A share printed as 0,5 would break the
    // JSON or change its meaning.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // Installed by locales-all (scripts/common.sh).
        const std::string before = std::setlocale(LC_ALL, nullptr);
        // Switches the test itself for a moment, just to learn whether the locale is installed.
        // Otherwise the program would quietly stay with the C locale and the comparison would pass
        // without testing anything. The former locale is restored at once.
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is not installed";
        std::setlocale(LC_ALL, before.c_str());
        for (const auto& args : commands) {
            const Outcome outcome =
                run(Wavelon, args, Out::File, {{"LANG", locale}, {"LC_ALL", locale}});
            EXPECT_EQ(outcome.status, 0) << locale << " " << args[0] << ": " << outcome.err;
            QJsonParseError error{};
            // Parsed as well as compared, since two equal outputs could both be malformed.
            const QJsonDocument json =
                QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError)
                << locale << " " << args[0] << ": " << outcome.out;
            EXPECT_TRUE(json.isObject()) << outcome.out;
            // Equal byte for byte, so the order of the fields and the number of decimals may not
            // vary either.
            EXPECT_EQ(outcome.out, inC[args]) << locale;
        }
    }
    const QJsonObject compare =
        QJsonDocument::fromJson(QByteArray::fromStdString(inC[commands[0]])).object();
    // The mean has to be a JSON number, not a string that merely looks like one.
    EXPECT_TRUE(compare[QStringLiteral("mean")].isDouble());
    EXPECT_EQ(compare[QStringLiteral("cycles")].toArray().size(), 3); // ShowIntuitional=0
    const QJsonObject critical =
        QJsonDocument::fromJson(QByteArray::fromStdString(inC[commands[1]])).object();
    // Makes sure the comparison covered real entries; two empty lists would be equal in any
    // locale.
    EXPECT_FALSE(critical[QStringLiteral("days")].toArray().isEmpty());
}

} // namespace
} // namespace wavelon

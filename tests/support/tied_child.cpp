// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tied_child.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace wavelon::test {
namespace {

// Starts a program through fork and execve, with its output in a log file and its life bound to
// this process. The argument and environment arrays end in a null pointer and point into the
// strings they are built from, which must stay alive and unchanged until execve. They are built
// before the fork, since the child must not allocate memory.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

pid_t StartTiedChild(std::vector<std::string> arguments, std::vector<std::string> environment,
                     const QString& logPath, ChildLog log) {
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const QByteArray path = QFile::encodeName(logPath);
    const int keep = log == ChildLog::Appended ? O_APPEND : O_TRUNC;
    const int output = open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | keep, 0644);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) {
        if (output >= 0) {
            close(output);
        }
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec. A stopped process
        // ignores SIGTERM, so the child goes by SIGKILL.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect sends no signal; the changed parent id shows
        // it.
        if (getppid() != parent) {
            _exit(126);
        }
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        // Copies made by dup2 lack the close-on-exec flag, so they outlive execve.
        dup2(output, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(output);
    close(input);
    return child;
}

} // namespace wavelon::test

// SPDX-License-Identifier: GPL-3.0-or-later
// wavelon-dat: builds the interpretation message file from its source texts,
// and lists a message file back as source.
#include "dat/message_source.h"
#include "model/message_codec.h"
#include "platform/output_target.h"
#include "platform/safe_file_write.h"
#include "platform/standard_output.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

// Turns interpretation sources into a message file, or a message file back into source, and ends
// with one of these statuses. Run picks the command from the first argument. Build and List read
// their inputs whole before any work, send results to the stream they are handed and complaints to
// standard error. The status they return goes through main to the output's finish, whose own
// result is the exit code.
constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;
constexpr std::string_view Program = "wavelon-dat";
constexpr std::string_view StandardOutputName = "-";

constexpr std::string_view Usage =
    "Usage: wavelon-dat -o OUT SOURCE...\n"
    "       wavelon-dat --list FILE\n"
    "\n"
    "  -o OUT SOURCE...  build the message file OUT from the interpretation texts in the\n"
    "                    SOURCE files, which together hold every combination of cycle\n"
    "                    states once; nothing is written when a source has a fault;\n"
    "                    OUT - writes to standard output\n"
    "  --list FILE       print the entries of the message file FILE as source text\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 failed, 2 wrong arguments.\n";

// A regular file, read whole: a pipe or a device could block or never end.
std::optional<std::string> ReadWhole(const std::string& path, std::string& why) {
    // The kind is checked before the open, since opening a pipe can itself block until a writer
    // appears. stat follows links, so a link to a regular file is accepted.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) {
        // An empty file sets the fail bit on `content`, not on `in`, so it passes the check below
        // and gives an empty string rather than an error.
        content << in.rdbuf();
    }
    if (!in || in.bad()) {
        why = "it could not be read";
        return std::nullopt;
    }
    return std::move(content).str();
}

int CannotRead(const std::string& path, const std::string& why) {
    std::cerr << Program << ": cannot read " << path << ": " << why << "\n";
    return Failure;
}

// The message file goes through a private temporary file beside the target
// and a rename; a link is followed only to the user's own file, and what is
// not a regular file (a device, a pipe, a folder) is refused.
std::string WriteMessageFile(const std::string& output, const std::string& bytes,
                             std::ostream& out) {
    // An empty return stands for success here and an error text for failure. For "-" it only says
    // the bytes were handed to the stream; finish in main still has its say on the status.
    if (output == StandardOutputName) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return {};
    }
    const wavelon::OutputTarget target =
        wavelon::ResolveOutputTarget(QFile::decodeName(output.c_str()));
    // An empty path is the sign of a refusal, with the reason beside it.
    if (target.path.isEmpty()) {
        return target.refusal.toStdString();
    }
    return wavelon::WriteFileSafely(
               target.path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
               wavelon::SpecialTarget::Refuse)
        .toStdString();
}

int Build(const std::string& output, const std::vector<std::string>& inputs, std::ostream& out) {
    std::vector<wavelon::SourceFile> sources;
    // Every source is read before anything is built, because the entries may be spread over
    // several files. The first unreadable one ends the run with the output untouched.
    for (const std::string& input : inputs) {
        std::string why;
        std::optional<std::string> content = ReadWhole(input, why);
        if (!content) {
            return CannotRead(input, why);
        }
        sources.push_back({input, std::move(*content)});
    }
    const wavelon::BuiltMessageFile built = wavelon::BuildMessageFile(sources);
    // All problems are shown before giving up, so one run is enough to see them. The bytes are
    // empty in that case and must not reach the writing step.
    for (const wavelon::SourceProblem& problem : built.problems) {
        std::cerr << wavelon::DescribeProblem(problem) << "\n";
    }
    if (!built.problems.empty()) {
        std::cerr << Program << ": " << output << " not written\n";
        return Failure;
    }
    if (const std::string why = WriteMessageFile(output, built.bytes, out); !why.empty()) {
        std::cerr << Program << ": cannot write " << output << ": " << why
                  << "; a file that was already there is left as it was\n";
        return Failure;
    }
    return Success;
}

// Why `bytes` is no message file at all, or nothing: every combination has
// its message, after the index and within the file. Anything else would be
// listed as pages of noise.
std::string NotAMessageFile(std::string_view bytes, const wavelon::MessageListing& listing) {
    // This must come first: the copy below takes a whole index block without checking the length,
    // and relies on a shorter file having been reported as a problem. `listing` must therefore
    // come from these same `bytes`.
    if (!listing.problems.empty()) {
        return listing.problems.front();
    }
    wavelon::IndexBlock block{};
    std::copy_n(bytes.begin(), block.size(), block.begin());
    // Works in place on the copy, and has to precede the decoding.
    wavelon::DescrambleIndexBlock(block);
    const wavelon::MessageIndex index = wavelon::DecodeIndex(block);
    const bool inside = std::ranges::all_of(index, [](const wavelon::MessageIndexEntry& entry) {
        // A message may start right behind the index, so an offset equal to IndexBlockSize passes
        // and one less fails.
        return entry.Offset == wavelon::NoMessage || entry.Offset >= wavelon::IndexBlockSize;
    });
    return inside ? std::string() : "a message starts inside the index";
}

int List(const std::string& input, std::ostream& out) {
    std::string why;
    const std::optional<std::string> bytes = ReadWhole(input, why);
    if (!bytes) {
        return CannotRead(input, why);
    }
    const wavelon::MessageListing listing = wavelon::ListMessageFile(*bytes);
    // Checked before printing, so a refused file leaves nothing on the output.
    if (const std::string problem = NotAMessageFile(*bytes, listing); !problem.empty()) {
        std::cerr << input << ": not a message file: " << problem << "\n";
        return Failure;
    }
    out << listing.source;
    return Success;
}

int Misused(std::string_view why) {
    std::cerr << Program << ": " << why << "\nTry '" << Program
              << " --help' for more information.\n";
    return UsageError;
}

int Run(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) {
        return Misused("nothing to do");
    }
    const std::string& first = args[0];
    // Help and version ignore further arguments; the other two commands check the count.
    if (first == "--help" || first == "-h") {
        out << Usage;
        return Success;
    }
    if (first == "--version") {
        out << Program << " " WAVELON_VERSION_TEXT "\n";
        return Success;
    }
    if (first == "--list") {
        if (args.size() != 2) {
            return Misused("--list takes exactly one message file");
        }
        return List(args[1], out);
    }
    if (first == "-o") {
        // The count includes the option: "-o out a b" is four arguments, giving the output "out"
        // and the sources "a" and "b".
        if (args.size() < 3) {
            return Misused("-o takes the output file and at least one source file");
        }
        return Build(args[1], std::vector<std::string>(args.begin() + 2, args.end()), out);
    }
    // The joined string is a temporary that lives until Misused returns, long enough for its
    // string_view. "-x" is called an unknown option, "x" an unexpected argument.
    return Misused((first.starts_with("-") ? "unknown option '" : "unexpected argument '") + first +
                   "'");
}

} // namespace

int main(int argc, char** argv) {
    wavelon::GuardClosedStandardStreams();
    // Declared before `out`, which keeps a pointer to it and so must be destroyed first.
    wavelon::StandardOutput standardOutput;
    std::ostream out(&standardOutput);
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc), out);
    return standardOutput.finish(Program, status);
}

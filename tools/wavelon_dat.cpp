// SPDX-License-Identifier: GPL-3.0-or-later
// wavelon-dat: builds the interpretation message file from its source texts,
// and lists a message file back as source.
#include "model/message_source.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A command line tool with two jobs, chosen by the first argument in main. Building reads all
// sources into memory, hands them to BuildMessageFile and writes the result only when no problem
// came back. Listing goes the other way, from a message file to source text on standard output.
// Problems go to standard error, and the exit code tells a failed job from a wrong call.
constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;

constexpr std::string_view Usage =
    "Usage: wavelon-dat -o OUT SOURCE...\n"
    "       wavelon-dat --list FILE\n"
    "\n"
    "  -o OUT SOURCE...  build the message file OUT from the interpretation texts in the\n"
    "                    SOURCE files, which together hold every combination of cycle\n"
    "                    states once; nothing is written when a source has a fault\n"
    "  --list FILE       print the entries of the message file FILE as source text\n"
    "  --help            print this help\n";

// Reads in binary mode so that the bytes arrive unchanged. An empty file gives an empty string,
// not nullopt: inserting nothing sets a failure flag on content only, and that flag is not looked
// at.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

// Writes beside the target first, so that a failed write never leaves a
// half-written message file behind.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    // The suffix is appended to the full name, so "out.dat" becomes "out.dat.tmp" in the same
    // folder, and the rename does not have to cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write error that shows only then is still caught by the
        // check below. A failed open ends up there too.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

int Build(const std::string& output, const std::vector<std::string>& inputs) {
    std::vector<wavelon::SourceFile> sources;
    for (const std::string& input : inputs) {
        std::optional<std::string> content = ReadWhole(input);
        if (!content) {
            std::cerr << "wavelon-dat: cannot read " << input << "\n";
            return Failure;
        }
        sources.push_back({input, std::move(*content)});
    }
    const wavelon::BuiltMessageFile built = wavelon::BuildMessageFile(sources);
    // Prints every problem before giving up, so that one run shows them all.
    for (const wavelon::SourceProblem& problem : built.problems) {
        std::cerr << wavelon::DescribeProblem(problem) << "\n";
    }
    if (!built.problems.empty()) {
        std::cerr << "wavelon-dat: " << output << " not written\n";
        return Failure;
    }
    if (!WriteWhole(output, built.bytes)) {
        std::cerr << "wavelon-dat: cannot write " << output << "\n";
        return Failure;
    }
    return Success;
}

int List(const std::string& input) {
    const std::optional<std::string> bytes = ReadWhole(input);
    if (!bytes) {
        std::cerr << "wavelon-dat: cannot read " << input << "\n";
        return Failure;
    }
    const wavelon::MessageListing listing = wavelon::ListMessageFile(*bytes);
    // The listing is printed even when there are problems. As those go to standard error,
    // redirected output holds source text only.
    std::cout << listing.source;
    for (const std::string& problem : listing.problems) {
        std::cerr << input << ": " << problem << "\n";
    }
    return listing.problems.empty() ? Success : Failure;
}

// Prints the reason and the usage to standard error, whereas --help prints the usage to standard
// output and succeeds.
int Misused(std::string_view why) {
    std::cerr << "wavelon-dat: " << why << "\n\n" << Usage;
    return UsageError;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Misused("nothing to do");
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << Usage;
        return Success;
    }
    if (args[0] == "--list") {
        if (args.size() != 2) {
            return Misused("--list takes exactly one message file");
        }
        return List(args[1]);
    }
    if (args[0] == "-o") {
        // Three is the least: "-o", the output and one source. Everything after the output is
        // taken as a source file.
        if (args.size() < 3) {
            return Misused("-o takes the output file and at least one source file");
        }
        return Build(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    return Misused("unknown option " + args[0]);
}

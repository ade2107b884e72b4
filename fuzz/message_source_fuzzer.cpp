// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as interpretation sources and as a message file for wavelon-dat:
// a build either fails with its problems or makes a file whose listing builds
// the same file again, and a message file that lists without problems lists
// the same once rebuilt from its listing.
#include "fuzz_support.h"
#include "model/message_codec.h"
#include "model/message_source.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace wavelon;
using fuzz::Require;

constexpr size_t MostSources = 3;

// The next source from `rest`, split as FuzzedDataProvider's
// ConsumeRandomLengthString splits, so that the seeds keep their meaning: up
// to a backslash followed by another byte, a doubled backslash standing for
// one. Copied in runs between backslashes rather than byte by byte.
std::string NextSource(std::string_view& rest) {
    std::string source;
    while (true) {
        const size_t slash = rest.find('\\');
        if (slash == std::string_view::npos || slash + 1 == rest.size()) {
            source += rest; // a last lone backslash is kept
            rest = {};
            return source;
        }
        source += rest.substr(0, slash);
        const bool doubled = rest[slash + 1] == '\\';
        rest.remove_prefix(slash + 2);
        if (!doubled) {
            return source;
        }
        source += '\\';
    }
}

size_t LineCount(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

BuiltMessageFile BuildOne(const std::string& source) {
    const SourceFile file{"listing.txt", source};
    return BuildMessageFile(std::span(&file, 1));
}

void CheckBuild(const std::vector<SourceFile>& sources) {
    const BuiltMessageFile built = BuildMessageFile(sources);
    // Counted once: a source may have a problem on every line.
    std::vector<size_t> lineCounts;
    if (!built.problems.empty()) {
        std::ranges::transform(sources, std::back_inserter(lineCounts),
                               [](const SourceFile& source) { return LineCount(source.content); });
    }
    for (const SourceProblem& problem : built.problems) {
        const auto source = std::ranges::find(sources, problem.file, &SourceFile::name);
        Require(problem.file.empty() || source != sources.end(), "a problem names a source");
        Require(source == sources.end() || problem.line >= 0, "a line number is never negative");
        Require(source == sources.end() ||
                    static_cast<size_t>(problem.line) <= lineCounts[source - sources.begin()],
                "a problem names a line of its source");
        // Both written into buffers that keep their room from one problem
        // to the next.
        static std::string message;
        static std::string description;
        message.clear();
        problem.message.appendTo(message);
        Require(!message.empty(), "a problem says something");
        // Without a file the description is the message itself.
        if (!problem.file.empty()) {
            description.clear();
            AppendDescription(description, problem);
            Require(description.starts_with(problem.file) && description.ends_with(message),
                    "a problem is described by its file and message");
        }
    }
    if (!built.problems.empty()) {
        Require(built.bytes.empty(), "sources with problems make no file");
        return;
    }
    Require(built.bytes.size() > IndexBlockSize, "a built file holds an index and messages");
    const MessageListing listing = ListMessageFile(built.bytes);
    Require(listing.problems.empty(), "a built file lists without problems");
    const BuiltMessageFile rebuilt = BuildOne(listing.source);
    Require(rebuilt.problems.empty(), "the listing of a built file builds");
    Require(rebuilt.bytes == built.bytes, "and builds the same file");
}

void CheckListing(std::string_view bytes) {
    const MessageListing listing = ListMessageFile(bytes);
    if (!listing.problems.empty()) {
        return;
    }
    const BuiltMessageFile rebuilt = BuildOne(listing.source);
    if (!rebuilt.problems.empty()) {
        return;
    }
    Require(ListMessageFile(rebuilt.bytes).source == listing.source,
            "a file rebuilt from a listing lists the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One source when the input holds no backslash, as the seeds do; more
    // when the fuzzer splits it.
    std::string_view rest = fuzz::BytesOf(data, size);
    std::vector<SourceFile> sources;
    sources.reserve(MostSources);
    while (!rest.empty() && sources.size() < MostSources) {
        std::string name = "source" + std::to_string(sources.size()) + ".txt";
        if (sources.size() + 1 < MostSources) {
            sources.push_back({std::move(name), NextSource(rest)});
        } else {
            sources.push_back({std::move(name), std::string(rest)});
            rest = {};
        }
    }
    CheckBuild(sources);
    CheckListing(fuzz::BytesOf(data, size));
    return 0;
}

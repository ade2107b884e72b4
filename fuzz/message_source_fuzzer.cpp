// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as interpretation sources and as a message file for wavelon-dat:
// a build either fails with its problems or makes a file whose listing builds
// the same file again, and a message file that lists without problems lists
// the same once rebuilt from its listing.
#include "dat/message_source.h"
#include "fuzz_support.h"
#include "model/message_codec.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace wavelon;
using fuzz::Require;

constexpr size_t MostSources = 3;

// The next source from `rest` into `source`, split as FuzzedDataProvider's
// ConsumeRandomLengthString splits, so that the seeds keep their meaning: up
// to a backslash followed by another byte, a doubled backslash standing for
// one. Copied in runs between backslashes rather than byte by byte.
void NextSource(std::string_view& rest, std::string& source) {
    source.clear();
    while (true) {
        const size_t slash = rest.find('\\');
        if (slash == std::string_view::npos || slash + 1 == rest.size()) {
            source += rest; // a last lone backslash is kept
            rest = {};
            return;
        }
        source += rest.substr(0, slash);
        const bool doubled = rest[slash + 1] == '\\';
        rest.remove_prefix(slash + 2);
        if (!doubled) {
            return;
        }
        source += '\\';
    }
}

size_t LineCount(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Every build and listing below goes into buffers of its own that keep their
// room from one input to the next: the fuzzer runs thousands a second, and
// memory the sanitizer has to hand out afresh each time costs more than the
// work.
void BuildOne(const std::string& source, BuiltMessageFile& built) {
    static SourceFile file{"listing.txt", {}};
    file.content = source;
    BuildMessageFile(std::span(&file, 1), built);
}

void CheckBuild(std::span<const SourceFile> sources) {
    static BuiltMessageFile built;
    BuildMessageFile(sources, built);
    // Counted once: a source may have a problem on every line.
    static std::vector<size_t> lineCounts;
    lineCounts.clear();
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
    static MessageListing listing;
    ListMessageFile(built.bytes, listing);
    Require(listing.problems.empty(), "a built file lists without problems");
    static BuiltMessageFile rebuilt;
    BuildOne(listing.source, rebuilt);
    Require(rebuilt.problems.empty(), "the listing of a built file builds");
    Require(rebuilt.bytes == built.bytes, "and builds the same file");
}

void CheckListing(std::string_view bytes) {
    static MessageListing listing;
    ListMessageFile(bytes, listing);
    if (!listing.problems.empty()) {
        return;
    }
    static BuiltMessageFile rebuilt;
    BuildOne(listing.source, rebuilt);
    if (!rebuilt.problems.empty()) {
        return;
    }
    static MessageListing relisted;
    ListMessageFile(rebuilt.bytes, relisted);
    Require(relisted.source == listing.source, "a file rebuilt from a listing lists the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One source when the input holds no backslash, as the seeds do; more
    // when the fuzzer splits it.
    static std::vector<SourceFile> sources = [] {
        std::vector<SourceFile> all(MostSources);
        for (size_t i = 0; i < all.size(); ++i) {
            all[i].name = "source" + std::to_string(i) + ".txt";
        }
        return all;
    }();
    std::string_view rest = fuzz::BytesOf(data, size);
    size_t count = 0;
    while (!rest.empty() && count < MostSources) {
        if (count + 1 < MostSources) {
            NextSource(rest, sources[count].content);
        } else {
            sources[count].content = rest;
            rest = {};
        }
        ++count;
    }
    CheckBuild(std::span(sources.data(), count));
    CheckListing(fuzz::BytesOf(data, size));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <streambuf>
#include <string_view>

namespace wavelon {

// Gives each standard stream the caller left closed (">&-") a stand-in that
// takes no writes, so that no file opened later becomes standard output by
// chance and a write to it fails as it would have.
void GuardClosedStandardStreams();

// Standard output with every write checked: the first failure's reason is
// kept to be reported at the end, as GNU programs do. A closed pipe ends the
// program with SIGPIPE, quietly, unless the signal is ignored.
class StandardOutput final : public std::streambuf {
public:
    StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Writes what is held and closes the stream; then `status`, or 1 after one
    // line "PROGRAM: write error: REASON" on standard error.
    int finish(std::string_view program, int status);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    std::array<char, 16384> buffer_{};
    int error_ = 0; // errno of the first failed write
};

} // namespace wavelon

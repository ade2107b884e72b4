// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace wavelon {

// Keeps output failures from going unnoticed: closed standard descriptors are filled first, then
// StandardOutput collects bytes in its buffer and drain() writes them to the descriptor.
// overflow() and sync() both go through drain(), which keeps the first error in error_. finish()
// comes last, since it closes the descriptor and turns that error into the exit status.
void GuardClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Read-only, so that every write to it fails with EBADF.
        const int standIn = ::open("/dev/null", O_RDONLY);
        if (standIn >= 0 && standIn != fd) {
            ::dup2(standIn, fd);
            ::close(standIn);
        }
    }
}

bool StandardOutput::drain() {
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (error_ == 0) {
                error_ = written < 0 ? errno : EIO;
            }
            break;
        }
        // A write may take only part, say 4096 of 16384 bytes; the loop goes on with the rest.
        next += written;
    }
    // What could not be written is dropped: a failed stream stays failed.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync() {
    return drain() ? 0 : -1;
}

int StandardOutput::finish(std::string_view program, int status) {
    drain();
    // close() can report a write failure that was held back. EBADF is passed over, as a stream
    // that was closed and never written to lost nothing.
    if (::close(STDOUT_FILENO) != 0 && error_ == 0 && errno != EBADF) {
        error_ = errno;
    }
    if (error_ == 0) {
        return status;
    }
    std::cerr << program << ": write error: " << std::strerror(error_) << "\n";
    return 1;
}

} // namespace wavelon

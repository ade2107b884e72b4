// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef WAVELON_HAVE_CUPS

#include "platform/cups_client.h"

#include <QByteArray>
#include <chrono>

namespace wavelon {

// How long the program waits for the scheduler to connect or to answer one
// request before it counts as not answering.
inline constexpr std::chrono::milliseconds SchedulerPatience{4000};

// A connection of our own to the scheduler `server` (a socket path or a host,
// as cupsServer() gives it), on which every wait ends after the patience: a
// stopped scheduler is still connected to by the kernel, but never answers.
class SchedulerConnection {
public:
    SchedulerConnection(const CupsClient& cups, const QByteArray& server);
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    // Null when the scheduler could not be reached at all.
    http_t* http() const { return http_; }

    // Whether the scheduler answers a request (any answer, a refusal too).
    bool answers() const;

private:
    const CupsClient& cups_;
    http_t* http_ = nullptr;
};

// Whether the scheduler `server` answers within the patience.
bool SchedulerAnswers(const CupsClient& cups, const QByteArray& server);

} // namespace wavelon

#endif

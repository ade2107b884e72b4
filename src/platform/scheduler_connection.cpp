// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scheduler_connection.h"

#ifdef WAVELON_HAVE_CUPS

namespace wavelon {

SchedulerConnection::SchedulerConnection(const CupsClient& cups, const QByteArray& server)
    : cups_(cups) {
    const int patienceMs = static_cast<int>(SchedulerPatience.count());
    http_ = cups.connect(server.constData(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                         patienceMs, nullptr);
    if (http_ != nullptr) {
        // Without a callback, a wait that runs out fails the request.
        cups.setTimeout(http_, patienceMs / 1000.0, nullptr, nullptr);
    }
}

SchedulerConnection::~SchedulerConnection() {
    if (http_ != nullptr) {
        cups_.close(http_);
    }
}

bool SchedulerConnection::answers() const {
    if (http_ == nullptr) {
        return false;
    }
    // Answered even where no default printer is set, with "not found".
    ipp_t* response = cups_.doRequest(http_, cups_.newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr;
    cups_.deleteIpp(response);
    return answered;
}

bool SchedulerAnswers(const CupsClient& cups, const QByteArray& server) {
    return SchedulerConnection(cups, server).answers();
}

} // namespace wavelon

#endif

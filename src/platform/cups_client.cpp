// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cups_client.h"

#ifdef WAVELON_HAVE_CUPS

#include <QLibrary>
#include <optional>

namespace wavelon {

namespace {

// The library the headers were built against: its major version is its ABI.
constexpr int CupsAbiVersion = 2;

// The outcome of the one attempt to load: a client with all its calls filled in, or none and the
// text of the problem.
struct LoadResult {
    std::optional<CupsClient> client;
    QString problem;
};

// Looks a symbol up and stores it as the member's own function type, deduced from `into`; false
// when the library does not export it.
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

LoadResult Load() {
    // Never unloaded: jobs may be handed over until the program ends.
    QLibrary library(QStringLiteral("cups"), CupsAbiVersion);
    if (!library.load()) {
        return {std::nullopt, library.errorString()};
    }
    CupsClient client;
    // The chain stops at the first symbol that is missing, so that errorString() below speaks of
    // that one.
    const bool complete = Resolve(library, "cupsAddOption", client.addOption) &&
                          Resolve(library, "cupsFreeOptions", client.freeOptions) &&
                          Resolve(library, "cupsPrintFile2", client.printFile2) &&
                          Resolve(library, "cupsLastErrorString", client.lastErrorString) &&
                          Resolve(library, "cupsServer", client.server) &&
                          Resolve(library, "cupsSetServer", client.setServer) &&
                          Resolve(library, "ippPort", client.port) &&
                          Resolve(library, "cupsEncryption", client.encryption) &&
                          Resolve(library, "httpConnect2", client.connect) &&
                          Resolve(library, "httpClose", client.close) &&
                          Resolve(library, "httpSetTimeout", client.setTimeout) &&
                          Resolve(library, "ippNewRequest", client.newRequest) &&
                          Resolve(library, "cupsDoRequest", client.doRequest) &&
                          Resolve(library, "ippDelete", client.deleteIpp);
    // One missing symbol refuses the whole library, so a caller with a client need not test its
    // single pointers.
    if (!complete) {
        return {std::nullopt, library.errorString()};
    }
    return {client, QString()};
}

} // namespace

const CupsClient* LoadedCups(QString* problem) {
    // Loaded by the first call and kept: a failure is not tried again, and later calls report the
    // same problem.
    static const LoadResult loaded = Load();
    if (!loaded.client && problem != nullptr) {
        *problem = loaded.problem;
    }
    // Points into the static result, so the caller must not delete it.
    return loaded.client ? &*loaded.client : nullptr;
}

} // namespace wavelon

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef WAVELON_HAVE_CUPS

#include <QString>
#include <cups/cups.h>

namespace wavelon {

// The CUPS calls the program makes, from the library loaded when the first
// job is handed over. Linked, the library and the dozen it needs in turn
// would be loaded at every start, by a program that mostly never prints.
struct CupsClient {
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&cupsSetServer) setServer = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
};

// The loaded library's calls; null when it cannot be loaded, with the
// reason in `problem`.
const CupsClient* LoadedCups(QString* problem);

} // namespace wavelon

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace wavelon::fuzz {

// A broken promise is a finding like a crash: name it and abort, so that
// libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

// A folder of the fuzzer's own for the files a target reads and writes, gone
// when the fuzzer exits.
inline const QTemporaryDir& ScratchFolder() {
    static const QTemporaryDir folder;
    Require(folder.isValid(), "a scratch folder can be made");
    return folder;
}

// Replaces the file `name` in the scratch folder with `bytes`; returns its path.
inline QString WriteScratchFile(const QString& name, std::string_view bytes) {
    const QString path = ScratchFolder().filePath(name);
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a scratch file can be written");
    const auto size = static_cast<qint64>(bytes.size());
    Require(file.write(bytes.data(), size) == size, "a scratch file takes all its bytes");
    return path;
}

inline std::string_view BytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace wavelon::fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_set_fingerprint.h"

#include "platform/font_faces.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <sys/stat.h>

#ifdef WAVELON_HAVE_FONTCONFIG
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#endif

namespace wavelon {

namespace {

#ifdef WAVELON_HAVE_FONTCONFIG
void Append(FcStrList* list, QStringList& paths) {
    if (list == nullptr) {
        return;
    }
    while (const FcChar8* path = FcStrListNext(list)) {
        paths << QString::fromUtf8(reinterpret_cast<const char*>(path));
    }
    FcStrListDone(list);
}
#endif

} // namespace

QByteArray FingerprintOf(QByteArrayView context, const QStringList& paths) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(context);
    for (const QString& path : paths) {
        const QByteArray name = QFile::encodeName(path);
        // stat() rather than QFileInfo: a time in nanoseconds, without a
        // time zone to look up at start-up.
        struct stat file {};
        const bool exists = ::stat(name.constData(), &file) == 0;
        const std::array<int64_t, 4> state = {exists ? 1 : 0, exists ? file.st_mtim.tv_sec : 0,
                                              exists ? file.st_mtim.tv_nsec : 0,
                                              exists ? file.st_size : 0};
        hash.addData(QByteArrayView("\n"));
        hash.addData(name);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(state.data()),
                                    static_cast<qsizetype>(sizeof(state))));
    }
    return hash.result().toHex();
}

QByteArray FontSetFingerprint() {
#ifdef WAVELON_HAVE_FONTCONFIG
    // The font database reads the configuration first; asking for the
    // families makes sure it has, before fontconfig is asked what it read.
    const QString sansSerif = SansSerifFace();
    // The program, and the library that holds this search where it is one.
    QStringList paths{QCoreApplication::applicationFilePath()};
    Dl_info code{};
    if (dladdr(reinterpret_cast<const void*>(&FontSetFingerprint), &code) != 0 &&
        code.dli_fname != nullptr) {
        paths << QString::fromLocal8Bit(code.dli_fname);
    }
    FcConfig* config = FcConfigGetCurrent();
    Append(FcConfigGetConfigFiles(config), paths);
    Append(FcConfigGetFontDirs(config), paths);
    // A user's own rules only count once their folder exists.
    const QString userRules =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/fontconfig");
    paths << userRules << userRules + QStringLiteral("/conf.d");
    const QByteArray context =
        QByteArray(qVersion()) + '\n' + QGuiApplication::platformName().toUtf8() + '\n' +
        qgetenv("FREETYPE_PROPERTIES") + '\n' + qgetenv("FONTCONFIG_FILE") + '\n' +
        qgetenv("FONTCONFIG_PATH") + '\n' + sansSerif.toUtf8() + '\n' +
        QFontDatabase::systemFont(QFontDatabase::FixedFont).key().toUtf8();
    return FingerprintOf(context, paths);
#else
    return QByteArray();
#endif
}

} // namespace wavelon

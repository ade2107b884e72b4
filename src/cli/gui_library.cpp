// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/gui_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <iostream>

namespace wavelon {
namespace {

// The program's own file, as QCoreApplication::applicationFilePath() finds
// it, before there is an application to ask.
QString ProgramFilePath(const char* argv0) {
    // On Linux this link leads to the running executable, whatever argv[0] says. canonicalFilePath
    // is empty where the link does not exist, and argv[0] then serves.
    const QString running = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return running.isEmpty() ? QFileInfo(QFile::decodeName(argv0)).canonicalFilePath() : running;
}

} // namespace

QString GuiLibraryPath(const QString& programPath, GuiPart part) {
    const QString name = part == GuiPart::Window ? QStringLiteral("wavelon-gui.so")
                                                 : QStringLiteral("wavelon-pictures.so");
    // The folder is relative to the executable's, so the installed tree can be moved as a whole.
    // cleanPath folds any ".." in it.
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/") +
                           QStringLiteral(WAVELON_GUI_DIR_FROM_BINDIR "/") + name);
}

int RunGuiLibrary(GuiPart part, int argc, char** argv) {
    QLibrary library(GuiLibraryPath(ProgramFilePath(argv[0]), part));
    // resolve loads the library first, so null covers both a library that cannot be loaded and one
    // without the entry point; errorString tells which.
    const auto guiMain = reinterpret_cast<GuiMain>(library.resolve(GuiMainName));
    if (!guiMain) {
        std::cerr << "wavelon: cannot load the program's "
                  << (part == GuiPart::Window ? "windows" : "pictures") << ": "
                  << library.errorString().toStdString() << "\n";
        return 1;
    }
    return guiMain(argc, argv);
}

} // namespace wavelon

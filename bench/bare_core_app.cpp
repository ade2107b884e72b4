// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line run: a process that makes Qt's core
// application object and ends, linked to Qt Core alone.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    return 0;
}

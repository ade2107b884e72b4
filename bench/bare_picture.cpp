// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the chart command. `bare_picture CALLS FILE.png`: the paint
// calls record_chart_picture kept of the command's picture, played back with
// bare Qt Gui into an image of its size and saved as a PNG file, whole or not
// at all, as the command saves it; nothing of the program's code.
#include "support/picture_calls.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_picture CALLS FILE.png\n");
        return 2;
    }
    // As the command starts Qt: Qt's remarks kept back, off screen, with its
    // own name alone.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                qt_message_output(type, context, message);
            }
        });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QGuiApplication app(qtArgc, argv);
    QFile kept(QFile::decodeName(argv[1]));
    wavelon::bench::PictureCalls picture;
    if (!kept.open(QIODevice::ReadOnly) || !wavelon::bench::Deserialise(kept.readAll(), picture)) {
        std::fprintf(stderr, "bare_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile file(QFile::decodeName(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(wavelon::bench::PngOf(picture)) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "bare_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

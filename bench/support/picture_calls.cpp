// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/picture_calls.h"

#include "support/recording_file.h"

#include <QBuffer>
#include <QDataStream>

namespace wavelon::bench {

// Turns kept paint calls into an image, that image into PNG bytes, and the whole record into a
// byte array and back. The image starts with undefined pixels, so the calls have to paint all of
// it.
QImage PlayedBack(const PictureCalls& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        picture.calls.replay(painter);
    }
    // Set only after the playback, which therefore ran at the image's default resolution.
    image.setDotsPerMeterX(picture.dotsPerMeter);
    image.setDotsPerMeterY(picture.dotsPerMeter);
    return image;
}

QByteArray PngOf(const PictureCalls& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PlayedBack(picture).save(&buffer, "PNG");
    return bytes;
}

QByteArray Serialised(const PictureCalls& picture) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << picture.size << qint32(picture.dotsPerMeter) << picture.calls;
    return bytes;
}

bool Deserialise(const QByteArray& bytes, PictureCalls& picture) {
    QDataStream in(bytes);
    qint32 dotsPerMeter = 0;
    in >> picture.size >> dotsPerMeter >> picture.calls;
    picture.dotsPerMeter = dotsPerMeter;
    // A size of 0 by 0 still counts as valid; a negative side does not.
    return in.status() == QDataStream::Ok && picture.size.isValid();
}

} // namespace wavelon::bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace wavelon {

// A digest of what a font's match depends on beyond the request itself: the
// font configuration's files and the font folders fontconfig reads (their
// times and sizes change when a font or a rule is added, removed or
// replaced), the program, Qt's version, the platform and the environment
// FreeType reads. Empty where fontconfig does not choose the fonts: there a
// match is never kept.
QByteArray FontSetFingerprint();

// The digest of `context` and each of `paths` as it is now: its name, and
// whether it exists, its time and its size.
QByteArray FingerprintOf(QByteArrayView context, const QStringList& paths);

} // namespace wavelon

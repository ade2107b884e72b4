// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon {

// The file the program writes when the user names `path`: a link is
// followed to the file it names, as the settings file's is, but only to a
// file of the user's own that is there; a link someone else planted, to
// another user's file or to none, is refused rather than followed.
struct OutputTarget {
    QString path;    // what to write; empty when refused
    QString refusal; // why not, to follow a colon
};
OutputTarget ResolveOutputTarget(const QString& path);

} // namespace wavelon

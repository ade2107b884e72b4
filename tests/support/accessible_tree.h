// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <string>
#include <vector>

namespace wavelon::test {

// One accessible object as a screen reader meets it.
struct AccessibleEntry {
    std::string role; // "radio button", "edit", ...
    std::string name;
    friend bool operator==(const AccessibleEntry&, const AccessibleEntry&) = default;
};

std::string RoleName(QAccessible::Role role);

// The accessible children of `object`, in order, as Qt's accessibility
// interfaces report them to a screen reader. Turns accessibility on.
std::vector<AccessibleEntry> AccessibleChildren(QObject* object);

// The object's own role and name.
AccessibleEntry AccessibleEntryOf(QObject* object);

std::ostream& operator<<(std::ostream& out, const AccessibleEntry& entry);

} // namespace wavelon::test

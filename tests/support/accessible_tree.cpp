// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessible_tree.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

namespace wavelon::test {
namespace {

constexpr auto RoleNames = std::to_array<std::pair<QAccessible::Role, const char*>>({
    {QAccessible::Window, "window"},
    {QAccessible::Dialog, "dialog"},
    {QAccessible::Client, "client"},
    {QAccessible::Chart, "chart"},
    {QAccessible::PushButton, "push button"},
    {QAccessible::CheckBox, "check box"},
    {QAccessible::RadioButton, "radio button"},
    {QAccessible::EditableText, "edit"},
    {QAccessible::ComboBox, "combo box"},
    {QAccessible::List, "list"},
    {QAccessible::StaticText, "text"},
    {QAccessible::Grouping, "group"},
    {QAccessible::ScrollBar, "scroll bar"},
    {QAccessible::Graphic, "graphic"},
    {QAccessible::Separator, "separator"},
    {QAccessible::Border, "border"},
});

QAccessibleInterface* InterfaceOf(QObject* object) {
    QAccessible::setActive(true);
    return QAccessible::queryAccessibleInterface(object);
}

AccessibleEntry EntryOf(QAccessibleInterface* iface) {
    if (!iface) {
        return {"<none>", ""};
    }
    return {RoleName(iface->role()), iface->text(QAccessible::Name).toStdString()};
}

} // namespace

std::string RoleName(QAccessible::Role role) {
    const auto* found = std::find_if(RoleNames.begin(), RoleNames.end(),
                                     [role](const auto& entry) { return entry.first == role; });
    // A role the table lacks still reads distinctly: QAccessible::MenuItem gives "role 12".
    return found != RoleNames.end() ? found->second : "role " + std::to_string(int(role));
}

std::vector<AccessibleEntry> AccessibleChildren(QObject* object) {
    std::vector<AccessibleEntry> entries;
    QAccessibleInterface* iface = InterfaceOf(object);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        entries.push_back(EntryOf(iface->child(i)));
    }
    return entries;
}

AccessibleEntry AccessibleEntryOf(QObject* object) {
    return EntryOf(InterfaceOf(object));
}

std::ostream& operator<<(std::ostream& out, const AccessibleEntry& entry) {
    return out << "{" << entry.role << ", \"" << entry.name << "\"}";
}

} // namespace wavelon::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/date_entry.h"

#include "model/date_fields.h"
#include "platform/dialog_builder.h"

namespace wavelon {
namespace {

// Only the first characters of a field count; a date field holds no more.
constexpr qsizetype DateFieldLength = 8;

} // namespace

std::optional<DayNumber> ReadDateEntry(const TemplateDialog& dialog, const DateEntryIds& ids,
                                       const Clock& clock) {
    const auto field = [&dialog](int id) {
        return dialog.itemText(id).left(DateFieldLength).toStdString();
    };
    return DayFromDateFields(
        {.year = field(ids.year), .month = field(ids.month), .day = field(ids.day)}, clock);
}

} // namespace wavelon

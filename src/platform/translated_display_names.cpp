// SPDX-License-Identifier: GPL-3.0-or-later
// Apart from the rest of translation.h, which the command line uses with Qt
// Core alone: the day names are measured in a font, which needs Qt Gui.
#include "model/date_forms.h"
#include "platform/translation.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

namespace wavelon {

DisplayNames TranslatedDisplayNames() {
    DisplayNames names = DisplayNamesFrom(TranslatedCoreText);
    if (const std::optional<QLocale> locale = TranslationLocale()) {
        names.longDateForm = locale->dateFormat(QLocale::LongFormat).toStdString();
        names.shortDateForm = WithFullYears(locale->dateFormat(QLocale::ShortFormat).toStdString());
    }
    if (names.days != EnglishNames().days) {
        // The chart's labels are drawn in Helvetica.
        const QFontMetrics metrics(QFont(QStringLiteral("Helvetica"), 12));
        names.widestDay = *std::max_element(
            names.days.begin(), names.days.end(), [&metrics](const auto& a, const auto& b) {
                return metrics.horizontalAdvance(QString::fromStdString(a)) <
                       metrics.horizontalAdvance(QString::fromStdString(b));
            });
    }
    return names;
}

} // namespace wavelon

// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed dialog in every language of the interface: no label or button
// has a text wider than the control the template gives it.
#include "platform/dialog_builder.h"
#include "platform/translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

const QString BuiltProgram = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

struct Fit {
    const char* locale;
    const char* templateName;
};

std::vector<Fit> AllFits() {
    std::vector<Fit> fits;
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES"}) {
        for (const char* name : {"PEOPLE", "VIEW", "PRINT", "ABOUT", "ABORT"}) {
            fits.push_back({locale, name});
        }
    }
    return fits;
}

// The text as drawn: a mnemonic's "&" takes no room, "&&" draws one.
QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The room a check box or radio button leaves its text beside its mark.
int TextRoom(const QAbstractButton& button) {
    const QStyle* style = button.style();
    if (qobject_cast<const QCheckBox*>(&button)) {
        return button.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    }
    if (qobject_cast<const QRadioButton*>(&button)) {
        return button.width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    }
    return button.width();
}

class DialogFitTest : public testing::TestWithParam<Fit> {
protected:
    void SetUp() override {
        const QLocale locale(QString::fromLatin1(GetParam().locale));
        const bool installed = InstallTranslations(locale, BuiltProgram).program;
        // English is the source; every other language has its translation.
        ASSERT_EQ(installed, locale.language() != QLocale::English);
    }
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(DialogFitTest, NoTextIsWiderThanItsControl) {
    TemplateDialog dialog{QString::fromLatin1(GetParam().templateName)};
    int checked = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) {
            continue;
        }
        ++checked;
        const QFontMetrics metrics(label->font());
        // A wrapped text breaks between words, never inside one.
        const QStringList pieces = label->wordWrap() ? Drawn(label->text()).split(QLatin1Char(' '))
                                                     : QStringList{Drawn(label->text())};
        for (const QString& piece : pieces) {
            EXPECT_LE(metrics.horizontalAdvance(piece), label->width())
                << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        ++checked;
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(Drawn(button->text())), TextRoom(*button))
            << button->text().toStdString();
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest, testing::ValuesIn(AllFits()),
                         [](const testing::TestParamInfo<Fit>& info) {
                             return std::string(info.param.locale) + "_" + info.param.templateName;
                         });

} // namespace
} // namespace wavelon

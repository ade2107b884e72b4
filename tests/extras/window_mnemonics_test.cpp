// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter must lead to one control in each window, in the English
// texts as in the translations.
#include "app/chart_window.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "platform/dialog_template.h"
#include "platform/help_window.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// The character after a single "&", lower-cased; none when the text has none.
std::optional<QChar> MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return std::nullopt;
}

// Each pair of texts that share a mnemonic, as "A" and "B".
std::vector<std::string> Collisions(const QStringList& texts) {
    std::map<QChar, QString> taken;
    std::vector<std::string> collisions;
    for (const QString& text : texts) {
        const std::optional<QChar> mnemonic = MnemonicOf(text);
        if (!mnemonic) {
            continue;
        }
        const auto [at, fresh] = taken.emplace(*mnemonic, text);
        if (!fresh) {
            collisions.push_back('"' + at->second.toStdString() + "\" and \"" + text.toStdString() +
                                 '"');
        }
    }
    return collisions;
}

// The texts whose mnemonics act in `window`: buttons, group boxes, and
// labels that lead to a control. Windows of their own inside it are apart.
QStringList MnemonicTextsOf(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                   label != nullptr && label->buddy() != nullptr) {
            texts << label->text();
        }
    }
    return texts;
}

TEST(WindowMnemonics, EachTemplateDialogsTextsLeadToOneControlEach) {
    for (const char* name : {"PEOPLE", "VIEW", "ABOUT", "PRINT", "ABORT"}) {
        const DialogTemplate* layout = FindDialogTemplate(QString::fromLatin1(name));
        ASSERT_NE(layout, nullptr) << name;
        QStringList texts;
        for (const ControlTemplate& control : layout->controls) {
            texts << control.text;
        }
        EXPECT_EQ(Collisions(texts), std::vector<std::string>{}) << name;
    }
}

TEST(WindowMnemonics, EachWindowWithALayoutHasItsMnemonicsApart) {
    test::AppFixture fixture;
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Yan:727364\nPerson1=Zed:730120\n");
    window.criticalDaysCommand();
    window.compareCommand();
    window.exportChartCommand();
    const HelpWindow help;
    const std::vector<std::pair<const char*, const QWidget*>> windows = {
        {"critical days", window.criticalDaysWindow()},
        {"compare", window.compareWindow()},
        {"export chart", window.exportChartWindow()},
        {"help", &help},
    };
    for (const auto& [name, shown] : windows) {
        ASSERT_NE(shown, nullptr) << name;
        const QStringList texts = MnemonicTextsOf(*shown);
        EXPECT_GE(texts.size(), 2) << name;
        EXPECT_EQ(Collisions(texts), std::vector<std::string>{}) << name;
    }
    QStringList items;
    for (const QAction* action : window.windowMenu()->actions()) {
        items << action->text();
    }
    EXPECT_EQ(Collisions(items), std::vector<std::string>{}) << "window menu";
}

} // namespace
} // namespace wavelon

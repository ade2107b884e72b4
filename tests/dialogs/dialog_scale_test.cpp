// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dialog.h"
#include "platform/dialog_builder.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(TitleFrameFor, GrowsToHoldTheTitleAndNeverShrinks) {
    const QRect frame(13, 46, 370, 22);
    const struct {
        QSize text;
        int clientWidth;
        QRect expected;
    } cases[] = {
        {{200, 10}, 396, frame},             // fits as it is
        {{200, 21}, 396, {13, 46, 370, 25}}, // taller: grows downward
        {{380, 21}, 420, {18, 46, 384, 25}}, // wider: about the middle
        {{600, 40}, 396, {13, 46, 370, 44}}, // no wider than the margins let it
        {{600, 40}, 800, {98, 46, 604, 44}}, // in a wider dialog
        {{366, 18}, 396, frame},             // just fits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleFrameFor(frame, c.text, c.clientWidth), c.expected)
            << c.text.width() << "x" << c.text.height() << " in " << c.clientWidth;
    }
}

// The application's font for the length of a test, as a user's desktop sets it.
class SystemFont : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        QFont font = saved;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(saved); }

    const QFont saved = QApplication::font();
};

// The text's cell, in the widget's font, lies inside `box`.
void ExpectHolds(const QWidget& widget, const QString& text, const QRect& box, const char* what) {
    const QFontMetricsF metrics(widget.font());
    EXPECT_LE(std::ceil(metrics.horizontalAdvance(text)), box.width()) << what;
    EXPECT_LE(std::ceil(metrics.height()), box.height()) << what;
}

TEST_P(SystemFont, TheAboutBoxHoldsEveryTextClearOfItsFrame) {
    AboutDialog dialog(nullptr);
    const QLabel* title = dialog.label(114);
    const QWidget* frame = dialog.control(115);
    ASSERT_TRUE(title && frame);
    ExpectHolds(*title, title->text(), title->geometry(), "title");
    // Inside the frame's line, with room between.
    EXPECT_TRUE(frame->geometry().adjusted(2, 2, -2, -2).contains(title->geometry()));
    EXPECT_TRUE(dialog.rect().contains(frame->geometry()));
    // Half as tall again as the system font, where it fits.
    const int system = QFontMetrics(QApplication::font()).height();
    EXPECT_GE(QFontMetrics(title->font()).height(), system * 3 / 2 - 2);
    const QLabel* version = dialog.label(101);
    ExpectHolds(*version, version->text(), version->geometry(), "version");
    const QPushButton* ok = dialog.pushButton(IdOk);
    ExpectHolds(*ok, WithoutMnemonic(ok->text()), ok->geometry(), "OK");
}

TEST_P(SystemFont, TemplateDialogsTakeTheUsersLargerFontAndTheirUnitsFollowIt) {
    const double points = GetParam();
    for (const char* name : {"PEOPLE", "VIEW", "PRINT", "ABOUT"}) {
        TemplateDialog dialog(QString::fromLatin1(name));
        EXPECT_NEAR(dialog.font().pointSizeF(), 8 * std::max(1.0, points / 9), 0.01) << name;
        EXPECT_EQ(dialog.baseUnits(), BaseUnitsOf(dialog.font())) << name;
        // The whole dialog grows with the units.
        EXPECT_EQ(dialog.size(),
                  DialogUnitsToPixels(dialog.layout().frame, dialog.baseUnits()).size())
            << name;
    }
}

TEST(SystemFontSize, ALargeSystemFontGivesLargeDialogs) {
    const QFont saved = QApplication::font();
    const int normal = TemplateDialog(u"VIEW").baseUnits().charHeight;
    QFont large = saved;
    large.setPointSize(16);
    QApplication::setFont(large);
    const DialogBaseUnits grown = TemplateDialog(u"VIEW").baseUnits();
    QApplication::setFont(saved);
    EXPECT_GE(grown.charHeight, normal * 16 / 9 - 2);
    EXPECT_LE(grown.charHeight, normal * 16 / 9 + 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SystemFont, testing::Values(9, 12, 14, 16, 24));

} // namespace
} // namespace wavelon

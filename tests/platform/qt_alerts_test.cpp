// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_alerts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Drives QtAlerts through real modal message boxes and checks what they showed. ShowAndPressOk
// opens a box while a timer, firing inside the box's event loop, copies its properties into a
// SeenBox and clicks OK. The tests then compare that copy, and assert the seen flag first because
// the other fields mean nothing if no box was caught.
struct SeenBox {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
    QMessageBox::StandardButtons buttons;
};

// Shows the box through QtAlerts and presses its OK button as soon as it is
// up, noting what it showed.
SeenBox ShowAndPressOk(QWidget* owner, const QString& text, const QString& caption,
                       AlertIcon icon) {
    SeenBox seen;
    QTimer presser;
    // The timer repeats because a tick may come before the box is up; such a tick finds no active
    // QMessageBox and returns.
    presser.setInterval(10);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        // Everything is copied before the click, since the click closes the box.
        seen = {true,
                box->icon(),
                box->windowTitle(),
                box->text(),
                box->textFormat(),
                box->parentWidget(),
                box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
    // The timer must be running before messageBox is called, as that call holds this function
    // until the box is dismissed.
    presser.start();
    QtAlerts alerts;
    alerts.messageBox(owner, text, caption, icon);
    return seen;
}

struct IconCase {
    AlertIcon alert;
    QMessageBox::Icon box;
};

class QtAlertsIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(QtAlertsIconTest, ShowsOneOkBoxOwnedByTheWindowWithTheMappedIcon) {
    QWidget owner;
    const SeenBox box = ShowAndPressOk(&owner, QStringLiteral("The text."),
                                       QStringLiteral("Error in Date"), GetParam().alert);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, GetParam().box);
    EXPECT_EQ(box.title, QStringLiteral("Error in Date"));
    EXPECT_EQ(box.text, QStringLiteral("The text."));
    EXPECT_EQ(box.parent, &owner);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

INSTANTIATE_TEST_SUITE_P(Icons, QtAlertsIconTest,
                         testing::Values(IconCase{AlertIcon::Hand, QMessageBox::Critical},
                                         IconCase{AlertIcon::Exclamation, QMessageBox::Warning},
                                         IconCase{AlertIcon::Information,
                                                  QMessageBox::Information}));

TEST(QtAlerts, CarriageReturnsBreakLines) {
    const SeenBox box = ShowAndPressOk(nullptr, QStringLiteral("One.\rTwo.\r\n\r\nThree.\tFour"),
                                       QStringLiteral("Caption"), AlertIcon::Hand);
    ASSERT_TRUE(box.seen);
    // A lone CR becomes one LF, a CR LF pair becomes one LF and not two, and the tab is kept.
    EXPECT_EQ(box.text, QStringLiteral("One.\nTwo.\n\nThree.\tFour"));
}

TEST(QtAlerts, TextIsNeverTakenForMarkup) {
    const SeenBox box = ShowAndPressOk(nullptr, QStringLiteral("<b>Ann</b>'s date of birth"),
                                       QStringLiteral("Error in Date"), AlertIcon::Hand);
    ASSERT_TRUE(box.seen);
    // Under Qt::AutoText this string would be taken for rich text and lose its tags on screen.
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.text, QStringLiteral("<b>Ann</b>'s date of birth"));
}

} // namespace
} // namespace wavelon

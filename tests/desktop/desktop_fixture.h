// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/desktop_session.h"

#include <gtest/gtest.h>
#include <iostream>

namespace wavelon::test {

// A desktop session for each test, started before it; a test that fails
// leaves a picture of the screen in the build folder.
template <typename Base = testing::Test> class SessionFixture : public Base {
protected:
    explicit SessionFixture(DesktopSession::Desktop desktop = DesktopSession::Desktop::Openbox)
        : desktop_(desktop) {}

    void SetUp() override {
        const QString failure = session.start(desktop_);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    void TearDown() override {
        if (testing::Test::HasFailure()) {
            std::cerr << "Screen kept in "
                      << session.screenshot(QStringLiteral("failure")).toStdString() << '\n';
        }
    }

    DesktopSession session;

private:
    DesktopSession::Desktop desktop_;
};

using DesktopFixture = SessionFixture<>;

} // namespace wavelon::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests that run the built program on a private X server.
// They need no window system of their own: the program under test has it.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

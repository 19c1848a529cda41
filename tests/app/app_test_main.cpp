// SPDX-License-Identifier: MIT
// The main of every test program in this folder.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Never a real window from a test, and test discovery at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

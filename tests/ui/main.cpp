// Test runner: a QApplication on the offscreen platform (no display needed).
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // never the real user's configuration
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Test runner for the windows on a small screen: the offscreen platform with one 1366×768
// screen (tela-1366x768.json) and the interface enlarged 1.5×, as a user with a larger font
// setting sees it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + EDUMETRA_TELA_PEQUENA);
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // never the real user's configuration
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

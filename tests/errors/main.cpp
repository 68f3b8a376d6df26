// Test runner: the desktop program's application object on the offscreen platform, so
// that errors thrown by event handlers go through its notify.
#include <gtest/gtest.h>

#include "ui/AplicacaoEnsino.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    edumetra::ui::AplicacaoEnsino app(argc, argv);
    edumetra::ui::instalaTratadorAplicacao();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The command line runs without a display and without the desktop's libraries: it links the
// report engine's drawing, not Qt Widgets (which Qt's print support would bring along).

#include <gtest/gtest.h>

#include "support/Process.h"

namespace edumetra::cli {
namespace {

TEST(BibliotecasDaLinhaDeComando, NaoCarregaQtWidgets) {
    const auto ldd = fixtures::runProcess("ldd", {EDUMETRA_CLI});
    ASSERT_EQ(ldd.status, 0) << ldd.err;
    EXPECT_NE(ldd.out.find("libQt6Gui"), std::string::npos) << ldd.out;
    EXPECT_EQ(ldd.out.find("libQt6Widgets"), std::string::npos) << ldd.out;
    EXPECT_EQ(ldd.out.find("libQt6PrintSupport"), std::string::npos) << ldd.out;
}

}  // namespace
}  // namespace edumetra::cli

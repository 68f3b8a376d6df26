// Qt's own texts in Portuguese once the translations are loaded.

#include "ui/TraducoesQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

namespace edumetra::ui {
namespace {

TEST(TraducoesQt, TextosDoQtEmPortugues) {
    ASSERT_TRUE(carregaTraducoesQt(*QCoreApplication::instance()))
        << "qtbase_pt_BR.qm not found (package qt6-translations-l10n)";
    // The text-field context menu and the standard buttons.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
              QStringLiteral("&Copiar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

}  // namespace
}  // namespace edumetra::ui

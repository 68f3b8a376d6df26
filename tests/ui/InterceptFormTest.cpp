// Page views of the forms being shown, through the application's event filter, to a
// receiver on 127.0.0.1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QToolButton>

#include "support/ReceptorHttp.h"
#include "telemetry/GA.Core.GoogleAnalytics.h"
#include "ui/InstalacaoUi.h"
#include "ui/Intercept.TForm.h"
#include "ui/NUVA.MessageDlgHTML.Util.h"
#include "ui/PrincipalEnsino.h"
#include "ui/UAguardeVista.h"
#include "ui/UParametros.h"

namespace edumetra::ui {
namespace {

TEST(InterceptForm, ProgramFormsAreNamedByTheirClassOthersAreNot) {
    // An empty name marks a widget that is not one of the program's forms, whether a Qt dialog or
    // a bare QWidget. A form's name comes back with no namespace in front.
    TfrmAguardeVista espera;
    QMessageBox caixa;
    QWidget simples;
    EXPECT_EQ(NomeClasseFormulario(espera), "TfrmAguardeVista");
    EXPECT_EQ(NomeClasseFormulario(caixa), "");
    EXPECT_EQ(NomeClasseFormulario(simples), "");
}

TEST(InterceptForm, EachShownFormSendsItsPageViewExceptTheWaitWindow) {
    // Declared outside the inner block so that it outlives the program object and its requests can
    // still be read afterwards.
    fixtures::ReceptorHttp receptor;
    ::setenv("EDUMETRA_ANALYTICS_ID", "G-FORMS", 1);
    ::setenv("EDUMETRA_ANALYTICS_URL", receptor.endereco().c_str(), 1);
    {
        test::ProgramaUi programa;
        programa.dm.assumeSessao({.login = "maria"});
        InterceptaFormularios filtro;
        // A filter sees only events delivered after its installation, so it goes in before the
        // first show().
        qApp->installEventFilter(&filtro);

        TfrmAguardeVista espera;
        espera.show();
        TfrmParamentros parametros(programa.ambiente);
        parametros.show();
        TNUVAMsgDlgHTMLUtil html("<p>ok</p>", core::TipoMensagem::Informacao);
        html.show();
        // Lets events still queued reach the filter before it is removed.
        QApplication::processEvents();
        qApp->removeEventFilter(&filtro);
        // Three windows were shown but two requests are expected, because the wait window sends
        // none.
        EXPECT_EQ(receptor.aguarda(2), 2u);
        telemetry::TGoogleAnalytics::Libera();
    }
    ::unsetenv("EDUMETRA_ANALYTICS_ID");
    ::unsetenv("EDUMETRA_ANALYTICS_URL");
    // Sets make the check independent of the order of arrival. They also hide repeats, which the
    // next test counts with a map.
    std::set<std::string> paginas, contadores;
    for (const auto& p : receptor.pedidos()) {
        EXPECT_EQ(p.parametro("en"), "page_view");
        EXPECT_EQ(p.parametro("dt"), p.parametro("dl"));
        EXPECT_EQ(p.parametro("uid"), "maria");
        paginas.insert(p.parametro("dl"));
        contadores.insert(p.parametro("seg"));
    }
    EXPECT_EQ(paginas, (std::set<std::string>{"TfrmParamentros", "TNUVAMsgDlgHTMLUtil"}));
    EXPECT_EQ(contadores, (std::set<std::string>{"1", "2"}));
}

// Opening the statement list and the panel (child windows of the main window's work area)
// sends one page view per opening.
TEST(InterceptForm, EachChildWindowOpeningSendsOnePageView) {
    fixtures::ReceptorHttp receptor;
    ::setenv("EDUMETRA_ANALYTICS_ID", "G-FORMS", 1);
    ::setenv("EDUMETRA_ANALYTICS_URL", receptor.endereco().c_str(), 1);
    {
        test::ProgramaUi programa;
        programa.dm.assumeSessao({.login = "maria"});
        programa.lanca(
            {.balco = "621200000", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 15}});
        InterceptaFormularios filtro;
        qApp->installEventFilter(&filtro);
        {
            TFrmPrincipalEnsino janela(programa.dm);
            janela.resize(1000, 700);
            janela.show();
            janela.btnAnexos->click();
            // Each click is followed by a turn of the event loop, so one opening is handled before
            // the next begins. The second click on btnAnexos counts as a new opening, hence the 2
            // expected for TFrmImprime.
            QApplication::processEvents();
            janela.btnAnexos->click();
            QApplication::processEvents();
            janela.btnPainel->click();
            QApplication::processEvents();
            // processEvents() called outside a running event loop leaves deferred deletions
            // pending, so they are carried out here while the main window still exists.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qApp->removeEventFilter(&filtro);
        // Four is the sum of the expected views: one main window, two statement lists and one
        // panel. The result is not tested here because the map below compares the exact counts.
        receptor.aguarda(4);
        telemetry::TGoogleAnalytics::Libera();  // every request prepared has been sent
    }
    ::unsetenv("EDUMETRA_ANALYTICS_ID");
    ::unsetenv("EDUMETRA_ANALYTICS_URL");
    std::map<std::string, int> vistas;
    for (const auto& p : receptor.pedidos()) ++vistas[p.parametro("dl")];
    EXPECT_EQ(vistas,
              (std::map<std::string, int>{
                  {"TFrmPrincipalEnsino", 1}, {"TFrmImprime", 2}, {"JanelaPainelMinimos", 1}}));
}

}  // namespace
}  // namespace edumetra::ui

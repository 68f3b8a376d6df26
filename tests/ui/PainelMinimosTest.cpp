// The panel of the legal minimums and the drill-down window: what they show, sorting by
// value, the workbook export, and (with EDUMETRA_DIR_CAPTURAS) their pictures for the README.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "InstalacaoUi.h"
#include "db/demo/Demo.h"
#include "insight/DetalhaValor.h"
#include "insight/PainelMinimos.h"
#include "platform/db/Statement.h"
#include "support/TempFolder.h"
#include "ui/JanelaDetalhamento.h"
#include "ui/PainelMinimos.h"
#include "ui/PrincipalEnsino.h"

namespace edumetra::ui {
namespace {

// Builds a panel by hand, without a database. The order of the rows is the order in the table, so
// the tests that read row 1 depend on "profissionais70" staying second.
insight::Painel painelDeJunho() {
    insight::Painel p;
    p.exercicio = 2024;
    p.mes = 6;
    // With this flag and the year 2024, the explanation is expected to speak of the monthly
    // profile of 2023.
    p.perfilAnterior = true;
    const struct {
        const char* chave;
        double minimo, atual, projecao;
        insight::Situacao situacao;
    } linhas[] = {{"ensino25", 25, 28.28, 26.1, insight::Situacao::Cumprido},
                  {"profissionais70", 70, 68.9, 69.5, insight::Situacao::EmRisco},
                  {"fundeb90", 90, 88.24, 93, insight::Situacao::Cumprido},
                  {"vaatCapital15", 15, 43.11, 40, insight::Situacao::Cumprido},
                  {"vaatInfantil50", 50, 43.11, 45, insight::Situacao::EmRisco}};
    for (const auto& l : linhas) {
        insight::Indicador i;
        i.chave = l.chave;
        i.titulo = l.chave;
        i.minimo = l.minimo;
        i.percentual = l.atual;
        i.projecao = l.projecao;
        // The situation is given, not computed, but the rows agree with one reading: the
        // projection decides, not the current figure. "fundeb90" stands at 88.24 under its minimum
        // of 90 and is fulfilled because 93 is projected; "vaatInfantil50", projected at 45
        // against 50, is at risk.
        i.situacao = l.situacao;
        // A straight ramp that ends at the current percentage: for 28.28 it gives 4.71 in month 1,
        // 14.14 in month 3 and 28.28 in month 6. The product is a double, so dividing by 6 does
        // not truncate.
        for (int m = 1; m <= 6; ++m) i.mensal.push_back(l.atual * m / 6);
        p.indicadores.push_back(i);
    }
    return p;
}

TEST(PainelMinimos, MostraFiguraProjecaoSituacaoEExplicacao) {
    const auto painel = painelDeJunho();
    JanelaPainelMinimos janela(painel);
    janela.resize(1100, 800);
    janela.show();
    // Delivers the pending show and layout events before the widgets are read.
    QApplication::processEvents();
    QTableWidget* t = janela.tabela();
    ASSERT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("Até 06/2024"));
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("70,00 %"));
    EXPECT_EQ(t->item(1, 2)->text(), QStringLiteral("68,90 %"));
    EXPECT_EQ(t->item(1, 3)->text(), QStringLiteral("69,50 %"));
    EXPECT_EQ(t->item(1, 4)->text(), QStringLiteral("em risco"));
    // Compares the two situations' colours with each other, so the palette may change as long as
    // "em risco" and the fulfilled row stay distinct.
    EXPECT_NE(t->item(1, 4)->background().color(), t->item(0, 4)->background().color());
    EXPECT_EQ(t->horizontalHeaderItem(5)->text(), QStringLiteral("Falta aplicar até 31/12"));
    EXPECT_EQ(t->item(1, 5)->text(), QStringLiteral("-"));  // this panel has no amounts to reach
    const auto* explicacao = janela.findChild<QLabel*>(QStringLiteral("explicacaoProjecao"));
    ASSERT_NE(explicacao, nullptr);
    // The label must carry the text that the insight function gives for the same panel, so the
    // wording has one source.
    EXPECT_EQ(explicacao->text().toStdString(), insight::explicacaoProjecao(painel));
    EXPECT_NE(explicacao->text().indexOf(QStringLiteral("perfil mensal de 2023")), -1);
    // The chart names the months and scrolls in a small window instead of being cut.
    auto* grafico = janela.findChild<QChartView*>(QStringLiteral("graficoMinimos"));
    ASSERT_NE(grafico, nullptr);
    const auto eixos = grafico->chart()->axes(Qt::Horizontal);
    // A second horizontal axis would make front() ambiguous, so the count is fixed before the
    // cast.
    ASSERT_EQ(eixos.size(), 1);
    auto* meses = qobject_cast<QCategoryAxis*>(eixos.front());
    ASSERT_NE(meses, nullptr);
    EXPECT_EQ(meses->categoriesLabels(), (QStringList{"jan", "fev", "mar", "abr", "mai", "jun",
                                                      "jul", "ago", "set", "out", "nov", "dez"}));
    auto* rolagem = janela.findChild<QScrollArea*>(QStringLiteral("rolagemGrafico"));
    ASSERT_NE(rolagem, nullptr);
    // The chart must be the scroll area's own widget; merely sharing a parent with it would not
    // make it scroll.
    EXPECT_EQ(rolagem->widget(), grafico);
}

// The main window's button: a ledger without entries of the year is a message and opens
// nothing; with entries up to March the panel opens as the child window.
TEST(PainelMinimos, BotaoDaJanelaPrincipal) {
    test::ProgramaUi programa;
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1000, 700);
    janela.show();
    EXPECT_EQ(janela.btnPainel->text(), QStringLiteral("&Mínimos"));
    janela.btnPainel->click();
    // The size is asserted before element 0 is read, here and in the other tests that look at a
    // message.
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_NE(
        programa.usuario.mensagens[0].find("O diário não tem lançamentos do exercício de 2024."),
        std::string::npos)
        << programa.usuario.mensagens[0];
    EXPECT_TRUE(janela.areaFilhas()->subWindowList().isEmpty());

    // A single revenue entry is enough for the panel to open, and its date, 15 March, gives the
    // "Até 03/2024" heading checked below.
    programa.lanca(
        {.balco = "621200000", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 15}});
    // The counter accumulates over the whole test, and the first click may already have raised it,
    // so the second click is measured against this value.
    const int esperas = programa.usuario.esperasAbertas;
    janela.btnPainel->click();
    EXPECT_GT(programa.usuario.esperasAbertas, esperas);  // computed in the wait window
    ASSERT_EQ(janela.areaFilhas()->subWindowList().size(), 1);
    // The cast gives null if the child window holds some other widget, which the next assertion
    // reports.
    auto* painel =
        dynamic_cast<JanelaPainelMinimos*>(janela.areaFilhas()->subWindowList().at(0)->widget());
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->tabela()->horizontalHeaderItem(2)->text(), QStringLiteral("Até 03/2024"));
    EXPECT_EQ(painel->tabela()->item(0, 4)->text(),
              QStringLiteral("em risco"));  // no expenditure yet
}

TEST(PainelMinimos, CancelarNaJanelaDeEsperaNaoAbreNadaNemAvisa) {
    test::ProgramaUi programa;
    // The entry gives the panel something to compute; with an empty ledger the click would end in
    // a message before showing anything about cancelling.
    programa.lanca(
        {.balco = "621200000", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 15}});
    TFrmPrincipalEnsino janela(programa.dm);
    janela.resize(1000, 700);
    janela.show();
    // This recorder, not programa.usuario, receives the events and messages of the click below. It
    // is declared last, so it is destroyed before the window and the program.
    fixtures::InteracaoGravada usuario;
    usuario.cancelaAoOferecer = true;  // presses "Cancelar" as soon as it is offered
    janela.btnPainel->click();
    // the computation's wait window offered "Cancelar"
    EXPECT_EQ(std::count(usuario.eventos.begin(), usuario.eventos.end(), "cancelar oferecido"), 1);
    // The streamed front() is evaluated only when the expectation fails, that is, when the vector
    // has an element; on success the empty vector is not touched.
    EXPECT_TRUE(usuario.mensagens.empty()) << usuario.mensagens.front();
    EXPECT_TRUE(janela.areaFilhas()->subWindowList().isEmpty());
}

// Three entries whose last amount is the seventh field minus the sixth: 1000 - 0, 100 - 0 and 0 -
// 2893.43. The values and the entry numbers are picked so that sorting them as text gives another
// order than sorting them as numbers.
insight::Detalhamento tresLancamentos() {
    insight::Detalhamento d;
    d.lancamentos = {{{2024, 1, 2}, 7, "621200000", "11125001", "", 0, 1000, 1000},
                     {{2024, 1, 3}, 12, "621200000", "11125001", "", 0, 100, 100},
                     {{2024, 1, 9}, 30, "621390100", "11125001", "", 2893.43, 0, -2893.43}};
    // 1100 - 2893.43 = -1793.43, which the window must show as "-1.793,43".
    d.total = 1000 + 100 - 2893.43;
    return d;
}

TEST(Detalhamento, OrdenaPeloValorEExportaPlanilha) {
    JanelaDetalhamento janela(tresLancamentos(),
                              QStringLiteral("QUADRO 1 - cdsQ1, linha 4, coluna ACUMULADO"),
                              {2024, 1, 1}, {2024, 3, 31}, "Prefeitura");
    QTableWidget* t = janela.tabela();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_NE(janela.rotuloTotal()->text().indexOf(QStringLiteral("-1.793,43")), -1)
        << janela.rotuloTotal()->text().toStdString();
    t->sortByColumn(7, Qt::AscendingOrder);  // by value, not by text ("1.000,00" < "100,00")
    EXPECT_EQ(t->item(0, 7)->text(), QStringLiteral("-2.893,43"));
    EXPECT_EQ(t->item(1, 7)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(t->item(2, 7)->text(), QStringLiteral("1.000,00"));
    // Entry numbers sort as numbers too: descending they run 30, 12, 7, while as text "7" would
    // come first.
    t->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("30"));

    const fixtures::TempFolder pasta("edumetra-detalhe-");
    const QString arquivo = QString::fromStdString((pasta.path() / "detalhe.xlsx").string());
    janela.gravaPlanilha(arquivo);
    // An .xlsx file is a ZIP package, and those begin with "PK". This proves that a package was
    // written, not what its cells hold.
    EXPECT_EQ(fixtures::readFile(pasta.path() / "detalhe.xlsx").substr(0, 2), "PK");
}

// The demo cut at June (last year's demo beside it gives the monthly profile): the panel, and
// the drill-down of Quadro 1's first tax line.
TEST(Capturas, PainelEDetalhamento) {
    // Without the variable the test is skipped before any database is generated, since it exists
    // to produce pictures.
    const QString destino = qEnvironmentVariable("EDUMETRA_DIR_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "EDUMETRA_DIR_CAPTURAS not set";
    // Declared before the connections, so destroyed after them: the databases are closed by the
    // time their folders are removed.
    QTemporaryDir atual, anterior;
    const auto a =
        demo::generate({.dir = atual.path().toStdString(), .ano = 2024, .lancamentos = 20000});
    const auto b = demo::generate(
        {.dir = anterior.path().toStdString(), .ano = 2023, .lancamentos = 20000, .semente = 2});
    db::ConnectParams pa, pb;
    pa.database = a.databasePath.string();
    pb.database = b.databasePath.string();
    db::Connection ca = db::Connection::open(pa), cb = db::Connection::open(pb);
    {
        db::Transaction tr = ca.begin();
        // The strict comparison keeps the entries of 30 June itself, so the data covers exactly
        // the first half of the year.
        db::Statement(tr, "DELETE FROM CONDIA_TCE WHERE DATAE > '2024-06-30'").execute();
        // Committed before the panel is computed, so the computation sees the ledger already cut.
        tr.commit();
    }
    // Last year's connection goes in as a pointer and must stay open during the call.
    const auto painel = insight::calculaPainel(ca, 2024, &cb);
    JanelaPainelMinimos janela(painel);
    janela.resize(1200, 820);
    janela.show();
    QApplication::processEvents();
    // The format follows the file extension. The folder must already exist, otherwise saving fails
    // and so does the test.
    ASSERT_TRUE(janela.grab().save(QDir(destino).filePath("panel.png")));

    statements::PedidoQuadro pedido;
    pedido.entrada = "1";
    pedido.exercicio = 2024;
    // The second quarter, which is also the last one with data after the cut above. The dialog
    // below receives the same two dates.
    pedido.de = {2024, 4, 1};
    pedido.ate = {2024, 6, 30};
    // These coordinates and the title passed to the dialog are written separately; whoever changes
    // the line or the column here must change the title as well.
    const auto detalhe = insight::detalhaValor(ca, pedido, {"1", "", 4, "ACUMULADO"});
    JanelaDetalhamento dialogo(detalhe,
                               QStringLiteral("QUADRO 1 - cdsQ1, linha 4, coluna ACUMULADO"),
                               pedido.de, pedido.ate, "Prefeitura Municipal de Demonstração");
    dialogo.resize(1000, 560);
    dialogo.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialogo.grab().save(QDir(destino).filePath("drill-down.png")));
}

}  // namespace
}  // namespace edumetra::ui

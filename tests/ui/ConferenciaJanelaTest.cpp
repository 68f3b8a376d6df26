// The window "Conferência": the findings with their severity, a double-click that opens the
// finding's entries in the drill-down window, the workbook export, the statement list's button,
// and (with EDUMETRA_DIR_CAPTURAS) its picture for the README.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "AoAbrirModal.h"
#include "InstalacaoUi.h"
#include "insight/Conferencia.h"
#include "support/TempFolder.h"
#include "ui/Conferencia.h"
#include "ui/JanelaDetalhamento.h"
#include "ui/UAnexoimprime.h"

namespace edumetra::ui {
namespace {

// Three findings in the order the table must show them: one that changes values and has entries,
// an identity between two statements with no entries, and a warning. The tests refer to them by
// row, so a new one belongs at the end.
insight::Conferencia conferencia() {
    insight::Conferencia c;
    c.de = {2024, 10, 1};
    c.ate = {2024, 12, 31};
    insight::Achado banco{
        "CONTA_BANCARIA_SEM_CODIGO",
        insight::Gravidade::AlteraValores,
        "Lançamentos de caixa e bancos sem o código da conta bancária: o QUADRO 4 os mostra numa "
        "linha sem banco, agência e conta.",
        {"4"},
        {},
        2,
        1000.5,
        {}};
    // The entries agree with the finding's own figures, a count of 2 and a total of 700 + 300.5 =
    // 1000.5, since the window shows both the summary and the list.
    banco.lancamentos = {{{2024, 10, 25}, 153, "111110200", "", "", 700, 0, 700},
                         {{2024, 11, 3}, 170, "111110200", "", "", 300.5, 0, 300.5}};
    // An identity compares two statements instead of listing entries: 0 in QUADRO 5 less 1000 in
    // QUADRO 2 gives the difference of -1000, with a count of 0.
    insight::Achado identidade{"IDENTIDADE_FUNDEB_Q5_Q2",
                               insight::Gravidade::AlteraValores,
                               "As receitas do FUNDEB do QUADRO 5 devem ser as do QUADRO 2.",
                               {"5", "2"},
                               {},
                               0,
                               -1000,
                               {{"5", "QUADRO 5", 0}, {"2", "QUADRO 2", 1000}}};
    insight::Achado nome{"RECEITA_SEM_NOME",
                         insight::Gravidade::Aviso,
                         "Códigos de receita sem nome.",
                         {"1"},
                         {{{2024, 10, 5}, std::nullopt, "621200000", "17115101", "", 0, 500, 500}},
                         1,
                         500,
                         {}};
    c.achados = {banco, identidade, nome};
    return c;
}

TEST(ConferenciaJanela, ListaAchadosELancamentos) {
    JanelaConferencia janela(conferencia(), "PREFEITURA");
    janela.show();
    QApplication::processEvents();
    QTableWidget* t = janela.tabela();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("altera valores"));
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("CONTA_BANCARIA_SEM_CODIGO"));
    EXPECT_EQ(t->item(0, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(t->item(0, 4)->text(), QStringLiteral("1.000,50"));
    EXPECT_EQ(t->item(2, 0)->text(), QStringLiteral("aviso"));
    // The severities must differ by background colour as well as by text.
    EXPECT_NE(t->item(0, 0)->background().color(), t->item(2, 0)->background().color());
    // The three counts add up to the total, 0 + 2 + 1 = 3, and a severity without findings is
    // still named.
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("resumoConferencia"))->text(),
              QStringLiteral("3 achados: 0 impede o cálculo, 2 altera valores, 1 aviso."));
    EXPECT_FALSE(janela.botaoContinuar()->isVisible());
    auto* explicacao = janela.findChild<QLabel*>(QStringLiteral("explicacaoAchado"));
    // Nothing was clicked yet: the first row is current as soon as the window opens, and its
    // explanation is already on display.
    EXPECT_EQ(explicacao->text().toStdString(), conferencia().achados[0].explicacao);
    t->setCurrentCell(2, 1);
    EXPECT_EQ(explicacao->text(), QStringLiteral("Códigos de receita sem nome."));

    // A double-click lists the finding's entries in the drill-down window, with their total.
    int linhas = -1;
    QString total;
    // Must exist before the double-click, because the drill-down window runs its own event loop
    // and the signal returns only after it closes. If no such window comes up, linhas stays at -1
    // and the check fails.
    const test::AoAbrirModal naJanela([&] {
        if (auto* d = dynamic_cast<JanelaDetalhamento*>(QApplication::activeModalWidget())) {
            linhas = d->tabela()->rowCount();
            total = d->rotuloTotal()->text();
            d->accept();
        }
    });
    emit t->cellDoubleClicked(0, 1);
    EXPECT_EQ(linhas, 2);
    EXPECT_NE(total.indexOf(QStringLiteral("1.000,50")), -1) << total.toStdString();
    // An identity has no entries: nothing opens.
    janela.abreLancamentos(1);
    // The timer above fires once and was spent on the first window, so a modal window opened by
    // this call would have held the test right there.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const fixtures::TempFolder pasta("edumetra-conferencia-");
    const QString arquivo = QString::fromStdString((pasta.path() / "conferencia.xlsx").string());
    janela.gravaPlanilha(arquivo);
    // An xlsx workbook is a ZIP archive, which starts with the letters PK; the check goes no
    // deeper into the content.
    EXPECT_EQ(fixtures::readFile(pasta.path() / "conferencia.xlsx").substr(0, 2), "PK");

    janela.ofereceContinuar(QStringLiteral("Imprimir todos"));
    EXPECT_TRUE(janela.botaoContinuar()->isVisible());
    EXPECT_EQ(janela.botaoContinuar()->text(), QStringLiteral("Imprimir todos"));
}

// From the statement list: "Conferência" asks for the quarter, checks the database and shows
// the finding of an education expense without source group, with its entry.
TEST(ConferenciaJanela, BotaoDaListaConfereOTrimestre) {
    test::ProgramaUi programa;
    // The date lies in the first quarter, the one the period question offers when it is accepted
    // unchanged. An entry from April on would not be found by this test.
    programa.lanca({.balco = "622130400",
                    .credi = "250.00",
                    .datae = {2024, 3, 10},
                    .vingrupo = "220",
                    .vincodigo = "000",
                    .cdfuncao = "12",
                    .cdsubfuncao = "361",
                    .cdcatec = "3.3.90.39.00"});
    TFrmImprime lista{programa.dm, QStringLiteral(" - Planilha - Versão 2024")};
    lista.show();
    auto* botao = lista.findChild<QPushButton*>(QStringLiteral("btnConferencia"));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("Conferência"));

    QStringList codigos;
    int lancamentos = -1;
    // A repeating timer is needed because two modal windows follow one another, the quarter
    // question and then the findings; AoAbrirModal would answer just the first.
    QTimer vigia;  // answers each modal window as it comes up
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* trimestre = qobject_cast<QInputDialog*>(modal)) {
            trimestre->accept();  // the first quarter
        } else if (auto* janela = dynamic_cast<JanelaConferencia*>(modal)) {
            for (int r = 0; r < janela->tabela()->rowCount(); ++r)
                codigos << janela->tabela()->item(r, 1)->text();
            // An empty table has no item at row 0, so the count is read only after a code was
            // found; lancamentos otherwise stays at -1.
            if (!codigos.isEmpty()) lancamentos = janela->tabela()->item(0, 3)->text().toInt();
            janela->reject();
        }
    });
    vigia.start(20);
    // click() returns only when both modal windows have been answered, so the results are complete
    // by the time the timer stops.
    botao->click();
    vigia.stop();
    // Joining the codes makes the comparison cover the whole list: one more finding from the same
    // entry would fail here too.
    EXPECT_EQ(codigos.join(u',').toStdString(), "EDUCACAO_SEM_FONTE_OU_VINCULO");
    EXPECT_EQ(lancamentos, 1);
}

// Writes the picture only on request. The folder must already exist, since QPixmap::save() does
// not create it and the assertion would fail.
TEST(Capturas, Conferencia) {
    const QString destino = qEnvironmentVariable("EDUMETRA_DIR_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "EDUMETRA_DIR_CAPTURAS not set";
    JanelaConferencia janela(conferencia(), "Prefeitura Municipal de Demonstração");
    janela.resize(1100, 420);
    janela.show();
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(QDir(destino).filePath("conferencia.png")));
}

}  // namespace
}  // namespace edumetra::ui

// The preview's drill-down on the demo municipality: a total that Quadro 3's report adds
// opens the rows it adds, from the computed result; an amount of one row opens its ledger
// entries, traced from the preview's own rows.

#include "ui/DetalhaNaVisualizacao.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include "AoAbrirModal.h"
#include "InstalacaoUi.h"
#include "core/funcoes.h"
#include "db/demo/Demo.h"
#include "reports/Modulos.h"
#include "ui/JanelaDetalhamento.h"

namespace edumetra::ui {
namespace {

// The demo municipality's preview of one statement, recorded, with the drill-down the desktop
// installs on it.
struct VisualizacaoDoDemo {
    VisualizacaoDoDemo(const std::string& entrada, schema::Variant esquema) {
        demo::generate({.dir = pasta.path().toStdString(),
                        .ano = 2024,
                        .lancamentos = 3000,
                        .semente = 1,
                        .esquema = esquema});
        ambiente.pastaPrograma = pasta.path().toStdString() + "/";
        tdm.emplace(ambiente);
        instalado.emplace(*tdm);
        modulo = reports::criaModulo(entrada, tdm->DataBase(), ambiente);
        modulo->Exercicio = 2024;
        auto gravacao = std::make_unique<reports::SaidaGravacao>();
        saida = gravacao.get();
        modulo->DefineSaida(std::move(gravacao));
        modulo->DefineDetalhamento(detalhamentoNaVisualizacao());
    }
    bool imprime(const db::Date& de, const db::Date& ate) {
        return modulo->imprime(core::TextoData(de), core::TextoData(ate), de, ate, true, "");
    }

    QTemporaryDir pasta;
    core::Ambiente ambiente;
    fixtures::InteracaoGravada usuario;
    std::optional<core::Tdm> tdm;
    std::optional<fixtures::InstalledDm> instalado;
    std::unique_ptr<reports::ModuloRelatorio> modulo;
    reports::SaidaGravacao* saida = nullptr;
};

TEST(DetalhaNaVisualizacao, TotalDoRelatorioListaAsLinhasQueSoma) {
    VisualizacaoDoDemo previa("3", schema::Variant::Full);
    ASSERT_TRUE(previa.imprime({2024, 1, 1}, {2024, 12, 31}));
    auto& modulo = previa.modulo;
    reports::SaidaGravacao* saida = previa.saida;

    // The first total of several rows the preview traces.
    const report::DrawItem* total = nullptr;
    for (const report::Page& pagina : saida->documento().pages)
        for (const report::DrawItem& item : pagina.items)
            if (!total && item.origin.lastRow > item.origin.row &&
                saida->acaoValor().detalhavel(item.origin))
                total = &item;
    ASSERT_NE(total, nullptr);
    const rowset::RowSet* linhas = modulo->Resultado().conjunto("cdsQ3");
    ASSERT_NE(linhas, nullptr);
    const auto todas = linhas->visibleRows();
    const int coluna = linhas->fieldIndex(total->origin.field);
    int comValor = 0;
    for (std::size_t l = total->origin.row; l <= total->origin.lastRow; ++l)
        if (!todas[l - 1][static_cast<std::size_t>(coluna)].isNull()) ++comValor;

    QString cabecalho, rotulo, titulo;
    QStringList legendas;
    QList<int> posicoes;
    int mostradas = -1;
    const test::AoAbrirModal naJanela([&] {
        auto* janela = dynamic_cast<JanelaDetalhamento*>(QApplication::activeModalWidget());
        if (!janela) return;
        cabecalho = janela->tabela()->horizontalHeaderItem(0)->text();
        mostradas = janela->tabela()->rowCount();
        for (int r = 0; r < mostradas; ++r) {
            legendas << janela->tabela()->item(r, 3)->text();
            posicoes << janela->tabela()->item(r, 1)->text().toInt();
        }
        rotulo = janela->rotuloTotal()->text();
        titulo = janela->windowTitle();
        janela->accept();
    });
    saida->acaoValor().detalha(total->origin);

    EXPECT_EQ(cabecalho, QStringLiteral("Quadro"));
    EXPECT_EQ(mostradas, comValor);
    EXPECT_TRUE(rotulo.contains(QStringLiteral("Total: ") + total->text())) << rotulo.toStdString();
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Detalhamento - QUADRO 3 - total - ")))
        << titulo.toStdString();
    EXPECT_FALSE(titulo.contains(QStringLiteral("cds"))) << titulo.toStdString();
    EXPECT_FALSE(titulo.contains(QString::fromStdString(total->origin.field)))
        << titulo.toStdString();
    // Each line it adds shows its own caption, as the page prints it (element and name).
    ASSERT_GE(legendas.size(), 2);
    EXPECT_EQ(legendas.size(), QSet<QString>(legendas.begin(), legendas.end()).size())
        << legendas.join(" | ").toStdString();
    for (int i = 0; i < legendas.size(); ++i) {
        const auto& linha = todas[static_cast<std::size_t>(posicoes[i] - 1)];
        const QString nome =
            QString::fromStdString(
                linha[static_cast<std::size_t>(linhas->fieldIndex("NOME"))].asString())
                .trimmed();
        EXPECT_TRUE(legendas[i].contains(nome))
            << legendas[i].toStdString() << " / " << nome.toStdString();
    }
}

TEST(DetalhaNaVisualizacao, ValorDeUmaLinhaListaOsLancamentosDoValorImpresso) {
    VisualizacaoDoDemo previa("1", schema::Variant::PartsOnly);
    ASSERT_TRUE(previa.imprime({2024, 1, 1}, {2024, 3, 31}));
    auto& modulo = previa.modulo;
    reports::SaidaGravacao* saida = previa.saida;

    // The first amount of a revenue row (read from the ledger), other than zero, that the
    // preview traces.
    const rowset::RowSet* linhas = modulo->Resultado().conjunto("cdsQ1");
    ASSERT_NE(linhas, nullptr);
    const auto todas = linhas->visibleRows();
    const int receita = linhas->fieldIndex("RECEITA");
    const report::DrawItem* valor = nullptr;
    for (const report::Page& pagina : saida->documento().pages)
        for (const report::DrawItem& item : pagina.items)
            if (!valor && item.origin.rowSet == "cdsQ1" && item.origin.lastRow == 0 &&
                item.origin.row > 0 &&
                !todas[item.origin.row - 1][static_cast<std::size_t>(receita)].asString().empty() &&
                !item.text().isEmpty() && item.text() != QStringLiteral("0,00") &&
                saida->acaoValor().detalhavel(item.origin))
                valor = &item;
    ASSERT_NE(valor, nullptr);

    QString cabecalho, rotulo;
    int mostradas = -1;
    const test::AoAbrirModal naJanela([&] {
        auto* janela = dynamic_cast<JanelaDetalhamento*>(QApplication::activeModalWidget());
        if (!janela) return;
        cabecalho = janela->tabela()->horizontalHeaderItem(0)->text();
        mostradas = janela->tabela()->rowCount();
        rotulo = janela->rotuloTotal()->text();
        janela->accept();
    });
    saida->acaoValor().detalha(valor->origin);

    EXPECT_EQ(cabecalho, QStringLiteral("Data"));
    EXPECT_GT(mostradas, 0);
    EXPECT_TRUE(rotulo.contains(QStringLiteral("Total: ") + valor->text()))
        << rotulo.toStdString() << " / " << valor->text().toStdString();
}

}  // namespace
}  // namespace edumetra::ui

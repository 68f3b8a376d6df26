// The workbook read back with openpyxl matches the statements' row sets cell by cell.

#include <gtest/gtest.h>

#include <cmath>

#include "ArquivoPlanilha.h"
#include "export/CalculoLote.h"
#include "export/ColunasQuadro.h"
#include "export/PlanilhaQuadros.h"
#include "statements/FormatoValor.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::exports {
namespace {

using exports::TipoColuna;
using statements::ResultadoQuadro;

// A ledger with tax revenue, a deduction and FUNDEB expenditure, so Quadros 1 and 5 have
// account rows, totals, percentages and negative amounts.
void lancaMovimento(db::Connection& conexao) {
    // All rows go in under one transaction, so the statements see the whole ledger only after the
    // commit at the end.
    db::Transaction tr = conexao.begin();
    fixtures::insertCadcli(tr, {});
    fixtures::insertEmpresa(tr, {});
    // The ledger rows below carry the first eight digits of this code without its dots: 1113.03.11
    // becomes 11130311.
    fixtures::insertReceita(tr, "1113.03.11.00.00", "", "Imposto sobre a Renda");
    fixtures::insertLancamento(tr,
                               {.balco = "521110101", .codre = "11130311", .debit = "2000000.00"});
    // Dated 20 March so that it falls inside the period the test asks for, 1 January to 31 March
    // 2024.
    fixtures::insertLancamento(
        tr,
        {.balco = "621210101", .codre = "11130311", .credi = "1234567.89", .datae = {2024, 3, 20}});
    fixtures::insertLancamento(tr, {.balco = "621310101", .codre = "11130311", .debit = "150.00"});
    fixtures::insertLancamento(tr, {.balco = "622130400",
                                    .credi = "3000.50",
                                    .fongrupo = "02",
                                    .vingrupo = "261",
                                    .vincodigo = "000",
                                    .cdfuncao = "12",
                                    .cdsubfuncao = "361",
                                    .cdcatec = "31900400",
                                    .fichaDes = 1});
    tr.commit();
}

// std::stod throws on text that doesn't begin with a number, which ends the test as a failure.
double numero(const test::CelulaLida& c) { return std::stod(c.valor); }

// Every cell of one row set's table, starting at its caption row; answers the row after the
// table's blank closing row.
int confereTabela(const test::FolhaLida& folha, int inicio,
                  const statements::ConjuntoQuadro& conjunto) {
    // Two indexes are at work below: j is the column's place on the sheet, while indice is its
    // place in the row set.
    const auto colunas = exports::colunasDe(conjunto);
    for (std::size_t j = 0; j < colunas.size(); ++j) {
        const test::CelulaLida* c = folha.celula(inicio, static_cast<int>(j));
        if (!c) {
            ADD_FAILURE() << conjunto.nome << " sem a legenda " << colunas[j].titulo;
            continue;
        }
        EXPECT_EQ(c->valor, colunas[j].titulo);
        EXPECT_TRUE(c->negrito);
    }
    int linha = inicio + 1;
    // The sheet row advances once per visible row, so a hidden row that was written out would
    // shift every later comparison.
    for (const auto& valores : conjunto.dados->visibleRows()) {
        for (std::size_t j = 0; j < colunas.size(); ++j) {
            const rowset::Cell& v = valores[static_cast<std::size_t>(colunas[j].indice)];
            const test::CelulaLida* c = folha.celula(linha, static_cast<int>(j));
            const std::string onde =
                conjunto.nome + " linha " + std::to_string(linha) + " " + colunas[j].campo;
            // A null or an empty text must leave no cell at all, not a cell holding an empty
            // string. A zero amount still needs its cell.
            if (v.isNull() || (colunas[j].tipo == TipoColuna::Texto && v.asString().empty())) {
                EXPECT_EQ(c, nullptr) << onde;
                continue;
            }
            if (!c) {
                ADD_FAILURE() << onde << ": célula vazia";
                continue;
            }
            switch (colunas[j].tipo) {
            case TipoColuna::Valor:
                EXPECT_EQ(c->tipo, "n") << onde;
                EXPECT_EQ(c->formato, "#,##0.00") << onde;
                // The tolerance grows with the amount: about 0.0012 for 1234567.89, and 1e-9 for
                // amounts of at most 1.
                EXPECT_NEAR(numero(*c), v.asDouble(), 1e-9 * std::max(1.0, std::fabs(v.asDouble())))
                    << onde;
                break;
            case TipoColuna::Percentual:
                EXPECT_EQ(c->tipo, "n") << onde;
                EXPECT_EQ(c->formato, "0.00%") << onde;
                // The row set holds 25.5 for 25.5 %, but the sheet must hold 0.255, because the
                // 0.00% format multiplies by 100 when it displays.
                EXPECT_NEAR(numero(*c), v.asDouble() / 100, 1e-12) << onde;
                break;
            case TipoColuna::Inteiro:
                EXPECT_EQ(c->tipo, "n") << onde;
                EXPECT_EQ(numero(*c), v.asInteger()) << onde;
                break;
            case TipoColuna::Texto:
                // For text columns the cell that was written decides the check. A number is
                // accepted only where the source text has a decimal comma, so a code such as 361
                // must stay text.
                if (c->tipo == "n") {
                    // An amount the statement keeps as text: the number it reads as.
                    EXPECT_TRUE(v.asString().find(',') != std::string::npos)
                        << onde << " " << v.asString();
                    // The number is formatted back and must give the statement's exact text. A
                    // cell of 0.255 under 0.00% is scaled to 25.5 and gets " %" appended first.
                    EXPECT_EQ(
                        statements::formataValorBR(numero(*c) * (c->formato == "0.00%" ? 100 : 1)) +
                            (c->formato == "0.00%" ? " %" : ""),
                        v.asString())
                        << onde;
                } else {
                    EXPECT_EQ(c->tipo, "s") << onde;
                    EXPECT_EQ(c->valor, v.asString()) << onde;
                }
                break;
            }
        }
        ++linha;
    }
    // With the captions at row 6 and three visible rows at 7 to 9, linha ends at 10, the blank
    // row, and the answer is 11.
    return linha + 1;
}

TEST(Planilha, CelulasConferemComOsConjuntosDosQuadros) {
    fixtures::TempDatabase banco;
    lancaMovimento(banco.connection());
    statements::PedidoQuadro pedido{"", 2024, {2024, 1, 1}, {2024, 3, 31}, 1};
    const auto calculadas =
        exports::calculaEntradas(banco.connection(), pedido, {"1", "5", "5.1", "7"});
    // These pointers refer to results owned by calculadas, which must stay alive and unchanged
    // while they are used.
    std::vector<const ResultadoQuadro*> quadros;
    for (const auto& c : calculadas) {
        // Stops here with the entry's error text, since the next line dereferences the result.
        ASSERT_TRUE(c.resultado) << c.entrada << ": " << c.erro;
        quadros.push_back(&*c.resultado);
    }
    const auto arquivo = banco.folder() / "quadros.xlsx";
    exports::gravaPlanilha(arquivo.string(), quadros, "PREFEITURA MUNICIPAL DE TESTE");
    const test::PlanilhaLida planilha = test::lePlanilha(arquivo);

    ASSERT_EQ(planilha.ordem,
              (std::vector<std::string>{"QUADRO 1", "QUADRO 5", "QUADRO 5.1", "QUADRO 7"}));
    // Record whether amount and percentage columns turned up at all; without them those branches
    // of confereTabela would pass unexercised.
    bool temValor = false, temPercentual = false;
    for (const ResultadoQuadro* r : quadros) {
        SCOPED_TRACE(r->quadro);
        const test::FolhaLida& folha = planilha.folhas.at(r->quadro);
        EXPECT_EQ(folha.celula(0, 0)->valor, "PREFEITURA MUNICIPAL DE TESTE");
        EXPECT_EQ(folha.celula(1, 0)->valor, r->quadro + " - " + r->titulo);
        EXPECT_EQ(folha.celula(2, 0)->valor, "Período: 01/01/2024  até  31/03/2024");
        EXPECT_EQ(folha.celula(3, 0)->valor, "Unidade: R$ 1");
        // Rows count from 0 in celula but from 1 in the sheet's references. If kLinhasCabecalho
        // were 5, the captions would be on sheet row 6 and the freeze at A7, keeping the heading
        // and first captions in view.
        EXPECT_EQ(folha.congelada, "A" + std::to_string(exports::kLinhasCabecalho + 2));
        EXPECT_EQ(folha.orientacao, "landscape");
        EXPECT_EQ(folha.ajustePaginas, "1/0");  // one page wide, as many tall as needed
        EXPECT_FALSE(folha.areaImpressao.empty());
        // The row is handed from table to table through confereTabela's answer, so the order of
        // conjuntos must match the order on the sheet.
        int linha = exports::kLinhasCabecalho;
        for (const auto& conjunto : r->conjuntos) {
            linha = confereTabela(folha, linha, conjunto);
            for (const auto& c : exports::colunasDe(conjunto)) {
                temValor |= c.tipo == TipoColuna::Valor;
                temPercentual |= c.tipo == TipoColuna::Percentual;
            }
        }
        // The labels follow the last table's blank row, one a row, with the name in the first
        // column and the value in the second.
        for (const auto& [nome, valor] : r->labels) {
            EXPECT_EQ(folha.celula(linha, 0)->valor, nome);
            EXPECT_EQ(folha.celula(linha, 1)->valor, valor);
            ++linha;
        }
    }
    EXPECT_TRUE(temValor && temPercentual);
    // Quadro 7 keeps its amounts as text; the sheet has them as numbers.
    const test::FolhaLida& q7 = planilha.folhas.at("QUADRO 7");
    // The first data row, second column. confereTabela accepts a text column's cell as either text
    // or number, so only this check insists that the conversion took place.
    const test::CelulaLida* arrecadada = q7.celula(exports::kLinhasCabecalho + 1, 1);
    ASSERT_NE(arrecadada, nullptr);
    EXPECT_EQ(arrecadada->tipo, "n");
    EXPECT_EQ(arrecadada->formato, "#,##0.00");
}

TEST(Planilha, ArquivoInacessivelDaErroSemDeixarArquivo) {
    const auto pasta = fixtures::makeTempFolder();
    ResultadoQuadro vazio;
    vazio.quadro = "QUADRO 1";
    const auto destino = pasta / "nao-existe" / "quadros.xlsx";
    // The parent folder is never created, so the file can't be opened; a result without row sets
    // is enough to reach that error.
    EXPECT_THROW(exports::gravaPlanilha(destino.string(), {&vazio}, "X"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(destino));
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace edumetra::exports

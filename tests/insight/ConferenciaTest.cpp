// The pre-submission checks: a small ledger with one planted fault of each kind, where every
// finding must list the entries that cause it and its amount must be their sum; the faults that
// stop the statements; and the demo, where the identities between statements hold. Each on the
// full schema and on the schema of only the named columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "DemoInsight.h"
#include "insight/Conferencia.h"
#include "insight/ConferenciaSaida.h"
#include "statements/ExecucaoQuadro.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/TempDatabase.h"

namespace edumetra::insight {
namespace {

using fixtures::Lancamento;
using insight::Achado;
using insight::Gravidade;

// Expense of education (function 12, sub-function 361) paid from own resources.
Lancamento despesa(const char* valor) {
    return {.balco = "622130400",
            .credi = valor,
            .fongrupo = "01",
            .vingrupo = "220",
            .vincodigo = "000",
            .cdfuncao = "12",
            .cdsubfuncao = "361",
            .cdcatec = "3.3.90.39.00"};
}

Lancamento receita(const char* codre, const char* valor) {
    return {.balco = "621200000", .codre = codre, .credi = valor, .fongrupo = "01"};
}

statements::PedidoQuadro pedido(db::Date de, db::Date ate) {
    statements::PedidoQuadro p;
    p.exercicio = 2024;
    p.de = de;
    p.ate = ate;
    return p;
}

const Achado* achado(const insight::Conferencia& c, const std::string& codigo) {
    const auto it = std::find_if(c.achados.begin(), c.achados.end(),
                                 [&](const Achado& a) { return a.codigo == codigo; });
    return it == c.achados.end() ? nullptr : &*it;
}

double somaDosLancamentos(const Achado& a) {
    double soma = 0;
    for (const auto& l : a.lancamentos) soma += l.valor;
    return soma;
}

class ConferenciaEsquema : public ::testing::TestWithParam<schema::Variant> {
protected:
    void preenche(const std::vector<Lancamento>& lancamentos, bool receitaDuplicada = false) {
        db::Transaction tr = banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        fixtures::insertEmpresa(tr, {});
        fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
        if (receitaDuplicada) {
            fixtures::insertReceita(tr, "1112.01.11.00", "111201110000", "IPTU");
            fixtures::insertReceita(tr, "1.1.1.2.01.11.00.00", "111201110000", "IPTU PRINCIPAL");
        }
        for (const auto& l : lancamentos) fixtures::insertLancamento(tr, l);
        tr.commit();
    }

    fixtures::TempDatabase banco{{.variant = GetParam()}};
};

// One planted fault of each kind; each entry causes exactly one finding.
TEST_P(ConferenciaEsquema, CadaFalhaPlantadaComSeusLancamentos) {
    Lancamento semFonte = despesa("200.00");
    semFonte.fongrupo.reset();
    Lancamento semCategoria = despesa("150.00");
    semCategoria.cdcatec.reset();
    Lancamento antes{.balco = "711000000", .debit = "50.00", .datae = {2023, 12, 31}};
    Lancamento depois{.balco = "711000000", .credi = "80.00", .datae = {2025, 6, 10}};
    Lancamento banco{.balco = "111110200",
                     .debit = "700.00",
                     .vingrupo = "220",
                     .contaXml = "999",
                     .dvContaXml = "1"};
    // A FUNDEB transfer under a code longer than the exact codes Quadro 5's line I reads.
    Lancamento fundeb{.balco = "621200000",
                      .codre = "1751500100",
                      .credi = "1000.00",
                      .fongrupo = "02",
                      .vingrupo = "261",
                      .vincodigo = "000"};
    preenche({despesa("90.00"), semFonte, semCategoria, receita("17115101", "500.00"),
              receita("11120111", "300.00"), antes, depois, banco, fundeb},
             true);

    const auto c = insight::confere(this->banco.connection(), pedido({2024, 1, 1}, {2024, 3, 31}),
                                    "HISTORICO");
    struct Esperado {
        const char* codigo;
        Gravidade gravidade;
        std::size_t quantidade;
        double valor;
    };
    const Esperado esperados[] = {
        {"RECEITA_SEM_NOME", Gravidade::Aviso, 1, 500},
        {"RECEITA_CADASTRADA_DUAS_VEZES", Gravidade::Aviso, 1, 300},
        {"EDUCACAO_SEM_FONTE_OU_VINCULO", Gravidade::AlteraValores, 1, 200},
        {"CATEGORIA_NAO_RESOLVIDA", Gravidade::AlteraValores, 1, 150},
        {"CONTA_BANCARIA_SEM_CODIGO", Gravidade::AlteraValores, 1, 700},
        {"DATA_ANTERIOR_AO_EXERCICIO", Gravidade::AlteraValores, 1, 50},
        {"DATA_POSTERIOR_AO_EXERCICIO", Gravidade::Aviso, 1, 80},
    };
    for (const auto& e : esperados) {
        const Achado* a = achado(c, e.codigo);
        ASSERT_NE(a, nullptr) << e.codigo;
        EXPECT_EQ(a->gravidade, e.gravidade) << e.codigo;
        EXPECT_EQ(a->quantidade, e.quantidade) << e.codigo;
        ASSERT_EQ(a->lancamentos.size(), a->quantidade) << e.codigo;
        EXPECT_DOUBLE_EQ(a->valor, e.valor) << e.codigo;
        EXPECT_DOUBLE_EQ(a->valor, somaDosLancamentos(*a)) << e.codigo;
        EXPECT_FALSE(a->explicacao.empty());
        EXPECT_FALSE(a->quadros.empty());
    }
    EXPECT_NE(achado(c, "RECEITA_SEM_NOME")->explicacao.find("Códigos: 17115101."),
              std::string::npos);
    EXPECT_NE(achado(c, "CONTA_BANCARIA_SEM_CODIGO")->explicacao.find(": 999-1."),
              std::string::npos);
    EXPECT_EQ(achado(c, "DATA_ANTERIOR_AO_EXERCICIO")->lancamentos[0].data,
              (db::Date{2023, 12, 31}));

    // The identity Quadro 5 / Quadro 2 shows both figures; the other identities hold.
    const Achado* fundebQ5 = achado(c, "IDENTIDADE_FUNDEB_Q5_Q2");
    ASSERT_NE(fundebQ5, nullptr);
    ASSERT_EQ(fundebQ5->figuras.size(), 2u);
    EXPECT_DOUBLE_EQ(fundebQ5->figuras[0].valor, 0);
    EXPECT_DOUBLE_EQ(fundebQ5->figuras[1].valor, 1000);
    EXPECT_DOUBLE_EQ(fundebQ5->valor, -1000);
    EXPECT_NE(fundebQ5->explicacao.find("1.000,00"), std::string::npos) << fundebQ5->explicacao;
    std::size_t identidades = 0;
    for (const auto& a : c.achados) identidades += a.codigo.rfind("IDENTIDADE_", 0) == 0;
    EXPECT_EQ(identidades, 1u);
    EXPECT_EQ(achado(c, "CODIGO_NAO_NUMERICO"), nullptr);
    EXPECT_EQ(c.conta(Gravidade::ImpedeCalculo), 0u);

    // Findings come in the order of their severity.
    EXPECT_TRUE(
        std::is_sorted(c.achados.begin(), c.achados.end(),
                       [](const Achado& a, const Achado& b) { return a.gravidade < b.gravidade; }));
    std::ostringstream json;
    insight::escreveConferenciaJson(json, c);
    EXPECT_NE(json.str().find(
                  "{\"codigo\": \"RECEITA_SEM_NOME\", \"gravidade\": \"aviso\", \"explicacao\": "),
              std::string::npos);
    EXPECT_NE(json.str().find("\"quadros\": [\"1\"], \"quantidade\": 1, \"valor\": 500"),
              std::string::npos);
}

// The faults that stop the statements: a sub-function that is not a number, and a ledger not
// posted up to the period's month (then no statement is computed, and no identity is checked).
TEST_P(ConferenciaEsquema, FalhasQueImpedemOCalculo) {
    Lancamento letra = despesa("120.00");
    letra.cdsubfuncao = "X1";
    letra.datae = {2024, 1, 20};
    preenche({despesa("90.00"), letra});

    const auto janeiro =
        insight::confere(banco.connection(), pedido({2024, 1, 1}, {2024, 1, 31}), "HISTORICO");
    const Achado* codigo = achado(janeiro, "CODIGO_NAO_NUMERICO");
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->gravidade, Gravidade::ImpedeCalculo);
    ASSERT_EQ(codigo->lancamentos.size(), 1u);
    EXPECT_DOUBLE_EQ(codigo->valor, 120);
    EXPECT_NE(codigo->explicacao.find("12/X1"), std::string::npos) << codigo->explicacao;
    // The statement stops as the finding says it will.
    const Achado* parado = achado(janeiro, "QUADRO_NAO_CALCULADO");
    ASSERT_NE(parado, nullptr);
    EXPECT_EQ(parado->gravidade, Gravidade::ImpedeCalculo);
    EXPECT_EQ(achado(janeiro, "DIARIO_NAO_LANCADO"), nullptr);

    const auto trimestre =
        insight::confere(banco.connection(), pedido({2024, 1, 1}, {2024, 3, 31}), "HISTORICO");
    const Achado* diario = achado(trimestre, "DIARIO_NAO_LANCADO");
    ASSERT_NE(diario, nullptr);
    EXPECT_EQ(diario->gravidade, Gravidade::ImpedeCalculo);
    EXPECT_NE(diario->explicacao.find("O diário só foi lançado até a data de 31/01/2024"),
              std::string::npos)
        << diario->explicacao;
    EXPECT_EQ(achado(trimestre, "QUADRO_NAO_CALCULADO"), nullptr);
    EXPECT_NE(achado(trimestre, "CODIGO_NAO_NUMERICO"), nullptr);
}

// A code registered twice is named by the statements' own join (the first name in alphabetical
// order, an absent name last): the finding says what Quadro 1 prints.
TEST_P(ConferenciaEsquema, NomeDaReceitaPelaLigacaoDosQuadros) {
    preenche({receita("11120111", "300.00"), receita("11130311", "200.00")});
    {
        db::Transaction tr = banco.connection().begin();
        fixtures::insertReceita(tr, "1112.01.11.00", "111201110000",
                                "");  // an empty name sorts first
        fixtures::insertReceita(tr, "1.1.1.2.01.11.00.00", "111201110000", "IPTU");
        fixtures::insertRow(tr, "RECTAB",
                            {{"CODRE", "1113.03.11.00"}, {"CODRENUMERO", "111303110000"}});
        fixtures::insertReceita(tr, "1.1.1.3.03.11.00.00", "111303110000",
                                "ISS");  // a missing name sorts last
        tr.commit();
    }
    const auto c =
        insight::confere(banco.connection(), pedido({2024, 1, 1}, {2024, 1, 31}), "HISTORICO");
    const Achado* semNome = achado(c, "RECEITA_SEM_NOME");
    ASSERT_NE(semNome, nullptr);
    ASSERT_EQ(semNome->lancamentos.size(), 1u);
    EXPECT_EQ(semNome->lancamentos[0].codigo, "11120111");
    const Achado* duplicada = achado(c, "RECEITA_CADASTRADA_DUAS_VEZES");
    ASSERT_NE(duplicada, nullptr);
    EXPECT_EQ(duplicada->quantidade, 2u);
    EXPECT_DOUBLE_EQ(duplicada->valor, 500);

    statements::PedidoQuadro q1 = pedido({2024, 1, 1}, {2024, 1, 31});
    q1.entrada = "1";
    q1.prepara = false;
    const auto r = statements::executaQuadro(banco.connection(), q1);
    std::vector<std::string> titulos;
    for (const auto& linha : r.conjunto("cdsQ1")->visibleRows())
        if (!linha[2].isNull() && !linha[2].asString().empty())
            titulos.push_back(linha[3].asString());
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_TRUE(titulos[0].ends_with("11120111 - ")) << titulos[0];
    EXPECT_TRUE(titulos[1].ends_with("11130311 - ISS")) << titulos[1];
}

// On the demo the statements agree with each other in every period.
TEST_P(ConferenciaEsquema, NaDemoAsIdentidadesFecham) {
    db::Connection conexao = test::abreDemo(GetParam());
    for (int mes : {3, 6, 12}) {
        const auto c = insight::confere(
            conexao, pedido({2024, 1, 1}, {2024, mes, mes == 6 ? 30 : 31}), "HISTORICO");
        for (const auto& a : c.achados) {
            EXPECT_NE(a.gravidade, Gravidade::ImpedeCalculo) << a.codigo << ": " << a.explicacao;
            EXPECT_EQ(a.codigo.rfind("IDENTIDADE_", 0), std::string::npos) << a.explicacao;
            EXPECT_DOUBLE_EQ(std::round(a.valor * 100), std::round(somaDosLancamentos(a) * 100))
                << a.codigo;
        }
    }
}

// The command line: JSON with the findings, and the exit status 3 when one changes values.
TEST_P(ConferenciaEsquema, ComandoConferir) {
    const std::string ini = test::demoInsight(GetParam()).pasta.string();
    const auto limpo =
        fixtures::runCli({"conferir", "--ini", ini, "--trimestre", "1", "--formato", "json"});
    EXPECT_EQ(limpo.status, 0) << limpo.err;
    EXPECT_EQ(limpo.out.rfind("{\"de\": \"01/01/2024\", \"ate\": \"31/03/2024\", \"resumo\": ", 0),
              0u)
        << limpo.out;

    const auto ano = fixtures::runCli({"conferir", "--ini", ini, "--trimestre", "4"});
    EXPECT_EQ(ano.status, 3) << ano.err;
    EXPECT_NE(ano.out.find("[altera valores] CONTA_BANCARIA_SEM_CODIGO (quadros: 4)"),
              std::string::npos)
        << ano.out;

    const auto erro =
        fixtures::runCli({"conferir", "--ini", ini, "--trimestre", "1", "--formato", "pdf"});
    EXPECT_EQ(erro.status, 1);
    EXPECT_NE(erro.err.find("Formato desconhecido: pdf (use texto, json, csv ou xlsx)."),
              std::string::npos)
        << erro.err;
    // The output's folder is looked at before the database is prepared.
    const auto semPasta =
        fixtures::runCli({"conferir", "--ini", ini, "--trimestre", "1", "--saida",
                          (std::filesystem::path(ini) / "nao-existe" / "c.json").string()});
    EXPECT_EQ(semPasta.status, 1);
    EXPECT_NE(semPasta.err.find("A pasta do arquivo de saída não existe"), std::string::npos)
        << semPasta.err;
    EXPECT_EQ(semPasta.err.find("Conta bancária preenchida"), std::string::npos) << semPasta.err;
}

INSTANTIATE_TEST_SUITE_P(Esquemas, ConferenciaEsquema, ::testing::ValuesIn(test::kEsquemas),
                         [](const auto& info) { return test::nomeDoEsquema(info.param); });

}  // namespace
}  // namespace edumetra::insight

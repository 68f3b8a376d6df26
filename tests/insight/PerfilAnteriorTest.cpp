// The panel's year-end projection on two fiscal years of one installation, small enough to
// follow by hand: FUNDEB revenue and FUNDEB spent on professionals (liquidated), 2024 posted
// to March, 2023 to December.
//
//              revenue by March   revenue in the year   expenditure by March   in the year
//   2023            3000               12000                    600              12000
//   2024            4000                                         800
//
// With 2023's profile: expenditure 800 × 12000/600 = 16000, revenue 4000 × 12000/3000 =
// 16000, so 100 % at year end ("cumprido"). Linearly (× 12/3 both): 20 %, as today ("em
// risco").

#include <gtest/gtest.h>

#include "db/Schema.h"
#include "db/demo/Installation.h"
#include "insight/PainelMinimos.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/TempDatabase.h"

namespace edumetra::insight {
namespace {

using fixtures::Lancamento;

// FUNDEB transfer received (Quadro 5, part A, line 1).
Lancamento receita(db::Date data, const char* valor) {
    return {.balco = "621200000",
            .codre = "17515001",
            .credi = valor,
            .datae = data,
            .fongrupo = "02",
            .vingrupo = "261",
            .vincodigo = "000"};
}

// Remuneration of basic-education professionals, paid (so also committed and liquidated).
Lancamento despesa(db::Date data, const char* valor) {
    return {.balco = "622130400",
            .credi = valor,
            .datae = data,
            .fongrupo = "02",
            .vingrupo = "261",
            .vincodigo = "000",
            .cdfuncao = "12",
            .cdsubfuncao = "361",
            .cdcatec = "3.1.90.11.00",
            .fichaDes = 1};
}

void preenche(db::Connection& conexao, int ano, const std::vector<Lancamento>& lancamentos) {
    db::Transaction tr = conexao.begin();
    fixtures::insertCadcli(tr, {.mexer = std::to_string(ano)});
    fixtures::insertDotacao(tr, {.ficha = 1, .modalidade = 90});
    for (const auto& l : lancamentos) fixtures::insertLancamento(tr, l);
    tr.commit();
}

// Last year's database where NUVA.INI of `pasta` places it.
db::Connection criaAnterior(const std::filesystem::path& pasta) {
    db::ConnectParams params;
    params.database = demo::databasePath(pasta, 2023).string();
    std::filesystem::create_directories(demo::databasePath(pasta, 2023).parent_path());
    return schema::createDatabase(params);
}

const char* const kPerfil =
    "Projeção para 31/12: receitas e despesas de janeiro a 3/2024 crescem até o fim do ano como "
    "cresceram no "
    "exercício anterior (perfil mensal de 2023); despesa liquidada.";
const char* const kLinear =
    "Projeção para 31/12: receitas e despesas de janeiro a 3/2024 crescem em ritmo linear (média "
    "mensal × 12), "
    "sem o exercício anterior lançado até dezembro; despesa liquidada.";

// NUVA.INI, ARQ2024/NUVA2024.FDB and ARQ2023/NUVA2023.FDB in one folder.
class PerfilAnterior : public ::testing::Test {
protected:
    void SetUp() override {
        preenche(atual.connection(), 2024,
                 {receita({2024, 1, 10}, "1000.00"), receita({2024, 2, 10}, "1500.00"),
                  despesa({2024, 2, 20}, "300.00"), receita({2024, 3, 10}, "1500.00"),
                  despesa({2024, 3, 20}, "500.00")});
        preenche(anterior, 2023,
                 {receita({2023, 1, 10}, "1000.00"), receita({2023, 2, 10}, "1000.00"),
                  despesa({2023, 2, 20}, "600.00"), receita({2023, 3, 10}, "1000.00"),
                  receita({2023, 12, 10}, "9000.00"), despesa({2023, 12, 20}, "11400.00")});
    }

    fixtures::TempDatabase atual{{.ano = 2024}};
    db::Connection anterior = criaAnterior(atual.folder());
};

// The panel's indicator of that key.
const insight::Indicador& indicador(const insight::Painel& painel, const std::string& chave) {
    for (const auto& i : painel.indicadores)
        if (i.chave == chave) return i;
    throw std::logic_error("indicador ausente: " + chave);
}

// FUNDEB applied (90 %) and on professionals (70 %) share the fixture's amounts.
// Quanto falta: the base projected to 31/12 is 4000 × 4 = 16000 either way (2023 grew from
// 3000 to 12000, linearly × 12/3); 800 was applied by March, so 90 % needs 14400 − 800 = 13600
// more (13600 / 9 months = 1511.11 a month) and 70 % needs 11200 − 800 = 10400 (1155.56).
void confereFalta(const insight::Painel& painel) {
    struct Caso {
        const char* chave;
        double falta, ritmo;
    } casos[] = {{"fundeb90", 13600, 13600.0 / 9}, {"profissionais70", 10400, 10400.0 / 9}};
    for (const auto& c : casos) {
        const auto& i = indicador(painel, c.chave);
        ASSERT_TRUE(i.falta && i.ritmoMensal) << c.chave;
        EXPECT_NEAR(*i.falta, c.falta, 1e-6) << c.chave;
        EXPECT_NEAR(*i.ritmoMensal, c.ritmo, 1e-6) << c.chave;
    }
    EXPECT_FALSE(indicador(painel, "ensino25").falta);  // no tax revenue: no base to reach
}

void confereFundeb(const insight::Painel& painel, double projecao, insight::Situacao situacao) {
    EXPECT_EQ(painel.exercicio, 2024);
    EXPECT_EQ(painel.mes, 3);
    for (const char* chave : {"fundeb90", "profissionais70"}) {
        SCOPED_TRACE(chave);
        const auto& i = indicador(painel, chave);
        ASSERT_EQ(i.mensal.size(), 3u);
        EXPECT_EQ(i.mensal[0], 0.0);   // 0 of 1000
        EXPECT_EQ(i.mensal[1], 12.0);  // 300 of 2500
        EXPECT_EQ(i.mensal[2], 20.0);  // 800 of 4000
        EXPECT_EQ(i.percentual, 20.0);
        ASSERT_TRUE(i.projecao);
        EXPECT_NEAR(*i.projecao, projecao, 1e-9);
        EXPECT_EQ(i.situacao, situacao);
    }
    // No tax revenue and no VAAT complementation: nothing to project against.
    for (const char* chave : {"ensino25", "vaatCapital15", "vaatInfantil50"}) {
        const auto& i = indicador(painel, chave);
        EXPECT_FALSE(i.projecao) << chave;
        EXPECT_EQ(i.situacao, insight::Situacao::EmRisco) << chave;
    }
}

TEST_F(PerfilAnterior, ProjetaComOPerfilMensalDoAnoAnterior) {
    const auto painel = insight::calculaPainel(atual.connection(), 2024, &anterior);
    EXPECT_TRUE(painel.perfilAnterior);
    confereFundeb(painel, 100, insight::Situacao::Cumprido);
    confereFalta(painel);
    EXPECT_EQ(insight::explicacaoProjecao(painel), kPerfil);

    // The command finds last year's database beside this year's, as NUVA.INI places it.
    atual.close();
    anterior.close();
    const auto r =
        fixtures::runCli({"painel", "--ini", atual.folder().string(), "--formato", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.rfind(
            std::string(
                "{\"exercicio\": 2024, \"mes\": 3, \"perfilAnterior\": true, \"explicacao\": \"") +
                kPerfil + "\"",
            0),
        0u)
        << r.out;
    EXPECT_NE(r.out.find("{\"chave\": \"fundeb90\", \"titulo\": \"FUNDEB aplicado no exercício\", "
                         "\"minimo\": 90, "
                         "\"percentual\": 20, \"projecao\": 100, \"situacao\": \"cumprido\", "
                         "\"mensal\": [0, 12, 20], "
                         "\"falta\": 13600, \"ritmoMensal\": 1511.11}"),
              std::string::npos)
        << r.out;
}

TEST_F(PerfilAnterior, SemDezembroDoAnoAnteriorOuSemABaseProjetaLinear) {
    {
        db::Transaction tr = anterior.begin();
        db::execute(tr, "DELETE FROM CONDIA_TCE WHERE DATAE >= ?",
                    {db::Value(db::Date{2023, 12, 1})});
        tr.commit();
    }
    struct Caso {
        const char* nome;
        db::Connection* anterior;
    } casos[] = {{"ano anterior até novembro", &anterior}, {"sem a base do ano anterior", nullptr}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto painel = insight::calculaPainel(atual.connection(), 2024, caso.anterior);
        EXPECT_FALSE(painel.perfilAnterior);
        confereFundeb(painel, 20, insight::Situacao::EmRisco);
        confereFalta(painel);
        EXPECT_EQ(insight::explicacaoProjecao(painel), kLinear);
    }
}

}  // namespace
}  // namespace edumetra::insight

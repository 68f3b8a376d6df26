// On a ledger shaped like a real municipality's (the demo's municipio profile: thousands of
// commitments, each with its own keys, and budget lines and commitments that classify what
// the ledger leaves empty) the ledger's sums still give every statement exactly what the
// ledger gives, entry by entry.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "db/demo/Demo.h"
#include "export/SaidaJson.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"
#include "statements/PreparacaoCalculo.h"
#include "statements/SomasDiario.h"
#include "support/TempFolder.h"

namespace edumetra::statements {
namespace {

using statements::ContextoCalculo;
using statements::PeriodoEnsino;

const PeriodoEnsino kSemestre{2024, {2024, 1, 1}, {2024, 6, 30}, 1};
const PeriodoEnsino kAno{2024, {2024, 1, 1}, {2024, 12, 31}, 1000};

constexpr long kLancamentos = 30000;

class SomasDiarioMunicipio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new fixtures::TempFolder();
        const auto resumo = demo::generate({.dir = pasta_->path() / "municipio",
                                            .lancamentos = kLancamentos,
                                            .perfil = demo::Perfil::Municipio});
        db::ConnectParams banco;
        banco.database = resumo.databasePath.string();
        conexao_ = new db::Connection(db::Connection::open(banco));
        statements::PreparaCalculo(*conexao_);
    }
    static void TearDownTestSuite() {
        delete conexao_;
        delete pasta_;
    }

    static long conta(const std::string& sql) {
        db::Transaction tr = conexao_->begin();
        db::Statement st(tr, sql);
        st.execute();
        return st.next() ? static_cast<long>(st[0].asInt()) : -1;
    }

    static std::string json(const std::string& entrada, const PeriodoEnsino& periodo, bool somas) {
        ContextoCalculo contexto(*conexao_, periodo);
        contexto.UsaSomas(somas);
        EXPECT_EQ(contexto.Diario(), somas ? statements::somas::kTabela : "CONDIA_TCE");
        std::ostringstream saida;
        exports::escreveJson(
            saida, statements::calculaQuadro(*statements::quadroCatalogo(entrada), contexto));
        return saida.str();
    }

    static inline fixtures::TempFolder* pasta_ = nullptr;
    static inline db::Connection* conexao_ = nullptr;
};

TEST_F(SomasDiarioMunicipio, TemOFormatoDeUmDiarioReal) {
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE"), kLancamentos);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABEMPRESA"), 6);
    EXPECT_GE(conta("SELECT COUNT(*) FROM DESDIS"), 300);
    EXPECT_GE(conta("SELECT COUNT(DISTINCT CODRE) FROM CONDIA_TCE"), 250);
    // Most of the ledger is budget execution, one commitment for about ten entries, and
    // every commitment the ledger names is in the register.
    const long empenhos = conta("SELECT COUNT(DISTINCT PKEMP) FROM CONDIA_TCE");
    EXPECT_GT(empenhos, kLancamentos / 15);
    EXPECT_LT(empenhos, kLancamentos / 7);
    EXPECT_EQ(
        conta(
            "SELECT COUNT(DISTINCT P.PKEMP) FROM CONDIA_TCE P JOIN DESPES E ON E.PKEMP = P.PKEMP"),
        empenhos);
    // Classification the ledger leaves empty, found through the budget line or, for an earlier
    // year's commitment, through the commitment alone.
    EXPECT_GT(
        conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE FICHA_DES IS NOT NULL AND CDFUNCAO IS NULL"),
        0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM CONDIA_TCE P JOIN DESPES E ON E.PKEMP = P.PKEMP"
                    " WHERE P.FICHA_DES IS NULL AND E.CFPRO_ANT IS NOT NULL"),
              0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM DESPES WHERE FICHA IS NOT NULL AND CATEC IS NULL"), 0);
    // A commitment's category is not always its budget line's: the order in which the
    // statements look them up counts.
    EXPECT_GT(conta("SELECT COUNT(*) FROM CONDIA_TCE P JOIN DESPES E ON E.PKEMP = P.PKEMP"
                    " JOIN DESDIS D ON D.FICHA = P.FICHA_DES WHERE P.CDCATEC IS NULL AND E.CATEC "
                    "<> D.CATEC"),
              0);
    // Grouping on the keys hardly reduces the rows: each commitment groups on its own.
    const long grupos = conta(
        "SELECT COUNT(*) FROM (SELECT 1 AS X FROM CONDIA_TCE GROUP BY UG, IE, BALCO, CODRE, CONTA,"
        " FONGRUPO, VINGRUPO, VINCODIGO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, PKEMP, FICHA_DES)");
    EXPECT_GT(grupos, kLancamentos / 4);
}

TEST_F(SomasDiarioMunicipio, CadaQuadroDaOMesmoQueODiario) {
    for (const auto& periodo : {kSemestre, kAno})
        for (const auto& entrada : statements::entradasQuadros()) {
            SCOPED_TRACE("quadro " + entrada + " até " + std::to_string(periodo.DataFim.month));
            EXPECT_EQ(json(entrada, periodo, true), json(entrada, periodo, false));
        }
}

TEST(DemoMunicipio, OsEmpenhosCrescemComOsLancamentos) {
    fixtures::TempFolder pasta;
    long empenhos[2] = {};
    const long tamanhos[2] = {5000, 20000};
    for (int i = 0; i < 2; ++i) {
        const auto resumo = demo::generate({.dir = pasta.path() / std::to_string(i),
                                            .lancamentos = tamanhos[i],
                                            .perfil = demo::Perfil::Municipio});
        EXPECT_EQ(resumo.lancamentos, tamanhos[i]);
        db::ConnectParams banco;
        banco.database = resumo.databasePath.string();
        db::Connection conexao = db::Connection::open(banco);
        db::Transaction tr = conexao.begin();
        db::Statement st(tr, "SELECT COUNT(*) FROM DESPES");
        st.execute();
        ASSERT_TRUE(st.next());
        empenhos[i] = static_cast<long>(st[0].asInt());
    }
    // Four times the entries, about four times the commitments (the fixed entries weigh more
    // in the smaller ledger).
    EXPECT_GT(empenhos[1], empenhos[0] * 4 * 0.85);
    EXPECT_LT(empenhos[1], empenhos[0] * 4 * 1.5);
}

}  // namespace
}  // namespace edumetra::statements

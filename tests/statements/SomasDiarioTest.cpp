// The ledger's sums up to the period end give every statement exactly what the ledger gives,
// NULL amounts and keys included; each computation sees only its own sums; and the sums
// table follows the ledger's shape or steps aside.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "db/demo/Demo.h"
#include "export/SaidaJson.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"
#include "statements/InstantaneoDiario.h"
#include "statements/PreparacaoCalculo.h"
#include "statements/RegistrosPorHash.h"
#include "statements/SomasDiario.h"
#include "support/TempFolder.h"

namespace edumetra::statements {
namespace {

using statements::ContextoCalculo;
using statements::PeriodoEnsino;

const PeriodoEnsino kTrimestre{2024, {2024, 1, 1}, {2024, 3, 31}, 1};
const PeriodoEnsino kAno{2024, {2024, 1, 1}, {2024, 12, 31}, 1000};

// A small demo municipality whose ledger has NULLs in every nullable column the statements read,
// scattered over every account: amounts, keys, the entry's own classification (then read
// through its budget line and commitment, which have NULLs of their own);
// prepared for every entry of the list.
class SomasDiario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new fixtures::TempFolder();
        const auto resumo = demo::generate({.dir = pasta_->path() / "demo", .lancamentos = 6000});
        db::ConnectParams banco;
        banco.database = resumo.databasePath.string();
        conexao_ = new db::Connection(db::Connection::open(banco));
        db::Transaction tr = conexao_->begin();
        for (const char* sql :
             {"UPDATE CONDIA_TCE SET DEBIT = NULL WHERE MOD(PK_CONDIA_TCE, 7) = 0",
              "UPDATE CONDIA_TCE SET CREDI = NULL WHERE MOD(PK_CONDIA_TCE, 11) = 0",
              "UPDATE CONDIA_TCE SET IE = NULL WHERE MOD(PK_CONDIA_TCE, 13) = 0",
              "UPDATE CONDIA_TCE SET VINGRUPO = NULL WHERE MOD(PK_CONDIA_TCE, 17) = 0",
              "UPDATE CONDIA_TCE SET FONGRUPO = NULL WHERE MOD(PK_CONDIA_TCE, 19) = 0",
              "UPDATE CONDIA_TCE SET CDFUNCAO = NULL, CDSUBFUNCAO = NULL, CDCATEC = NULL"
              " WHERE MOD(PK_CONDIA_TCE, 5) = 1",
              "UPDATE CONDIA_TCE SET CDFUNCAO = NULL WHERE MOD(PK_CONDIA_TCE, 23) = 0",
              "UPDATE CONDIA_TCE SET CDSUBFUNCAO = NULL WHERE MOD(PK_CONDIA_TCE, 29) = 0",
              "UPDATE CONDIA_TCE SET CDCATEC = NULL WHERE MOD(PK_CONDIA_TCE, 31) = 0",
              "UPDATE CONDIA_TCE SET FICHA_DES = NULL WHERE MOD(PK_CONDIA_TCE, 10) = 1",
              "UPDATE CONDIA_TCE SET PKEMP = (SELECT MIN(PKEMP) FROM DESPES)"
              " WHERE MOD(PK_CONDIA_TCE, 4) = 1",
              "UPDATE CONDIA_TCE SET PKEMP = NULL WHERE MOD(PK_CONDIA_TCE, 37) = 0",
              "UPDATE CONDIA_TCE SET UG = NULL WHERE MOD(PK_CONDIA_TCE, 41) = 0",
              "UPDATE CONDIA_TCE SET CODRE = NULL WHERE MOD(PK_CONDIA_TCE, 47) = 0",
              "UPDATE CONDIA_TCE SET CONTA = NULL WHERE MOD(PK_CONDIA_TCE, 53) = 0",
              "UPDATE CONDIA_TCE SET VINCODIGO = NULL WHERE MOD(PK_CONDIA_TCE, 59) = 0",
              // The registers the classification is resolved through.
              "UPDATE DESDIS SET MODALIDADE = 71 WHERE MOD(FICHA, 5) = 1",
              "UPDATE DESDIS SET MODALIDADE = NULL WHERE MOD(FICHA, 7) = 2",
              "UPDATE DESDIS SET FUNCAO = NULL WHERE MOD(FICHA, 6) = 3",
              "UPDATE DESDIS SET SUBFUNCAO = NULL WHERE MOD(FICHA, 8) = 4",
              "UPDATE DESDIS SET CATEC = NULL WHERE MOD(FICHA, 9) = 5",
              "INSERT INTO DESPES (PKEMP, UG, NUMERO, DATA) VALUES (-7, 1, 2, '2023-12-01')",
              "INSERT INTO DESPES (PKEMP, UG, NUMERO, DATA, CATEC, CFPRO_ANT) VALUES"
              " (-8, 1, 3, '2023-12-02', '3.3.90.47.12', '12.361.0001')",
              "UPDATE CONDIA_TCE SET PKEMP = -7 WHERE MOD(PK_CONDIA_TCE, 4) = 3",
              "UPDATE CONDIA_TCE SET PKEMP = -8 WHERE MOD(PK_CONDIA_TCE, 8) = 2"})
            db::execute(tr, sql);
        tr.commit();
        statements::PreparaCalculo(*conexao_);
    }
    static void TearDownTestSuite() {
        delete conexao_;
        delete pasta_;
    }

    static std::string json(const std::string& entrada, ContextoCalculo& contexto) {
        std::ostringstream saida;
        exports::escreveJson(
            saida, statements::calculaQuadro(*statements::quadroCatalogo(entrada), contexto));
        return saida.str();
    }

    // Grouped only on the columns the entry declares it reads.
    static std::string pelasSomas(const std::string& entrada, const PeriodoEnsino& periodo) {
        ContextoCalculo contexto(*conexao_, periodo);
        contexto.DefineColunas(statements::quadroCatalogo(entrada)->colunas);
        EXPECT_EQ(contexto.Diario(), statements::somas::kTabela);
        return json(entrada, contexto);
    }

    static std::string peloDiario(const std::string& entrada, const PeriodoEnsino& periodo) {
        ContextoCalculo contexto(*conexao_, periodo);
        contexto.UsaSomas(false);
        EXPECT_EQ(contexto.Diario(), "CONDIA_TCE");
        return json(entrada, contexto);
    }

    static inline fixtures::TempFolder* pasta_ = nullptr;
    static inline db::Connection* conexao_ = nullptr;
};

TEST_F(SomasDiario, CadaQuadroDaOMesmoQueODiario) {
    for (const auto& periodo : {kTrimestre, kAno})
        for (const auto& entrada : statements::entradasQuadros()) {
            SCOPED_TRACE("quadro " + entrada + " até " + std::to_string(periodo.DataFim.month));
            EXPECT_EQ(pelasSomas(entrada, periodo), peloDiario(entrada, periodo));
        }
}

TEST_F(SomasDiario, UmInstantaneoServeVariosCortes) {
    // One pass, grouped by the intervals between the cut dates too, serves each of them, in
    // the middle of a month as well; a cut it was not made for reads the ledger in the same
    // snapshot.
    const std::vector<db::Date> cortes = {
        {2024, 6, 30}, {2024, 1, 31}, {2024, 2, 29}, {2024, 5, 15}};
    statements::InstantaneoDiario instantaneo(*conexao_, cortes);
    instantaneo.DefineColunas(statements::colunasEntradas(statements::entradasQuadros()));
    std::vector<db::Date> lidos = cortes;
    lidos.push_back({2024, 3, 31});
    for (const db::Date& corte : lidos) {
        const PeriodoEnsino periodo{2024, {2024, 1, 1}, corte, 1};
        for (const auto& entrada : statements::entradasQuadros()) {
            SCOPED_TRACE("quadro " + entrada + " até " + std::to_string(corte.month) + "/" +
                         std::to_string(corte.day));
            ContextoCalculo contexto(instantaneo, periodo);
            EXPECT_EQ(contexto.Diario(),
                      corte.month == 3 ? "CONDIA_TCE" : statements::somas::kTabela);
            EXPECT_EQ(json(entrada, contexto), peloDiario(entrada, periodo));
        }
    }
}

TEST_F(SomasDiario, DoisCalculosNaMesmaConexaoNaoSeMisturam) {
    // Both sums are written before either statement is computed.
    ContextoCalculo trimestre(*conexao_, kTrimestre);
    ContextoCalculo ano(*conexao_, kAno);
    ASSERT_EQ(trimestre.Diario(), statements::somas::kTabela);
    ASSERT_EQ(ano.Diario(), statements::somas::kTabela);
    EXPECT_EQ(json("8", trimestre), peloDiario("8", kTrimestre));
    EXPECT_EQ(json("8", ano), peloDiario("8", kAno));
}

TEST_F(SomasDiario, AcompanhaOFormatoDoDiarioOuLeODiario) {
    fixtures::TempFolder pasta;
    const auto resumo = demo::generate({.dir = pasta.path() / "demo", .lancamentos = 1000});
    db::ConnectParams banco;
    banco.database = resumo.databasePath.string();
    db::Connection conexao = db::Connection::open(banco);
    auto larguraBalco = [&] {
        db::Transaction tr = conexao.begin();
        db::Statement st(
            tr,
            "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R"
            " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
            " WHERE R.RDB$RELATION_NAME = 'CONDIA_TCE_SOMAS' AND R.RDB$FIELD_NAME = 'BALCO'");
        st.execute();
        return st.next() ? st[0].asInt() : 0;
    };
    auto executa = [&](const char* sql) {
        db::Transaction tr = conexao.begin();
        db::execute(tr, sql);
        tr.commit();
    };
    ASSERT_TRUE(statements::somas::garanteTabela(conexao));
    EXPECT_EQ(larguraBalco(), 15);

    // A wider ledger column: the sums table is made again to the new width.
    executa("ALTER TABLE CONDIA_TCE ALTER COLUMN BALCO TYPE VARCHAR(20)");
    ASSERT_TRUE(statements::somas::garanteTabela(conexao));
    EXPECT_EQ(larguraBalco(), 20);

    // An ordinary table of that name is somebody else's: kept with its rows, and the
    // statements read the ledger.
    executa("DROP TABLE CONDIA_TCE_SOMAS");
    executa("CREATE TABLE CONDIA_TCE_SOMAS (BALCO VARCHAR(20))");
    executa("INSERT INTO CONDIA_TCE_SOMAS VALUES ('ALHEIO')");
    EXPECT_FALSE(statements::somas::garanteTabela(conexao));
    {
        db::Transaction tr = conexao.begin();
        db::Statement st(tr, "SELECT COUNT(*) FROM CONDIA_TCE_SOMAS");
        st.execute();
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st[0].asInt(), 1);
    }
    ContextoCalculo contexto(conexao, kAno);
    EXPECT_EQ(contexto.Diario(), "CONDIA_TCE");
    ContextoCalculo direto(conexao, kAno);
    direto.UsaSomas(false);
    EXPECT_EQ(json("1", contexto), json("1", direto));
}

// Keys that name no register row, on the hash joins (budget line numbers without gaps) and on
// the outer joins (numbers with a gap): every entry is summed, with NULL register columns.
TEST_F(SomasDiario, ChavesSemRegistroComESemLacunaNasFichas) {
    fixtures::TempFolder pasta;
    const auto resumo = demo::generate({.dir = pasta.path() / "demo", .lancamentos = 2000});
    db::ConnectParams banco;
    banco.database = resumo.databasePath.string();
    db::Connection conexao = db::Connection::open(banco);
    auto executa = [&](std::initializer_list<const char*> sqls) {
        db::Transaction tr = conexao.begin();
        for (const char* sql : sqls) db::execute(tr, sql);
        tr.commit();
    };
    auto contiguas = [&] {
        db::Transaction tr = conexao.begin();
        return statements::somas::fichasContiguas(tr).has_value();
    };
    auto confere = [&] {
        for (const auto& entrada : statements::entradasQuadros()) {
            SCOPED_TRACE("quadro " + entrada);
            ContextoCalculo somas(conexao, kAno);
            somas.DefineColunas(statements::quadroCatalogo(entrada)->colunas);
            ASSERT_EQ(somas.Diario(), statements::somas::kTabela);
            ContextoCalculo direto(conexao, kAno);
            direto.UsaSomas(false);
            EXPECT_EQ(json(entrada, somas), json(entrada, direto));
        }
    };
    executa(
        {"UPDATE CONDIA_TCE SET CDFUNCAO = NULL, CDSUBFUNCAO = NULL, CDCATEC = NULL"
         " WHERE MOD(PK_CONDIA_TCE, 3) = 0",
         "UPDATE CONDIA_TCE SET PKEMP = -9 WHERE MOD(PK_CONDIA_TCE, 7) = 0",
         "UPDATE CONDIA_TCE SET PKEMP = NULL WHERE MOD(PK_CONDIA_TCE, 11) = 0",
         "UPDATE CONDIA_TCE SET FICHA_DES = (SELECT MAX(FICHA) + 1 FROM DESDIS) WHERE "
         "MOD(PK_CONDIA_TCE, 5) = 0",
         "UPDATE CONDIA_TCE SET FICHA_DES = (SELECT MIN(FICHA) - 1 FROM DESDIS) WHERE "
         "MOD(PK_CONDIA_TCE, 13) = 0",
         "UPDATE CONDIA_TCE SET FICHA_DES = NULL WHERE MOD(PK_CONDIA_TCE, 17) = 0"});
    statements::PreparaCalculo(conexao);
    ASSERT_TRUE(contiguas());
    confere();

    // A budget line renumbered past the last, leaving a gap: its entries name none.
    executa(
        {"UPDATE DESDIS SET FICHA = FICHA + 1000 WHERE FICHA = (SELECT MAX(FICHA) - 1 FROM "
         "DESDIS)"});
    ASSERT_FALSE(contiguas());
    confere();
}

}  // namespace
}  // namespace edumetra::statements

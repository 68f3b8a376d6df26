// The ledger's grouped pass split over several attachments gives the figures of the ledger,
// every part reads the computation's own state of the ledger while a writer posts to it, and
// the pass falls back to one attachment when the gate cannot be had.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "db/demo/Demo.h"
#include "export/SaidaJson.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"
#include "statements/InstantaneoDiario.h"
#include "support/TempFolder.h"

namespace edumetra::statements {
namespace {

using statements::ContextoCalculo;
using statements::InstantaneoDiario;
using statements::PeriodoEnsino;

const PeriodoEnsino kAno{2024, {2024, 1, 1}, {2024, 12, 31}, 1};

class SomasParalelas : public ::testing::Test {
protected:
    void SetUp() override {
        const auto resumo = demo::generate({.dir = pasta_.path() / "demo", .lancamentos = 3000});
        banco_.database = resumo.databasePath.string();
        conexao_.emplace(db::Connection::open(banco_));
    }

    std::string json(const std::string& entrada, ContextoCalculo& contexto) {
        std::ostringstream saida;
        exports::escreveJson(
            saida, statements::calculaQuadro(*statements::quadroCatalogo(entrada), contexto));
        return saida.str();
    }

    std::string peloDiario(const std::string& entrada) {
        ContextoCalculo contexto(*conexao_, kAno);
        contexto.UsaSomas(false);
        return json(entrada, contexto);
    }

    // Debit and credit totals of the sums and of the ledger, both read in the snapshot.
    static std::pair<std::string, std::string> totais(db::Transaction& tr) {
        auto le = [&](const std::string& sql) {
            db::Statement st(tr, sql);
            st.bind(0, db::Date{2024, 12, 31});
            st.execute();
            std::string t;
            if (st.next()) t = st[0].asText() + " / " + st[1].asText();
            st.closeCursor();
            return t;
        };
        const std::string somas =
            "SELECT CAST(SUM(DEBIT) AS VARCHAR(30)), CAST(SUM(CREDI) AS VARCHAR(30)) FROM ";
        return {le(somas + "CONDIA_TCE_SOMAS WHERE DATAE <= ?"),
                le(somas + "CONDIA_TCE WHERE DATAE <= ?")};
    }

    fixtures::TempFolder pasta_;
    db::ConnectParams banco_;
    std::optional<db::Connection> conexao_;
};

TEST_F(SomasParalelas, CadaQuadroDaOMesmoEmQualquerNumeroDePartes) {
    // The parts' sums of one group are gathered in one row: as many rows as one pass writes.
    std::map<std::string, std::int64_t> linhasDeUmaPassada;
    for (int conexoes : {1, 2, 3, 4}) {
        for (const char* entrada : {"3", "4", "8"}) {
            SCOPED_TRACE(std::to_string(conexoes) + " conexões, quadro " + entrada);
            InstantaneoDiario instantaneo(*conexao_, {{2024, 3, 31}, kAno.DataFim});
            instantaneo.DefineConexoes(conexoes);
            ContextoCalculo contexto(instantaneo, kAno);
            EXPECT_EQ(json(entrada, contexto), peloDiario(entrada));
            EXPECT_EQ(instantaneo.ConexoesUsadas(), conexoes);
            db::Statement st(instantaneo.Transacao(), "SELECT COUNT(*) FROM CONDIA_TCE_SOMAS");
            st.execute();
            ASSERT_TRUE(st.next());
            if (conexoes == 1) linhasDeUmaPassada[entrada] = st[0].asInt();
            EXPECT_EQ(st[0].asInt(), linhasDeUmaPassada[entrada]);
            st.closeCursor();
        }
    }
}

// A writer posts pairs of entries of the same amount, one at each end of the ledger's keys
// (so in the first and the last part), each pair in one transaction, without pause, while
// passes split in four run: every pass's sums match the ledger of its own snapshot, and the
// difference of the totals never moves.
TEST_F(SomasParalelas, UmEscritorNaoDesequilibraOsTotais) {
    std::atomic<bool> parar = false;
    std::mutex m;
    std::condition_variable mudou;
    long pares = 0;
    std::thread escritor([&] {
        db::Connection conexao = db::Connection::open(banco_);
        for (long n = 1; !parar; ++n) {
            db::Transaction tr = conexao.begin();
            const char* sql =
                "INSERT INTO CONDIA_TCE (PK_CONDIA_TCE, UG, DATAE, IE, BALCO, DEBIT, CREDI)"
                " VALUES (?, 1, '2024-06-30', 5, '111110100', ?, ?)";
            db::execute(tr, sql, {db::Value(-n), db::Decimal{1000 * n, -2}, db::Decimal{0, -2}});
            db::execute(
                tr, sql,
                {db::Value(1'000'000'000 + n), db::Decimal{0, -2}, db::Decimal{1000 * n, -2}});
            tr.commit();
            std::lock_guard trava(m);
            ++pares;
            mudou.notify_all();
        }
    });
    struct Fim {
        std::atomic<bool>& parar;
        std::thread& escritor;
        ~Fim() {
            parar = true;
            escritor.join();
        }
    } fim{parar, escritor};
    auto esperaPares = [&](long ate) {
        std::unique_lock trava(m);
        mudou.wait(trava, [&] { return pares >= ate; });
        return pares;
    };

    std::string diferenca;
    long vistos = esperaPares(1);
    for (int vez = 0; vez < 12; ++vez) {
        InstantaneoDiario instantaneo(*conexao_, {kAno.DataFim});
        instantaneo.DefineConexoes(4);
        // The gate waits for the writer's transaction of the moment however slow the machine
        // is, so the pass is always split; with the one-second default a busy machine would
        // sometimes fall back to one attachment.
        instantaneo.DefineEsperaPortao(600);
        ASSERT_EQ(instantaneo.Diario(kAno.DataFim), "CONDIA_TCE_SOMAS");
        EXPECT_EQ(instantaneo.ConexoesUsadas(), 4);
        const auto [somas, diario] = totais(instantaneo.Transacao());
        EXPECT_EQ(somas, diario) << "passo " << vez;
        db::Statement st(
            instantaneo.Transacao(),
            "SELECT CAST(SUM(DEBIT) - SUM(CREDI) AS VARCHAR(30)) FROM CONDIA_TCE_SOMAS");
        st.execute();
        ASSERT_TRUE(st.next());
        if (diferenca.empty()) diferenca = st[0].asText();
        EXPECT_EQ(st[0].asText(), diferenca) << "passo " << vez;
        st.closeCursor();
        // The writer goes on between passes.
        vistos = esperaPares(vistos + 1);
    }
}

TEST_F(SomasParalelas, SemOPortaoUsaUmaConexaoSo) {
    // A writer's transaction left open on the ledger: the gate waits for it a moment, then
    // the pass runs on the computation's attachment alone, with the same figures.
    db::Connection outra = db::Connection::open(banco_);
    db::Transaction aberta = outra.begin();
    db::execute(aberta,
                "INSERT INTO CONDIA_TCE (PK_CONDIA_TCE, UG, DATAE, IE, BALCO, DEBIT, CREDI)"
                " VALUES (-1, 1, '2024-01-02', 5, '111110100', 10, 0)");
    InstantaneoDiario instantaneo(*conexao_, {kAno.DataFim});
    instantaneo.DefineConexoes(4);
    ContextoCalculo contexto(instantaneo, kAno);
    const std::string somas = json("8", contexto);
    EXPECT_EQ(instantaneo.ConexoesUsadas(), 1);
    aberta.rollback();
    EXPECT_EQ(somas, peloDiario("8"));
}

}  // namespace
}  // namespace edumetra::statements

// The preparation before a computation never fails the statement over a write it cannot do:
// a user without the right to write, a workstation that keeps the rows.

#include <gtest/gtest.h>

#include "platform/db/Statement.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/PreparacaoCalculo.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::statements {
namespace {

std::string codigoGravado(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT COALESCE(CODRENUMERO, '-') FROM RECTAB");
    st.execute();
    std::string valor = st.next() ? st[0].asText() : "";
    st.closeCursor();
    tr.commit();
    return valor;
}

class PreparacaoCalculo : public ::testing::Test {
protected:
    PreparacaoCalculo() {
        db::Transaction tr = base.connection().begin();
        fixtures::insertReceita(tr, "1711-51-01-00-00", "1711-51-01-00", "FPM");  // to be rewritten
        fixtures::insertLancamento(tr, {"621210101", "17115101", "0", "2500.00"});
        tr.commit();
    }
    fixtures::TempDatabase base;
};

// A user who may only read (privileges hold in embedded access too): one line, nothing
// written, and the statement is computed from what is stored.
TEST_F(PreparacaoCalculo, SemPermissaoDeGravacaoCalculaOQueEstaGravado) {
    for (const char* tabela : {"RECTAB", "CONDIA_TCE", "TABEMPRESA", "DESCON"})
        base.execute(std::string("GRANT SELECT ON ") + tabela + " TO LEITOR");
    db::ConnectParams params = base.connection().params();
    params.user = "LEITOR";
    db::Connection leitor = db::Connection::open(params);

    const statements::Preparacao p = statements::PreparaCalculo(leitor, 1);
    EXPECT_EQ(p.aviso, statements::kAvisoSemPermissao);
    EXPECT_EQ(p.codigosRefeitos, 0u);
    EXPECT_EQ(codigoGravado(base.connection()), "1711-51-01-00");

    statements::PedidoQuadro pedido{"1", 2024, {2024, 1, 1}, {2024, 1, 31}, 1};
    const auto r = statements::executaQuadro(leitor, pedido);
    EXPECT_EQ(r.preparacao.aviso, statements::kAvisoSemPermissao);
    auto& cds = *r.conjuntos.front().dados;
    ASSERT_TRUE(cds.locate("SEQ;RECEITA", {rowset::Cell(32), rowset::Cell("17115101")}));
    EXPECT_DOUBLE_EQ(cds.value("ACUMULADO").asDouble(), 2500.0);
}

// Another workstation holding the revenue's row past the wait: one line, no failure; once it
// is gone the next preparation writes.
TEST_F(PreparacaoCalculo, OutraEstacaoSegurandoALinhaNaoFazFalhar) {
    db::Connection outra = db::Connection::open(base.connection().params());
    db::Transaction daOutra = outra.begin();
    db::execute(daOutra, "UPDATE RECTAB SET NOMRE = 'FPM'");

    const statements::Preparacao p = statements::PreparaCalculo(base.connection(), 1);
    EXPECT_EQ(p.aviso, statements::kAvisoOutraEstacao);
    daOutra.rollback();
    EXPECT_EQ(codigoGravado(base.connection()), "1711-51-01-00");

    const statements::Preparacao depois = statements::PreparaCalculo(base.connection(), 1);
    EXPECT_EQ(depois.aviso, "");
    EXPECT_EQ(depois.codigosRefeitos, 1u);
    EXPECT_EQ(codigoGravado(base.connection()), "171151010000");
}

}  // namespace
}  // namespace edumetra::statements

// Bank-account fix-up: the account lookup, the key it repairs, and the repair on a real ledger,
// including a failure half-way that must leave ledger, locks and their backup untouched.

#include "core/AcertaContasBancarias.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/InteracaoGravada.h"
#include "support/TempDatabase.h"

namespace edumetra::core {
namespace {

TEST(AcertaContasBancarias, LocalizaContaEmTresEtapas) {
    const std::vector<ContaRegistrada> contas{
        {"0999", "12345", "9"},  // same number, other digit, first in order
        {"1000", "12345", "6"},
        {"2000", "555", "1"},
        {"30708-X", "", ""},
    };
    struct Caso {
        ChaveConta chave;
        const char* esperada;  // CONTA of the account found; nullptr: none
    } casos[] = {
        {{"12345", "6"}, "1000"},     // account and digit
        {{"12345", "7"}, "0999"},     // number alone: the first in order
        {{"555", ""}, "2000"},        // number alone
        {{"30708", "X"}, "30708-X"},  // beginning of CONTA
        {{"4444", "1"}, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave.conta + "/" + caso.chave.dv);
        const auto conta = LocalizaConta(contas, caso.chave);
        if (!caso.esperada) {
            EXPECT_FALSE(conta.has_value());
            continue;
        }
        ASSERT_TRUE(conta.has_value());
        EXPECT_EQ(conta->conta, caso.esperada);
    }
}

TEST(AcertaContasBancarias, ChaveDaConta) {
    struct Caso {
        ContaRegistrada conta;
        ChaveConta chave;
    } casos[] = {
        {{"  ", "12345", "6"}, {"", ""}},          // blank CONTA: empty key
        {{"1000", "12345", "6"}, {"12345", "6"}},  // the account's own key
        {{"1000", "12345", " "}, {"12345", ""}},
        {{"30.708-x", "", ""}, {"30708", "X"}},  // digits of CONTA, last character as digit
        {{"307080", " ", ""}, {"30708", "0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta.conta);
        EXPECT_EQ(ChaveDaConta(caso.conta), caso.chave);
    }
}

// A ledger of two entities (the second incorporated) with lock dates and older backups.
class AcertoNoBanco : public ::testing::Test {
protected:
    AcertoNoBanco() {
        auto tr = banco.connection().begin();
        fixtures::insertEmpresa(tr, {.empresa = 1,
                                     .outras = {{"TRAVADIARIO", db::Date{2024, 3, 31}},
                                                {"BKP_TRAVADIARIO", db::Date{2023, 1, 1}}}});
        fixtures::insertEmpresa(tr, {.empresa = 2,
                                     .incorporado = "S",
                                     .outras = {{"TRAVADIARIO", db::Date{2024, 2, 29}},
                                                {"BKP_TRAVADIARIO", db::Date{2023, 2, 2}}}});
        fixtures::insertEmpresa(tr, {.empresa = 3});  // no lock
        fixtures::insertContaBancaria(tr,
                                      {.conta = "1000", .contaXml = "12345", .dvContaXml = "6"});
        fixtures::insertContaBancaria(tr,
                                      {.conta = "0999", .contaXml = "12345", .dvContaXml = "9"});
        fixtures::insertContaBancaria(tr, {.conta = "2000", .contaXml = "555", .dvContaXml = "1"});
        fixtures::insertContaBancaria(tr, {.conta = "30708-X"});
        fixtures::insertContaBancaria(tr, {.conta = "7000", .contaXml = "777", .dvContaXml = "1"});
        tr.commit();
    }

    void lanca(const std::string& historico, const std::string& contaXml,
               std::optional<std::string> dv, int ug = 1, const std::string& balco = "111110100") {
        auto tr = banco.connection().begin();
        fixtures::insertLancamento(tr, {.balco = balco,
                                        .debit = "10.00",
                                        .ug = ug,
                                        .contaXml = contaXml,
                                        .dvContaXml = std::move(dv)});
        db::execute(tr,
                    "UPDATE CONDIA_TCE SET HISTORICO = ? WHERE PK_CONDIA_TCE = "
                    "(SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE)",
                    {historico});
        tr.commit();
    }

    // HISTORICO -> CONTA ("" for NULL).
    std::map<std::string, std::string> contas() {
        std::map<std::string, std::string> r;
        auto tr = banco.connection().begin();
        db::Statement st(tr, "SELECT HISTORICO, CONTA FROM CONDIA_TCE");
        st.execute();
        while (st.next()) r[st[0].asText()] = st[1].isNull() ? "" : st[1].asText();
        tr.commit();
        return r;
    }

    // EMPRESA -> (TRAVADIARIO, BKP_TRAVADIARIO) as text.
    std::map<int, std::pair<std::string, std::string>> travas() {
        std::map<int, std::pair<std::string, std::string>> r;
        auto tr = banco.connection().begin();
        db::Statement st(tr,
                         "SELECT EMPRESA, CAST(TRAVADIARIO AS VARCHAR(10)), "
                         "CAST(BKP_TRAVADIARIO AS VARCHAR(10)) FROM TABEMPRESA");
        st.execute();
        auto t = [](const db::Value& v) { return v.isNull() ? std::string("-") : v.asText(); };
        while (st.next()) r[static_cast<int>(st[0].asInt())] = {t(st[1]), t(st[2])};
        tr.commit();
        return r;
    }

    fixtures::TempDatabase banco;
};

TEST_F(AcertoNoBanco, SemLancamentoPendenteNadaEscreve) {
    lanca("com conta", "12345", "6");
    {
        auto tr = banco.connection().begin();
        db::execute(tr, "UPDATE CONDIA_TCE SET CONTA = '1000'");
        tr.commit();
    }
    lanca("outra conta contábil", "12345", "6", 1, "211110100");
    const auto antes = travas();
    EXPECT_TRUE(ContasSemCodigo(banco.connection()).empty());
    EXPECT_EQ(AcertaContasPendentes(banco.connection(), kEsperaAcertoSegundos), 0u);
    EXPECT_EQ(travas(), antes);  // the backup column was not even written
}

TEST_F(AcertoNoBanco, AcertaOsLancamentosPelaContaLocalizada) {
    lanca("exata 1", "12345", "6");
    lanca("exata 2", "12345", "6", 3);
    lanca("pelo numero", "555", "3");             // account 2000, whose key is 555/1
    lanca("chave da conta 2000", "555", "1", 2);  // incorporated: not a pending key itself
    lanca("pelo prefixo", "30708", "x");          // key 30708/X of CONTA "30708-X"
    lanca("pelo prefixo, digito nulo", "30708", std::nullopt);
    lanca("sem conta", "4444", "1");
    lanca("incorporada", "99999", "1", 2);
    lanca("nao eh caixa", "12345", "6", 1, "211110100");
    const auto antes = travas();

    fixtures::InteracaoGravada usuario;
    const auto acertados =
        ACERTA_CONTAS_BANCARIA(banco.connection(), ContasSemCodigo(banco.connection()));

    EXPECT_EQ(usuario.esperasAbertas, 1);
    EXPECT_EQ(acertados, 3u);
    const std::map<std::string, std::string> esperado{
        {"exata 1", "1000"},
        {"exata 2", "1000"},
        {"pelo numero", ""},
        {"chave da conta 2000", "2000"},
        {"pelo prefixo", ""},  // lower-case digit: the key repaired is 30708/X
        {"pelo prefixo, digito nulo", ""},
        {"sem conta", ""},
        {"incorporada", ""},
        {"nao eh caixa", ""},
    };
    EXPECT_EQ(contas(), esperado);
    auto depois = travas();
    for (auto& [empresa, t] : antes)
        EXPECT_EQ(depois[empresa].first, t.first) << "empresa " << empresa;
}

TEST_F(AcertoNoBanco, PrefixoDaContaComDigitoMaiusculo) {
    lanca("pelo prefixo", "30708", "X");
    EXPECT_EQ(AcertaContasPendentes(banco.connection(), kEsperaAcertoSegundos), 1u);
    EXPECT_EQ(contas().at("pelo prefixo"), "30708-X");
}

TEST_F(AcertoNoBanco, FalhaNoMeioNaoAlteraLancamentosNemTravas) {
    lanca("exata", "12345", "6");
    lanca("recusada", "777", "1");
    banco.connection().executeScript(
        "CREATE EXCEPTION E_TESTE_RECUSA 'lancamento recusado';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_TESTE_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN\n"
        "  IF (NEW.CONTA_XML = '777') THEN EXCEPTION E_TESTE_RECUSA;\n"
        "END^\n"
        "SET TERM ; ^\n");
    const auto antes = travas();
    const auto contasAntes = contas();
    // The accepted key first, so that the failure comes after an update and the locks lifted.
    EXPECT_ANY_THROW(ACERTA_CONTAS_BANCARIA(banco.connection(), {{"12345", "6"}, {"777", "1"}}));
    EXPECT_EQ(contas(), contasAntes);
    EXPECT_EQ(travas(), antes);  // locks and their backup as they were
    // The connection stays usable.
    EXPECT_EQ(ContasSemCodigo(banco.connection()).size(), 2u);
}

// Keys that name no registered account, or an account without key, complete nothing: the
// entities' locks are not lifted, their backup column is not even written.
TEST_F(AcertoNoBanco, ChavesQueNadaCompletamNaoTocamNasTravas) {
    lanca("sem conta", "4444", "1");
    lanca("chave vazia", "30708", "Y");  // by prefix: account 30708-X, whose key is 30708/X
    const auto antes = travas();
    const auto contasAntes = contas();
    EXPECT_EQ(ContasSemCodigo(banco.connection()).size(), 2u);
    EXPECT_EQ(AcertaContasPendentes(banco.connection(), kEsperaAcertoSegundos), 0u);
    EXPECT_EQ(travas(), antes);
    EXPECT_EQ(contas(), contasAntes);
}

// Another workstation holding the entities' rows (its own fix-up, not committed): the wait is
// bounded, the error says it was a lock (the preparation then computes from what is stored),
// and nothing was written.
TEST_F(AcertoNoBanco, OutraEstacaoSegurandoAsTravasEsperaOTempoLimite) {
    lanca("exata", "12345", "6");
    const auto contasAntes = contas();
    db::Connection outra = db::Connection::open(banco.connection().params());
    db::Transaction daOutra = outra.begin();
    db::execute(daOutra, "UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO");
    try {
        AcertaContasPendentes(banco.connection(), 1);
        ADD_FAILURE() << "the fix-up ran over rows another transaction held";
    } catch (const db::Error& erro) {
        EXPECT_EQ(erro.kind(), db::ErrorKind::LockConflict) << erro.what();
    }
    daOutra.rollback();
    EXPECT_EQ(contas(), contasAntes);
    // Once the other is gone, the fix-up goes through.
    EXPECT_EQ(AcertaContasPendentes(banco.connection(), kEsperaAcertoSegundos), 1u);
}

}  // namespace
}  // namespace edumetra::core

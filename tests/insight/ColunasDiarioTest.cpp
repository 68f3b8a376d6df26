// The ledger's key and description column are found in the metadata, whatever their names,
// and shown only when the ledger has them; a configured name that is no column of the ledger
// shows nothing and never reaches the SQL text.

#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "insight/ColunasDiario.h"
#include "insight/LancamentosDiario.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::insight {
namespace {

const insight::FiltroDiario kReceitas{"",
                                      " WHERE P.BALCO LIKE '6212%' AND P.DATAE <= :DATAFIM",
                                      {},
                                      insight::Sinal::CreditoMenosDebito};

std::vector<insight::Lancamento> lancamentos(db::Connection& c, const std::string& historico) {
    auto tr = c.begin();
    const auto colunas = insight::colunasDoDiario(tr, historico);
    auto l = insight::lancamentosDosFiltros(
        tr, {kReceitas}, statements::periodoEnsino(2024, {2024, 1, 1}, {2024, 12, 31}, 1), colunas);
    tr.commit();
    return l;
}

void lanca(db::Connection& c, const std::vector<db::Value>& extras,
           const std::string& colunasExtras) {
    auto tr = c.begin();
    db::execute(tr,
                "INSERT INTO CONDIA_TCE (BALCO, CODRE, DEBIT, CREDI, DATAE" + colunasExtras +
                    ") VALUES "
                    "('621200000', '11125001', 0, 100.25, '2024-02-10'" +
                    std::string(extras.size() == 2 ? ", ?, ?" : "") + ")",
                extras);
    tr.commit();
}

// A ledger of only the named columns, given a key of another name and a description column
// whose name has lower-case letters (kept quoted).
TEST(ColunasDiario, ChaveEHistoricoDeOutroNomeVemDosMetadados) {
    fixtures::TempDatabase base({.variant = schema::Variant::PartsOnly});
    auto& c = base.connection();
    {
        auto tr = c.begin();
        db::execute(tr, "ALTER TABLE CONDIA_TCE ADD NR_LANC INTEGER NOT NULL");
        db::execute(tr, "ALTER TABLE CONDIA_TCE ADD \"Memo\" VARCHAR(40)");
        tr.commit();
        auto tr2 = c.begin();
        db::execute(tr2, "ALTER TABLE CONDIA_TCE ADD CONSTRAINT PK_DIARIO PRIMARY KEY (NR_LANC)");
        tr2.commit();
    }
    lanca(c, {db::Value(77), db::Value("IPTU DE FEVEREIRO")}, ", NR_LANC, \"Memo\"");

    struct Caso {
        const char* configurada;
        const char* historico;  // what the entry shows
    };
    const Caso casos[] = {
        {"Memo", "IPTU DE FEVEREIRO"},
        {"  memo ", "IPTU DE FEVEREIRO"},
        {"HISTORICO", ""},
        {"Memo\" FROM RDB$DATABASE --", ""},
        {"", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.configurada);
        const auto l = lancamentos(c, caso.configurada);
        ASSERT_EQ(l.size(), 1u);
        ASSERT_TRUE(l[0].numero.has_value());
        EXPECT_EQ(*l[0].numero, 77);
        EXPECT_EQ(l[0].historico, caso.historico);
        EXPECT_DOUBLE_EQ(l[0].valor, 100.25);
    }
}

// Without a key (the schema of only the named columns) the entries come without one; a
// key of two columns is no entry number either; the full schema's own key and HISTORICO show.
TEST(ColunasDiario, SemChaveDeUmaColunaInteiraNadaSeMostra) {
    fixtures::TempDatabase partes({.variant = schema::Variant::PartsOnly});
    lanca(partes.connection(), {}, "");
    auto l = lancamentos(partes.connection(), "HISTORICO");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FALSE(l[0].numero.has_value());
    EXPECT_EQ(l[0].historico, "");

    {
        auto tr = partes.connection().begin();
        db::execute(tr,
                    "ALTER TABLE CONDIA_TCE ADD CONSTRAINT PK_DUPLA PRIMARY KEY (DATAE, BALCO)");
        tr.commit();
    }
    l = lancamentos(partes.connection(), "HISTORICO");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FALSE(l[0].numero.has_value());

    fixtures::TempDatabase completa;
    {
        auto tr = completa.connection().begin();
        db::execute(tr,
                    "INSERT INTO CONDIA_TCE (BALCO, CODRE, DEBIT, CREDI, DATAE, HISTORICO) VALUES "
                    "('621200000', '11125001', 0, 5, '2024-03-01', 'ISS')");
        tr.commit();
        auto tr2 = completa.connection().begin();
        const auto colunas = insight::colunasDoDiario(tr2, insight::kColunaHistoricoPadrao);
        EXPECT_EQ(colunas.chave, "P.\"PK_CONDIA_TCE\"");
        EXPECT_EQ(colunas.historico, "P.\"HISTORICO\"");
        tr2.commit();
    }
    l = lancamentos(completa.connection(), "HISTORICO");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(l[0].numero.has_value());
    EXPECT_EQ(l[0].historico, "ISS");
}

// Several filters of one amount read in one query: each entry signed by its own filter's rule,
// an entry two filters let through listed under each, and filters that bind one name to
// different values still each read their own entries.
TEST(LancamentosDiario, FiltrosDeUmValorNumaConsulta) {
    fixtures::TempDatabase base({.variant = schema::Variant::PartsOnly});
    {
        auto tr = base.connection().begin();
        fixtures::insertLancamento(tr,
                                   {.balco = "621200000", .codre = "11125001", .credi = "1000"});
        fixtures::insertLancamento(tr, {.balco = "621300000", .codre = "11125001", .debit = "150"});
        fixtures::insertLancamento(tr, {.balco = "621200000", .codre = "11130311", .credi = "40"});
        tr.commit();
    }
    using insight::Sinal;
    auto filtro = [](const char* condicao, Sinal sinal, std::string codre = {}) {
        insight::FiltroDiario f{"", condicao, {}, sinal};
        if (!codre.empty()) f.parametros.emplace_back("CODRE", db::Value(codre));
        return f;
    };
    struct Caso {
        std::vector<insight::FiltroDiario> filtros;
        std::size_t entradas;
        double total;
    };
    const Caso casos[] = {
        {{filtro(" WHERE P.BALCO LIKE '6212%' AND P.CODRE = :CODRE", Sinal::CreditoMenosDebito,
                 "11125001"),
          filtro(" WHERE P.BALCO LIKE '6213%' AND P.CODRE = :CODRE", Sinal::DeducaoAbsoluta,
                 "11125001")},
         2,
         850},
        {{filtro(" WHERE P.BALCO LIKE '6212%'", Sinal::CreditoMenosDebito),
          filtro(" WHERE P.BALCO LIKE '621%'", Sinal::Credito)},
         5,
         2080},
        {{filtro(" WHERE P.CODRE = :CODRE", Sinal::CreditoMenosDebito, "11125001"),
          filtro(" WHERE P.CODRE = :CODRE", Sinal::CreditoMenosDebito, "11130311")},
         3,
         890},
    };
    for (const auto& caso : casos) {
        auto tr = base.connection().begin();
        const auto l = insight::lancamentosDosFiltros(
            tr, caso.filtros, statements::periodoEnsino(2024, {2024, 1, 1}, {2024, 12, 31}, 1));
        tr.commit();
        double total = 0;
        for (const auto& e : l) total += e.valor;
        EXPECT_EQ(l.size(), caso.entradas);
        EXPECT_DOUBLE_EQ(total, caso.total);
    }
}

TEST(ColunasDiario, ChaveDaConfiguracao) {
    EXPECT_EQ(insight::colunaHistoricoConfigurada(core::IniFile::fromBytes("NUVA.INI", "")),
              "HISTORICO");
    EXPECT_EQ(insight::colunaHistoricoConfigurada(
                  core::IniFile::fromBytes("NUVA.INI", "[EDUMETRA]\r\nCOLUNA_HISTORICO= \r\n")),
              "HISTORICO");
    EXPECT_EQ(insight::colunaHistoricoConfigurada(core::IniFile::fromBytes(
                  "NUVA.INI", "[EDUMETRA]\r\nCOLUNA_HISTORICO= COMPLEMENTO\r\n")),
              "COMPLEMENTO");
}

}  // namespace
}  // namespace edumetra::insight

// The demo installation: layout, determinism, and figures every statement can use.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db/demo/Demo.h"
#include "platform/db/Statement.h"
#include "support/TempFolder.h"

namespace edumetra::demo {
namespace {

namespace fs = std::filesystem;

db::Connection open(const Summary& summary) {
    db::ConnectParams params;
    params.database = summary.databasePath.string();
    return db::Connection::open(params);
}

// Rows, debits and credits per account: equal fingerprints mean equal ledgers.
std::vector<std::string> fingerprint(db::Connection& c) {
    db::Transaction t = c.begin();
    db::Statement s(t,
                    "SELECT BALCO, COUNT(*), SUM(DEBIT), SUM(CREDI), MIN(DATAE), MAX(DATAE) "
                    "FROM CONDIA_TCE GROUP BY BALCO ORDER BY BALCO");
    s.execute();
    std::vector<std::string> out;
    while (s.next()) {
        std::string line;
        for (std::size_t i = 0; i < s.columnCount(); ++i) line += s[i].toString() + "|";
        out.push_back(line);
    }
    return out;
}

double amount(db::Connection& c, const std::string& sql) {
    db::Transaction t = c.begin();
    db::Statement s(t, sql);
    s.execute();
    return s.next() && !s[0].isNull() ? s[0].asDouble() : 0.0;
}

TEST(Demo, WritesTheInstallationAndTheSameLedgerForTheSameSeed) {
    const fixtures::TempFolder a("edumetra-demo-"), b("edumetra-demo-");
    const Summary first =
        generate({.dir = a.path(), .ano = 2024, .lancamentos = 2000, .semente = 7});
    const Summary second =
        generate({.dir = b.path(), .ano = 2024, .lancamentos = 2000, .semente = 7});

    EXPECT_EQ(first.lancamentos, 2000);
    EXPECT_EQ(first.databasePath, fs::absolute(a.path() / "ARQ2024" / "NUVA2024.FDB"));
    ASSERT_TRUE(fs::exists(first.databasePath));
    const std::string ini = fixtures::readFile(a.path() / "NUVA.INI");
    EXPECT_NE(ini.find("[NUVA]"), std::string::npos);
    EXPECT_NE(ini.find("Ano=2024"), std::string::npos);
    EXPECT_NE(ini.find("SO_Servidor=LINUX"), std::string::npos);
    EXPECT_NE(ini.find("Caminho_Base_Dados=" +
                       fs::absolute(a.path()).lexically_normal().generic_string() + "/\r\n"),
              std::string::npos)
        << ini;
    EXPECT_NE(ini.find("[EDUMETRA]\r\nQUADRO2=O"), std::string::npos);

    db::Connection one = open(first);
    db::Connection two = open(second);
    EXPECT_EQ(fingerprint(one), fingerprint(two));
}

TEST(Demo, LedgerHasContentForTheStatements) {
    const fixtures::TempFolder folder("edumetra-demo-");
    const Summary summary = generate({.dir = folder.path(), .ano = 2023, .lancamentos = 3000});
    db::Connection c = open(summary);
    const std::string until = " AND P.DATAE <= '2023-12-31' AND P.IE <= 32";
    auto sum = [&](const std::string& expression, const std::string& where) {
        return amount(
            c, "SELECT CAST(" + expression + " AS NUMERIC(18,2)) FROM CONDIA_TCE P WHERE " + where);
    };
    const std::string credit = "SUM(P.CREDI)-SUM(P.DEBIT)";

    // own taxes (IPTU, ISS, ...) collected in the year: some tens of millions
    const double impostos = sum(credit,
                                "P.BALCO LIKE '6212%' AND (P.CODRE LIKE '11125001%' OR "
                                "P.CODRE LIKE '11145111%')" +
                                    until);
    EXPECT_GT(impostos, 15e6);
    EXPECT_LT(impostos, 40e6);
    // FUNDEB retention on the transfers is a deduction (debits)
    const double retencao = sum(credit,
                                "P.BALCO LIKE '621310100%' AND (P.CODRE LIKE '171151%' OR "
                                "P.CODRE LIKE '172150%')" +
                                    until);
    EXPECT_LT(retencao, -10e6);
    EXPECT_GT(sum(credit, "P.BALCO LIKE '6212%' AND P.CODRE = '17515001'" + until), 20e6);
    EXPECT_GT(sum("SUM(P.DEBIT)-SUM(P.CREDI)", "P.BALCO LIKE '521120101%'" + until), -1e9);
    // budget execution of function 12: committed >= liquidated >= paid > 0
    const std::string educacao = " AND P.CDFUNCAO = 12 AND P.IE <> 34";
    const double empenhado = sum(credit, "P.BALCO LIKE '62213%'" + educacao);
    const double liquidado =
        sum(credit, "(P.BALCO = '622130300' OR P.BALCO = '622130400')" + educacao);
    const double pago = sum(credit, "P.BALCO = '622130400'" + educacao);
    EXPECT_GT(empenhado, 50e6);
    EXPECT_GE(empenhado, liquidado);
    EXPECT_GE(liquidado, pago);
    EXPECT_GT(pago, 0);
    // bank, resource control, FUNDEF and ten-day transfer accounts
    EXPECT_GT(sum("SUM(P.DEBIT)", "P.BALCO = '111110200' AND P.IE > 3 AND P.IE < 33"), 0);
    EXPECT_GT(sum("SUM(P.CREDI)", "P.BALCO = '821110100' AND P.IE >= 2 AND P.IE < 33"), 0);
    EXPECT_GT(sum("SUM(P.DEBIT)-SUM(P.CREDI)",
                  "P.BALCO LIKE '89211%' AND P.IE <= 3 AND "
                  "P.DATAE <= '2023-01-31'"),
              0);
    EXPECT_GT(sum(credit, "P.BALCO LIKE '8991102%'"), 0);
    // entries the statements must leave out, and names for every tax code
    EXPECT_GT(amount(c, "SELECT COUNT(*) FROM CONDIA_TCE WHERE IE > 32"), 0);
    EXPECT_GT(
        amount(c, "SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA IS NULL AND CONTA_XML IS NOT NULL"),
        0);
    EXPECT_EQ(amount(c,
                     "SELECT COUNT(*) FROM CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = "
                     "(P.CODRE||'0000') "
                     "WHERE P.BALCO LIKE '6212%' AND P.CODRE LIKE '111%' AND R.NOMRE IS NULL"),
              0);
    EXPECT_EQ(amount(c, "SELECT EXTRACT(MONTH FROM MAX(DATAE)) FROM CONDIA_TCE"), 12);
}

// The demo on the schema of only the columns the module names holds the same ledger, and the
// intermediate database of the full schema is gone.
TEST(Demo, PartsOnlySchemaHoldsTheSameLedger) {
    fixtures::TempFolder a, b;
    const Summary completa =
        generate({.dir = a.path(), .ano = 2024, .lancamentos = 2000, .semente = 3});
    const Summary partes = generate({.dir = b.path(),
                                     .ano = 2024,
                                     .lancamentos = 2000,
                                     .semente = 3,
                                     .esquema = schema::Variant::PartsOnly});
    EXPECT_EQ(partes.lancamentos, completa.lancamentos);
    db::Connection c = open(completa);
    db::Connection p = open(partes);
    EXPECT_EQ(fingerprint(p), fingerprint(c));
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(partes.databasePath.parent_path()))
        arquivos.push_back(e.path().filename());
    EXPECT_EQ(arquivos, std::vector<fs::path>{"NUVA2024.FDB"});
    EXPECT_THROW(
        generate(
            {.dir = b.path() / "x", .logTriggers = true, .esquema = schema::Variant::PartsOnly}),
        std::invalid_argument);
}

TEST(Demo, RefusesBadOptionsAndNeverOverwrites) {
    const fixtures::TempFolder folder("edumetra-demo-");
    EXPECT_THROW(generate({.dir = folder.path(), .ano = 1999}), std::invalid_argument);
    EXPECT_THROW(generate({.dir = folder.path(), .lancamentos = 0}), std::invalid_argument);
    EXPECT_THROW(generate({.dir = {}}), std::invalid_argument);

    generate({.dir = folder.path(), .lancamentos = 500});
    const auto before = fs::file_size(folder.path() / "ARQ2024" / "NUVA2024.FDB");
    EXPECT_THROW(generate({.dir = folder.path(), .lancamentos = 500}), std::invalid_argument);
    EXPECT_EQ(fs::file_size(folder.path() / "ARQ2024" / "NUVA2024.FDB"), before);
}

// Every entry of a folder, by name.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Demo, IsBuiltAsideAndMovedIntoPlaceOnlyWhenComplete) {
    const fixtures::TempFolder parent("edumetra-demo-");
    const fs::path dir = parent.path() / "municipio";
    fs::path building;
    const auto fails = [&](const fs::path& ini, const fs::path& db) {
        building = ini.parent_path();
        EXPECT_TRUE(fs::exists(db));
        EXPECT_FALSE(fs::exists(dir));
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(generate({.dir = dir, .lancamentos = 500, .completa = fails}), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_FALSE(fs::exists(building));
    EXPECT_TRUE(entries(parent.path()).empty());

    // The same folder again, then a folder that already holds other files.
    const Summary s = generate({.dir = dir, .lancamentos = 500});
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"ARQ2024", "NUVA.INI"}));
    EXPECT_EQ(s.databasePath, dir / "ARQ2024" / "NUVA2024.FDB");
    const std::string ini = fixtures::readFile(s.iniPath);
    EXPECT_NE(ini.find("Caminho_Base_Dados=" + dir.string() + "/\r\n"), std::string::npos) << ini;
    fixtures::writeFile(parent.path() / "outra" / "LEIA.TXT", "x");
    generate({.dir = parent.path() / "outra", .ano = 2023, .lancamentos = 500});
    EXPECT_EQ(entries(parent.path() / "outra"),
              (std::vector<std::string>{"ARQ2023", "LEIA.TXT", "NUVA.INI"}));
    EXPECT_EQ(entries(parent.path()), (std::vector<std::string>{"municipio", "outra"}));
}

TEST(Demo, ConfigurationIsReadableByItsOwnerOnlyAndTheLedgerHasALimit) {
    const fixtures::TempFolder folder("edumetra-demo-");
    const Summary s = generate({.dir = folder.path(), .lancamentos = 500});
    EXPECT_EQ(fs::status(s.iniPath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    try {
        generate({.dir = folder.path() / "grande", .lancamentos = kMaximoLancamentos + 1});
        FAIL() << "no limit";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("no máximo 20000000"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(folder.path() / "grande"));
}

}  // namespace
}  // namespace edumetra::demo

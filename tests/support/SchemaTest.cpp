// The suite's schema: objects, key triggers, session context and log procedure,
// logging triggers, character set, and the fixture helpers over it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "db/Schema.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::fixtures {
namespace {

std::set<std::string> names(db::Transaction& t, const std::string& sql) {
    std::set<std::string> out;
    db::Statement s(t, sql);
    s.execute();
    while (s.next()) {
        std::string name = s[0].asText();
        name.erase(name.find_last_not_of(' ') + 1);
        out.insert(name);
    }
    return out;
}

db::Value single(db::Transaction& t, const std::string& sql,
                 const std::vector<db::Value>& params = {}) {
    db::Statement s(t, sql);
    for (std::size_t i = 0; i < params.size(); ++i) s.bind(i, params[i]);
    s.execute();
    if (!s.next()) return {};
    return s[0];
}

TEST(Schema, DefinesEveryObjectTheModuleUses) {
    TempDatabase database;
    db::Transaction t = database.connection().begin();

    const auto tables =
        names(t, "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0");
    for (const char* table :
         {"CONDIA_TCE", "RECTAB", "CADCLI", "TABEMPRESA", "LOGO", "DESCON", "SENHA", "VERSAO",
          "CONFIG_NUVA", "XMLFORFILES", "TAB_TRANSP_WEB", "LOG_DB", "FONGRUPO", "VINCODIGO",
          "TABCATEC", "TABSUBFUNCAO", "DESDIS", "DESPES"})
        EXPECT_TRUE(tables.count(table)) << table;

    const auto procedures = names(t, "SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES");
    EXPECT_TRUE(procedures.count("SET_CONTEXTO"));
    EXPECT_TRUE(procedures.count("ADDLOG"));
    EXPECT_TRUE(
        names(t, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS").count("GEN_TAB_TRANSP_WEB_ID"));
    EXPECT_FALSE(names(t, "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS").count("TLOG_CADCLI"));

    // the columns the entity registry would otherwise add
    const auto cadcli = names(
        t, "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CADCLI'");
    for (const char* column :
         {"EST", "MEXER", "CGC", "CLNT1", "CONTROLE_RESERVA", "CID", "SEMXML", "CICLO_PPA", "PCASP",
          "CIDADE_IBGE", "CARREGA_XML", "EMPRESA", "ENDERE", "ORDCRE", "TRANSP_WEB"})
        EXPECT_TRUE(cadcli.count(column)) << column;
    EXPECT_TRUE(
        names(
            t,
            "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TABEMPRESA'")
            .count("TIPO"));
    EXPECT_EQ(single(t, "SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE").asText().substr(0, 7),
              "WIN1252");
}

// The schema of only the columns the module names is a part of the full one (the demo is copied
// from one into the other), without this project's own keys, history and key triggers; its
// publication numbers and log still come from the database.
TEST(Schema, PartsOnlyIsAPartOfTheFullSchema) {
    TempDatabase completa;
    TempDatabase partes({.variant = schema::Variant::PartsOnly});
    const std::string colunas =
        "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) || ':' || "
        "F.RDB$FIELD_TYPE "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE "
        "R.RDB$SYSTEM_FLAG = 0";
    db::Transaction tc = completa.connection().begin();
    db::Transaction tp = partes.connection().begin();
    const auto todas = names(tc, colunas);
    const auto nomeadas = names(tp, colunas);
    for (const auto& c : nomeadas) EXPECT_TRUE(todas.count(c)) << c;
    EXPECT_EQ(names(tp, "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"),
              names(tc, "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
    for (const char* c :
         {"CONDIA_TCE.PK_CONDIA_TCE:8", "CONDIA_TCE.HISTORICO:37", "CADCLI.PK_CADCLI:8"})
        EXPECT_FALSE(nomeadas.count(c)) << c;
    EXPECT_EQ(
        names(tp,
              "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
        (std::set<std::string>{"LOG_DB_BI", "TAB_TRANSP_WEB_BI"}));
    EXPECT_EQ(names(tp,
                    "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                    "AND RDB$INDEX_NAME NOT STARTING WITH 'RDB$'"),
              (std::set<std::string>{"PK_LOG_DB", "PK_TAB_TRANSP_WEB_CODIGO"}));

    db::execute(tp, "INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO) VALUES (0, '2024')");
    EXPECT_EQ(single(tp, "SELECT MAX(CODIGO) FROM TAB_TRANSP_WEB").asInt(), 1);
    db::execute(tp, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'MSG', NULL, -1)",
                {"Relatório publicado"});
    EXPECT_EQ(single(tp, "SELECT LOG FROM LOG_DB").toString(), "Relatório publicado");
    tp.commit();
    tc.commit();

    db::ConnectParams params;
    params.database = (partes.folder() / "outra.fdb").string();
    EXPECT_THROW(schema::createDatabase(params, schema::Variant::PartsOnly, true),
                 std::invalid_argument);
}

TEST(Schema, KeyTriggersReplaceTemporaryKeys) {
    TempDatabase database;
    db::Transaction t = database.connection().begin();
    db::execute(t, "INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO) VALUES (0, '2024')");
    db::execute(t, "INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO) VALUES (0, '2024')");
    EXPECT_EQ(single(t, "SELECT MAX(CODIGO) FROM TAB_TRANSP_WEB").asInt(), 2);
    EXPECT_EQ(single(t, "SELECT GEN_ID(GEN_TAB_TRANSP_WEB_ID, 0) FROM RDB$DATABASE").asInt(), 2);

    db::execute(t, "INSERT INTO CADCLI (PK_CADCLI, CLNT1) VALUES (-12345, 'X')");
    EXPECT_GT(single(t, "SELECT PK_CADCLI FROM CADCLI").asInt(), 0);
    insertLancamento(t, {.balco = "621200000", .credi = "1.00"});
    insertLancamento(t, {.balco = "621200000", .credi = "2.00"});
    EXPECT_EQ(single(t, "SELECT COUNT(DISTINCT PK_CONDIA_TCE) FROM CONDIA_TCE").asInt(), 2);
}

TEST(Schema, AddlogWritesTheSessionUserUnlessTheLogIsOff) {
    TempDatabase database;
    db::Connection& c = database.connection();
    c.executeScript(
        "EXECUTE PROCEDURE SET_CONTEXTO('SESSION_USER', 'MARIA DA SILVA');\n"
        "EXECUTE PROCEDURE SET_CONTEXTO('SESSION_PROCESSO_NOME', 'edumetra');");
    {
        db::Transaction t = c.begin();
        db::execute(t, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'MSG', NULL, -1)",
                    {"Relatório publicado"});
        db::execute(t, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'EXECUTOU', 'tab_transp_web', 3)",
                    {"segundo"});
        db::execute(t, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'MSG', NULL, -1)", {"   "});
        t.commit();
    }
    c.executeScript("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N');");
    db::Transaction t = c.begin();
    db::execute(t, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, 'MSG', NULL, -1)", {"não gravado"});

    db::Statement s(
        t, "SELECT USUARIO, ACAO, TABELA, DB, NOMEARQ, LOG FROM LOG_DB ORDER BY PK_LOG_DB");
    s.execute();
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s["USUARIO"].asText(), "MARIA DA SILVA");
    EXPECT_EQ(s["ACAO"].asText(), "MSG");
    EXPECT_TRUE(s["TABELA"].isNull());
    EXPECT_TRUE(s["DB"].isNull());
    EXPECT_EQ(s["NOMEARQ"].asText(), "edumetra");
    EXPECT_EQ(s["LOG"].toString(), "Relatório publicado");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s["TABELA"].asText(), "TAB_TRANSP_WEB");
    EXPECT_EQ(s["DB"].asInt(), 3);
    EXPECT_FALSE(s.next());
}

TEST(Schema, LogTriggersRecordChangesOfTheRegistrationRow) {
    TempDatabase database({.logTriggers = true});
    db::Connection& c = database.connection();
    c.executeScript("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_USER', 'JOSÉ');");
    {
        db::Transaction t = c.begin();
        EXPECT_EQ(
            single(t, "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TLOG_CADCLI'")
                .asInt(),
            1);
        insertCadcli(t, {.clnt1 = "PREFEITURA"});
        db::execute(t, "UPDATE CADCLI SET CLNT1 = 'CÂMARA', MEXER = NULL");
        t.commit();
    }
    c.executeScript(
        "EXECUTE PROCEDURE SET_CONTEXTO('SESSION_EXCEPT_TABLES', 'XMLFORFILES;cadcli');");
    db::Transaction t = c.begin();
    db::execute(t, "DELETE FROM CADCLI");

    db::Statement s(
        t,
        "SELECT ACAO, USUARIO, ORIGEM, LOG FROM LOG_DB WHERE TABELA = 'CADCLI' ORDER BY PK_LOG_DB");
    s.execute();
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s["ACAO"].asText(), "INCLUIU");
    EXPECT_EQ(s["USUARIO"].asText(), "JOSÉ");
    EXPECT_EQ(s["ORIGEM"].asText(), "TRIGGER");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s["ACAO"].asText(), "ALTEROU");
    const std::string log = s["LOG"].toString();
    EXPECT_NE(log.find("CLNT1 -> Old=PREFEITURA -> New=CÂMARA"), std::string::npos) << log;
    EXPECT_NE(log.find("MEXER -> Old=2024 -> New=Apagou"), std::string::npos) << log;
    EXPECT_FALSE(s.next()) << "an excluded table is not logged";
}

TEST(Schema, TextsKeepWin1252CharactersBothWays) {
    TempDatabase database;
    db::Transaction t = database.connection().begin();
    const std::string nome = "AÇÃO – “educação” € Ñ";
    insertReceita(t, "1112.50.01.00.00", "", nome);
    EXPECT_EQ(single(t, "SELECT NOMRE FROM RECTAB WHERE CODRENUMERO = '111250010000'").asText(),
              nome);
}

TEST(Fixtures, LedgerEntriesFeedAStatementShapedQuery) {
    TempDatabase database;
    db::Transaction t = database.connection().begin();
    insertReceita(t, "1112.01.11.00.00", "", "IPTU");
    const db::Date marco{2024, 3, 31};
    insertLancamento(
        t, {.balco = "621200000", .codre = "11120111", .credi = "1000.50", .datae = {2024, 2, 1}});
    insertLancamento(
        t, {.balco = "621200000", .codre = "11120111", .debit = "0.50", .datae = {2024, 3, 31}});
    insertLancamento(
        t, {.balco = "621200000", .codre = "11120111", .credi = "7.00", .datae = {2024, 4, 1}});
    insertLancamento(t, {.balco = "621200000", .codre = "11120111", .credi = "9.00", .ie = 40});
    insertLancamento(t, {.balco = "621300000", .codre = "11120111", .credi = "5.00"});

    db::Statement s(
        t,
        "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS ACUMULADO "
        "FROM CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') "
        "WHERE P.BALCO LIKE '6212%' AND P.CODRE LIKE '11120111%' AND P.DATAE <= ? AND P.IE <= 32 "
        "GROUP BY P.CODRE, R.NOMRE");
    s.bind(0, marco).execute();
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s["NOMRE"].asText(), "IPTU");
    EXPECT_EQ(s["ACUMULADO"].asDecimal().toString(), "1000.00");
    EXPECT_FALSE(s.next());
}

TEST(Fixtures, MoneyReadsDecimalText) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
    for (const Case& c :
         {Case{"1234.56", 123456}, Case{"-150", -15000}, Case{"0.5", 50}, Case{"7.", 700}})
        EXPECT_EQ(money(c.text), (db::Decimal{c.cents, -2})) << c.text;
    for (const char* bad : {"", "-", "1,50", "1.234", "abc", "1.2.3"})
        EXPECT_THROW(money(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace edumetra::fixtures

// isql-style scripts: terminators, procedures, commits and failures.

#include <gtest/gtest.h>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::db {

using fixtures::TempDatabase;

TEST(Script, RunsDdlProceduresAndData) {
    TempDatabase db({.schema = false});
    // The script ends without a COMMIT after the procedure call, yet its row is read below from a
    // new transaction: executeScript() has to commit what is still open at the end.
    db.connection().executeScript(R"(
        SET SQL DIALECT 3;
        /* schema */
        CREATE TABLE LOG (ID INTEGER, TEXTO VARCHAR(40));
        CREATE GENERATOR GEN_LOG;
        SET TERM ^ ;
        CREATE PROCEDURE ADDLOG (T VARCHAR(40)) AS
        BEGIN
          -- a comment inside; the ';' does not end the statement
          INSERT INTO LOG VALUES (GEN_ID(GEN_LOG, 1), :T);
        END^
        SET TERM ; ^
        COMMIT WORK;
        INSERT INTO LOG VALUES (0, 'Início; com ponto e vírgula');
        COMMIT;
        EXECUTE PROCEDURE ADDLOG('açúcar');
    )");
    Transaction tx = db.connection().begin();
    // The plain insert has id 0 and the procedure's first generator value is 1, so this order puts
    // the plain insert first.
    Statement st(tx, "select id, texto from log order by id");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st["TEXTO"].asText(), "Início; com ponto e vírgula");
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st["ID"].asInt(), 1);
    EXPECT_EQ(st["TEXTO"].asText(), "açúcar");
    EXPECT_FALSE(st.next());
}

TEST(Script, FailureNamesStatementAndKeepsEarlierWork) {
    TempDatabase db({.schema = false});
    try {
        // The third statement fails, so the fourth must not run.
        db.connection().executeScript(
            "create table a (id integer);\n"
            "insert into a values (1);\n"
            "insert into tabela_errada\n  values (2);\n"
            "insert into a values (3);");
        FAIL() << "script succeeded";
    } catch (const Error& e) {
        const std::string message = e.what();
        // Only the first line of the failing statement is looked for, as its text continues on a
        // second one.
        EXPECT_NE(message.find("insert into tabela_errada"), std::string::npos) << message;
        EXPECT_NE(message.find("Table unknown"), std::string::npos) << message;
        EXPECT_EQ(e.sqlCode(), -204);
    }
    Transaction tx = db.connection().begin();
    Statement st(tx, "select count(*) from a");
    st.execute();
    ASSERT_TRUE(st.next());
    // One row means that the insert before the failure was kept and the one after it never ran; 0
    // or 2 would break either rule.
    EXPECT_EQ(st[0].asInt(), 1);
}

}  // namespace edumetra::db

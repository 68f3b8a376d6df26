// Attaching, transactions and error reporting on an embedded database.

#include <gtest/gtest.h>

#include <atomic>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::db {

using fixtures::TempDatabase;

namespace {

std::int64_t countRows(Transaction& tx, const char* sql) {
    Statement st(tx, sql);
    st.execute();
    EXPECT_TRUE(st.next());
    return st[0].asInt();
}

void createTable(Connection& c, const char* ddl) {
    Transaction tx = c.begin();
    execute(tx, ddl);
    tx.commit();
}

}  // namespace

TEST(Connection, CreatesEmbeddedDatabaseWithWin1252AndDialect3) {
    TempDatabase db({.schema = false});
    EXPECT_EQ(db.connection().engineVersion().substr(0, 2), "3.");
    Transaction tx = db.connection().begin();
    Statement st(tx,
                 "select d.rdb$character_set_name, mon$sql_dialect "
                 "from rdb$database d cross join mon$database");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[0].asText().substr(0, 7), "WIN1252");
    EXPECT_EQ(st[1].asInt(), 3);
}

TEST(Connection, OpenFailsWithMessageForMissingFile) {
    ConnectParams params;
    params.database = "/nonexistent-folder/none.fdb";
    try {
        Connection::open(params);
        FAIL() << "open succeeded";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.fdb"), std::string::npos) << e.what();
        EXPECT_NE(e.gdsCode(), 0);
    }
}

TEST(Transaction, ReadCommittedSeesLaterCommitsSnapshotDoesNot) {
    TempDatabase db({.schema = false});
    createTable(db.connection(), "create table t (id integer)");
    Connection other = Connection::open(db.params());

    Transaction readCommitted = db.connection().begin(Isolation::ReadCommitted);
    Transaction snapshot = db.connection().begin(Isolation::Snapshot);
    EXPECT_EQ(countRows(readCommitted, "select count(*) from t"), 0);
    EXPECT_EQ(countRows(snapshot, "select count(*) from t"), 0);

    Transaction writer = other.begin();
    execute(writer, "insert into t values (1)");
    EXPECT_EQ(countRows(readCommitted, "select count(*) from t"), 0);  // not yet committed
    writer.commit();

    EXPECT_EQ(countRows(readCommitted, "select count(*) from t"), 1);
    EXPECT_EQ(countRows(snapshot, "select count(*) from t"), 0);
    snapshot.commit();
    EXPECT_FALSE(snapshot.isActive());
}

TEST(Transaction, DestructorRollsBackAndRollbackDiscards) {
    TempDatabase db({.schema = false});
    createTable(db.connection(), "create table t (id integer)");
    {
        Transaction tx = db.connection().begin();
        execute(tx, "insert into t values (1)");
    }
    {
        Transaction tx = db.connection().begin();
        execute(tx, "insert into t values (2)");
        tx.rollback();
        EXPECT_FALSE(tx.isActive());
        EXPECT_THROW(tx.commit(), std::logic_error);
    }
    Transaction check = db.connection().begin();
    EXPECT_EQ(countRows(check, "select count(*) from t"), 0);
    EXPECT_EQ(&check.connection(), &db.connection());
}

// Another thread stops a long query at once; the transaction stays usable and an idle
// connection takes the request as a no-op.
TEST(Connection, CancelOperationStopsTheRunningQueryFromAnotherThread) {
    TempDatabase db({.schema = false});
    Connection& c = db.connection();
    c.cancelOperation();
    Transaction tx = c.begin(Isolation::Snapshot);
    std::optional<ErrorKind> kind;
    std::atomic<bool> ended = false;
    std::thread query([&] {
        try {
            // Hundreds of millions of rows: minutes, unless stopped.
            countRows(tx, "select count(*) from rdb$fields a, rdb$fields b, rdb$fields c");
        } catch (const Error& e) {
            kind = e.kind();
        }
        ended = true;
    });
    // A request that comes before the query runs is a no-op, so it is repeated until the
    // query has ended.
    while (!ended) {
        c.cancelOperation();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    query.join();
    EXPECT_EQ(kind, ErrorKind::Cancelled);
    EXPECT_EQ(countRows(tx, "select count(*) from rdb$database"), 1);
}

TEST(Error, CarriesServerMessageAndCodes) {
    TempDatabase db({.schema = false});
    createTable(db.connection(), "create table t (id integer not null primary key)");
    Transaction tx = db.connection().begin();
    try {
        Statement st(tx, "select * from nao_existe");
        FAIL() << "prepare succeeded";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Table unknown"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("NAO_EXISTE"), std::string::npos) << e.what();
        EXPECT_EQ(e.sqlCode(), -204);
        EXPECT_TRUE(e.hasCode(335544569));  // isc_dsql_error
    }
    execute(tx, "insert into t values (1)");
    try {
        execute(tx, "insert into t values (1)");
        FAIL() << "duplicate accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.hasCode(335544665)) << e.what();  // isc_unique_key_violation
        EXPECT_EQ(e.sqlCode(), -803);
    }
    EXPECT_EQ(countRows(tx, "select count(*) from t"), 1);  // the transaction stays usable
}

}  // namespace edumetra::db

// Attaching to a Firebird server over the network. Needs the variables written by
// scripts/firebird-test-server.sh: EDUMETRA_TEST_SERVER (host/port),
// EDUMETRA_TEST_SERVER_USER and EDUMETRA_TEST_SERVER_PASSWORD.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/db/Error.h"
#include "platform/db/Services.h"
#include "platform/db/Statement.h"
#include "support/TempFolder.h"

namespace edumetra::db {

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own folder and may change params
// without touching the others.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* server = std::getenv("EDUMETRA_TEST_SERVER");
        const char* user = std::getenv("EDUMETRA_TEST_SERVER_USER");
        const char* password = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
        // A variable that is not set, or an empty host, skips the test; GTEST_SKIP in SetUp() also
        // keeps the test body from running.
        if (!server || !user || !password || !*server)
            GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set: start scripts/firebird-test-server.sh";
        host = server;
        params.user = user;
        params.password = password;
        // The host:path form makes the client go through the server, which opens the path itself,
        // so the folder has to exist where the server runs.
        params.database = host + ":" + (folder.path() / "server.fdb").string();
    }

    fixtures::TempFolder folder;
    std::string host;
    ConnectParams params;
};

}  // namespace

TEST_F(ServerTest, CreatesAndReadsDatabaseThroughTheServer) {
    ASSERT_TRUE(isServerPath(params.database));
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::all);  // the server writes here
    Connection created = Connection::create(params);
    created.executeScript(
        "create table t (id integer, nome varchar(30), valor numeric(14,2), obs blob sub_type 1);");
    // Closed before the second attach, so what is read below comes from a new connection and not
    // from state kept by the first.
    created.close();

    Connection c = Connection::open(params);
    const std::string name = "Manutenção – “Ensino” €";
    // Longer than the 65535 bytes one blob segment can hold, so the text has to travel in several.
    // The accented ending shows that the last part arrives and is converted.
    std::string note(70000, 'x');
    note += "ção";
    {
        Transaction tx = c.begin();
        execute(tx, "insert into t values (?, ?, ?, ?)", {1, name, Decimal{-123456789, -2}, note});
        tx.commit();
    }
    Transaction tx = c.begin(Isolation::Snapshot);
    Statement st(tx, "select nome, valor, obs, octet_length(nome) from t where id = :ID");
    st.bind("ID", 1).execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[0].asText(), name);
    EXPECT_EQ(st[1].asDecimal().toString(), "-1234567.89");
    EXPECT_EQ(st[2].asText(), note);
    // The same name takes 33 bytes in UTF-8, so 23 proves the conversion.
    EXPECT_EQ(st[3].asInt(), 23);  // stored as WIN1252, one byte per character
    EXPECT_EQ(c.engineVersion().substr(0, 2), "3.");
}

TEST_F(ServerTest, ServerVersionThroughServices) {
    // Asked of the server's service manager with host and login only; no database is attached.
    const std::string version = serverVersion(host, params.user, params.password);
    EXPECT_TRUE(version.find("Firebird") != std::string::npos ||
                version.find("3.0") != std::string::npos)
        << version;
}

TEST_F(ServerTest, WrongPasswordIsAnErrorWithoutThePassword) {
    params.password = "senha-errada-123";
    try {
        Connection::open(params);
        FAIL() << "attached with a wrong password";
    } catch (const Error& e) {
        // Error texts may end up in logs or on screen, so the password must not be part of them.
        EXPECT_EQ(std::string(e.what()).find("senha-errada-123"), std::string::npos);
        EXPECT_NE(e.gdsCode(), 0);
    }
}

}  // namespace edumetra::db

// Two workstations publishing the same report and quarter at the same moment, through a real
// Firebird server: one row, never two. Skipped when EDUMETRA_TEST_SERVER is not set.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "Instalacao.h"
#include "db/Schema.h"
#include "platform/db/Statement.h"
#include "publish/GravaPublicacao.h"

namespace edumetra::publish {
namespace {

TEST(ConcorrenciaServidor, DuasPublicacoesSimultaneasDeixamUmaLinha) {
    const char* server = std::getenv("EDUMETRA_TEST_SERVER");
    const char* user = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* password = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!server || !user || !password || !*server) GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
    const auto pasta = fixtures::makeTempFolder();
    std::filesystem::permissions(pasta, std::filesystem::perms::all);  // the server writes here
    db::ConnectParams params{.database = std::string(server) + ":" + (pasta / "pub.fdb").string(),
                             .user = user,
                             .password = password};
    {
        db::Connection criada = schema::createDatabase(params);
        auto tr = criada.begin();
        fixtures::insertCadcli(tr, {.empresa = 1});
        tr.commit();
    }
    db::Connection estacaoA = db::Connection::open(params);
    db::Connection estacaoB = db::Connection::open(params);
    core::TCadCli cadcliA(estacaoA), cadcliB(estacaoB);
    const db::Bytes pdfA{'A'}, pdfB{'B', 'B'};

    // A holds its transaction open after writing; B starts meanwhile and must wait for it.
    db::Transaction trA = estacaoA.begin();
    const auto linhaA = publish::gravaLinha(trA, cadcliA, publish::test::pedido(), pdfA);
    EXPECT_EQ(linhaA.tipo, audit::TipoAtualizacao::Incluido);
    auto b = std::async(std::launch::async, [&] {
        return publish::publicaComBloqueio(estacaoB, cadcliB, publish::test::pedido(), pdfB, {});
    });
    EXPECT_EQ(b.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    trA.commit();
    ASSERT_EQ(b.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(b.get().tipo, audit::TipoAtualizacao::Modificado);

    auto tr = estacaoA.begin();
    db::Statement st(tr, "SELECT COUNT(*), MAX(OCTET_LENGTH(PDF)) FROM TAB_TRANSP_WEB");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[0].asInt(), 1);
    EXPECT_EQ(st[1].asInt(), 2);
    st.closeCursor();
    tr.commit();
    estacaoA.close();
    estacaoB.close();
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace edumetra::publish

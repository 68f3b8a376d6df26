// The session context and the trail procedures on a real database.

#include <gtest/gtest.h>

#include "audit/LogDB.Classe.h"

#include <cstdlib>

#include "audit/VersaoServidor.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::audit {
namespace {

DadosPlataforma plataforma() {
    return {"/opt/edumetra/edumetra-cli", "edumetra-cli", "1.0.0.1",
            "estacao (10.0.0.9)",         "TERMINAL",     "maria"};
}

std::vector<db::Value> linha(db::Connection& c, const std::string& sql) {
    db::Transaction tr = c.begin();
    db::Statement st(tr, sql);
    st.execute();
    std::vector<db::Value> valores;
    if (st.next()) valores = st.row();
    st.closeCursor();
    tr.commit();
    return valores;
}

db::Value contexto(db::Connection& c, const std::string& chave) {
    return linha(c, "SELECT RDB$GET_CONTEXT('USER_SESSION', '" + chave + "') FROM RDB$DATABASE")[0];
}

TEST(LogDB, SemConexaoEConstrutorSaoRecusados) {
    EXPECT_THROW(TLogDB::GetInstance(nullptr, plataforma()), std::invalid_argument);
    try {
        TLogDB::create();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Não use o constructor da classe diretamente, recupere a instância ativa com "
                     "TLogDB.GetInstance");
    }
}

TEST(LogDB, ConexaoFechadaRecebeOsOitoValoresAbertaNada) {
    fixtures::TempDatabase banco;
    db::Connection& c = banco.connection();
    TLogDB::GetInstance(&c, plataforma());
    EXPECT_TRUE(contexto(c, "SESSION_WEB").isNull());

    c.close();
    TLogDB::GetInstance(&c, plataforma());
    ASSERT_TRUE(c.isOpen());
    EXPECT_EQ(contexto(c, "SESSION_WEB").toString(), "N");
    EXPECT_EQ(contexto(c, "SESSION_PROCESSO_CAM").toString(), "/opt/edumetra/edumetra-cli");
    EXPECT_EQ(contexto(c, "SESSION_PROCESSO_NOME").toString(), "edumetra-cli");
    EXPECT_EQ(contexto(c, "SESSION_PROCESSO_VRS").toString(), "1.0.0.1");
    EXPECT_EQ(contexto(c, "SESSION_COMPUTADOR").toString(), "estacao (10.0.0.9)");
    EXPECT_EQ(contexto(c, "SESSION_TIPOCNX").toString(), "TERMINAL");
    EXPECT_EQ(contexto(c, "SESSION_USER_SO").toString(), "maria");
    // The services interface's text, not the bare engine version: "LI-V3.0.11.33637 Firebird 3.0".
    const std::string versao = contexto(c, "SESSION_CONECTADO_FB").toString();
    EXPECT_NE(versao.find("-V" + c.engineVersion()), std::string::npos) << versao;
    EXPECT_NE(versao.find(" Firebird "), std::string::npos) << versao;
}

// A server connection asks that server's services manager, on the connection's port and
// with its login.
TEST(LogDB, VersaoDoServidorPelaInterfaceDeServicos) {
    const char* servidor = std::getenv("EDUMETRA_TEST_SERVER");
    const char* usuario = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* senha = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!servidor || !usuario || !senha) GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
    db::ConnectParams params;
    params.database = std::string(servidor) + ":/qualquer/NUVA2024.FDB";
    params.user = usuario;
    params.password = senha;
    const std::string versao = VersaoServidorFB(params);
    EXPECT_EQ(versao.rfind("LI-V3.", 0), 0u) << versao;
    EXPECT_NE(versao.find("Firebird 3"), std::string::npos) << versao;
    params.password = "senha-errada";
    EXPECT_THROW(VersaoServidorFB(params), db::Error);
}

TEST(LogDB, ValoresComAspasChegamIntactosEEncadeiam) {
    fixtures::TempDatabase banco;
    db::Connection& c = banco.connection();
    TLogDB::GetInstance(&c, plataforma())
        ->logNomeUsuarioNUVA("  D'Ávila'); EXECUTE PROCEDURE X('  ")
        .logCpfUsuarioNUVA(" 111.444.777-35 ")
        .addTabelaIgnoraLog("A")
        .addTabelaIgnoraLog(" b ")
        .logDesligado();
    EXPECT_EQ(contexto(c, "SESSION_USER").toString(), "D'Ávila'); EXECUTE PROCEDURE X('");
    EXPECT_EQ(contexto(c, "SESSION_CPF").toString(), "111.444.777-35");
    EXPECT_EQ(contexto(c, "SESSION_EXCEPT_TABLES").toString(), "A;b");
    EXPECT_EQ(contexto(c, "SESSION_LOG").toString(), "N");
}

TEST(LogDB, TextoDoTrail) {
    fixtures::TempDatabase banco;
    db::Connection& c = banco.connection();
    auto log = TLogDB::GetInstance(&c, plataforma());
    log->addTextoLog("   ", 3)
        .addTextoLog("mensagem ' livre", TAcaoLogDB::SAIU, "cadcli", -1)
        .addTextoLog("sem tabela", TAcaoLogDB::ERRO, "  ", 4);
    EXPECT_EQ(linha(c, "SELECT COUNT(*) FROM LOG_DB")[0].asInt(), 2);
    const auto primeira = linha(c, "SELECT ACAO, TABELA, DB, LOG FROM LOG_DB WHERE ACAO = 'SAIU'");
    EXPECT_EQ(primeira[1].toString(), "CADCLI");
    EXPECT_TRUE(primeira[2].isNull());
    EXPECT_EQ(primeira[3].toString(), "mensagem ' livre");
    const auto segunda = linha(c, "SELECT TABELA, DB FROM LOG_DB WHERE ACAO = 'ERRO'");
    EXPECT_TRUE(segunda[0].isNull());
    EXPECT_EQ(segunda[1].asInt(), 4);
    EXPECT_EQ(nomeAcao(TAcaoLogDB::TABDEF), "TABDEF");
}

TEST(LogDB, ListasDeParametrosDeTamanhosDiferentes) {
    fixtures::TempDatabase banco;
    try {
        executaComParametros(banco.connection(), "SELECT 1 FROM RDB$DATABASE", {"A"}, {});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Quantidade de parametros e valores diferente.");
    }
}

}  // namespace
}  // namespace edumetra::audit

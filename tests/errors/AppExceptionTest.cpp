// The application-wide handler: errors leaving event handlers become boxes and the event
// loop goes on; a lost server connection is reopened (through a relay of our own, cut and
// restored, never by touching the shared server) and no password ever shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>

#include "errors/uAppException.h"
#include "platform/db/Statement.h"
#include "support/InteracaoGravada.h"
#include "support/RelayTcp.h"
#include "support/TempDatabase.h"
#include "ui/InstalacaoUi.h"

namespace edumetra::errors {
namespace {

// An object whose event handler runs the given action: a click, as far as the event loop
// is concerned.
class Alvo : public QObject {
public:
    std::function<void()> acao;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        acao();
        return true;
    }
};

void clica(const std::function<void()>& acao) {
    Alvo alvo;
    alvo.acao = acao;
    QCoreApplication::postEvent(&alvo, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
}

bool comeca(const std::string& s, const std::string& inicio) { return s.rfind(inicio, 0) == 0; }

TEST(AppException, ErrorsLeavingEventHandlersBecomeBoxesAndTheLoopGoesOn) {
    fixtures::InteracaoGravada usuario;
    clica([] { (void)std::stoi("doze"); });
    clica([] { throw std::runtime_error("algo falhou"); });
    bool seguiu = false;
    clica([&] { seguiu = true; });
    ASSERT_EQ(usuario.caixas.size(), 2u);
    EXPECT_TRUE(comeca(usuario.caixas[0], "Atenção|Data ou Número Inválido.\n Verifique"))
        << usuario.caixas[0];
    EXPECT_EQ(usuario.caixas[1], "Atenção|O seguinte erro ocorreu...\nErro:algo falhou");
    EXPECT_TRUE(seguiu);
}

class ConexaoPerdida : public ::testing::Test {
protected:
    void SetUp() override {
        const char* servidor = std::getenv("EDUMETRA_TEST_SERVER");
        const char* usuarioBanco = std::getenv("EDUMETRA_TEST_SERVER_USER");
        const char* senhaBanco = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
        if (!servidor || !*servidor || !usuarioBanco || !senhaBanco)
            GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
        senha = senhaBanco;
        const auto [host, porta] = fixtures::hostPorta(servidor);
        pasta = fixtures::makeTempFolder();
        std::filesystem::permissions(pasta, std::filesystem::perms::all);  // the server writes here
        db::ConnectParams direto{std::string(servidor) + ":" + (pasta / "remoto.fdb").string(),
                                 usuarioBanco,
                                 senhaBanco,
                                 {}};
        db::Connection::create(direto).close();
        relay = std::make_unique<fixtures::RelayTcp>(host, porta);
        db::ConnectParams viaRelay = direto;
        viaRelay.database =
            "127.0.0.1/" + std::to_string(relay->porta()) + ":" + (pasta / "remoto.fdb").string();
        programa = std::make_unique<ui::test::ProgramaUi>();
        programa->dm.Conexao() = db::Connection::open(viaRelay);
        usuario = std::make_unique<fixtures::InteracaoGravada>();
        testing::internal::CaptureStderr();
        capturando = true;
    }

    void TearDown() override {
        if (capturando) {
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(log.find(senha), std::string::npos) << "the password reached the log";
            for (const auto& caixa : usuario->caixas)
                EXPECT_EQ(caixa.find(senha), std::string::npos)
                    << "the password reached a box: " << caixa;
        }
        usuario.reset();
        programa.reset();
        relay.reset();
        std::error_code e;
        if (!pasta.empty()) std::filesystem::remove_all(pasta, e);
    }

    // What a click on a statement does with the main connection.
    void consulta() {
        auto tr = programa->dm.Conexao().begin();
        db::Statement st(tr, "select 1 from rdb$database");
        st.execute();
        ASSERT_TRUE(st.next());
        tr.commit();
    }

    bool capturando = false;
    std::string senha;
    std::filesystem::path pasta;
    std::unique_ptr<fixtures::RelayTcp> relay;
    std::unique_ptr<ui::test::ProgramaUi> programa;
    std::unique_ptr<fixtures::InteracaoGravada> usuario;
};

TEST_F(ConexaoPerdida, ServerBackWhileTheBoxIsUpTheNextClickWorks) {
    clica([&] { consulta(); });
    ASSERT_TRUE(usuario->caixas.empty());

    relay->corta();                                   // the server goes away
    usuario->aoMostrar = [&] { relay->restaura(); };  // and is back before the user answers
    clica([&] { consulta(); });
    ASSERT_EQ(usuario->caixas.size(), 1u);  // the data-access layer's failure: no parameter list
    EXPECT_TRUE(comeca(usuario->caixas[0], "Atenção|FALHA DE CONEXÃO. TENTE NOVAMENTE!!"))
        << usuario->caixas[0];

    usuario->aoMostrar = nullptr;
    clica([&] { consulta(); });
    EXPECT_EQ(usuario->caixas.size(), 1u) << usuario->caixas.back();
    EXPECT_TRUE(programa->dm.Conexao().isOpen());
}

TEST_F(ConexaoPerdida, ServerStillAwayGivesUpAfterAFewAttemptsAndTheNextErrorReconnects) {
    relay->corta();
    clica([&] { consulta(); });
    // The failure, then one box per failed reopening: a bounded number, no endless loop.
    ASSERT_EQ(usuario->caixas.size(), 1u + errors::TfrmAppException::kTentativasReconexao);
    for (const auto& caixa : usuario->caixas)
        EXPECT_TRUE(comeca(caixa, "Atenção|FALHA DE CONEXÃO. TENTE NOVAMENTE!!")) << caixa;

    relay->restaura();  // the server is back
    usuario->caixas.clear();
    clica([&] { consulta(); });  // the old attachment fails once more, and is replaced
    EXPECT_EQ(usuario->caixas.size(), 1u);
    usuario->caixas.clear();
    clica([&] { consulta(); });
    EXPECT_TRUE(usuario->caixas.empty()) << usuario->caixas.front();
}

TEST_F(ConexaoPerdida, TheParameterListHidesThePassword) {
    clica([] { throw std::runtime_error("Unable to complete network request to host \"srv\"."); });
    ASSERT_EQ(usuario->caixas.size(), 2u);
    EXPECT_TRUE(comeca(usuario->caixas[0],
                       "Atenção|FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete"));
    const std::string& lista = usuario->caixas[1];
    EXPECT_NE(lista.find("\nPassword=*****\n"), std::string::npos) << lista;
    EXPECT_NE(lista.find("\nUser_Name=" + programa->dm.Conexao().params().user + "\n"),
              std::string::npos);
    EXPECT_NE(lista.find("Database=127.0.0.1/"), std::string::npos);
    clica([&] { consulta(); });  // reopened, and working
    EXPECT_EQ(usuario->caixas.size(), 2u);
}

}  // namespace
}  // namespace edumetra::errors

// The installation check against a real Firebird server: a workstation whose database user
// has no rights on the suite's tables is told which ones, and one with the owner's rights
// passes. Skipped when EDUMETRA_TEST_SERVER is not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "db/Schema.h"
#include "diagnostics/Diagnostico.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace edumetra::diagnostics {
namespace {

namespace fs = std::filesystem;

struct Servidor {
    std::string endereco, usuario, senha;
};

// The address must be set and not empty, while the user and password only have to exist. The null
// checks come before `*endereco` and before the strings are built, because getenv returns null for
// an unset variable.
std::optional<Servidor> servidorDeTeste() {
    const char* endereco = std::getenv("EDUMETRA_TEST_SERVER");
    const char* usuario = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* senha = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!endereco || !usuario || !senha || !*endereco) return std::nullopt;
    return Servidor{endereco, usuario, senha};
}

std::string aleatorio(std::size_t tamanho) {
    // Only capitals and digits, without I, O, 0 and 1. With no quote or space in it, the text can
    // be joined into SQL as it is.
    static const char letras[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device semente;
    std::mt19937 gerador(semente());
    // sizeof also counts the closing null: 32 characters give 33, and since both bounds are
    // inclusive the highest index must be 31, hence the 2.
    std::uniform_int_distribution<std::size_t> escolha(0, sizeof letras - 2);
    std::string texto;
    for (std::size_t i = 0; i < tamanho; ++i) texto += letras[escolha(gerador)];
    return texto;
}

// A user of the server with no right on any table, dropped at the end.
struct UsuarioSemDireitos {
    // The name and password are member initialisers, so they exist before this body runs. Firebird
    // applies user management at commit, so without the commit the new user could not log in.
    UsuarioSemDireitos(db::Connection& dono) : conexao(dono) {
        auto tr = conexao.begin();
        db::Statement(tr, "CREATE USER " + nome + " PASSWORD '" + senha + "' USING PLUGIN Srp")
            .execute();
        tr.commit();
    }
    ~UsuarioSemDireitos() {
        try {
            auto tr = conexao.begin();
            db::Statement(tr, "DROP USER " + nome + " USING PLUGIN Srp").execute();
            tr.commit();
        } catch (const std::exception&) {
        }
    }
    db::Connection& conexao;
    // The random ending lets tests that share the server use different names. Firebird folds an
    // unquoted name to upper case, and this one is already so, which keeps it equal to the name
    // used at login.
    std::string nome = "EDUDIAG" + aleatorio(6);
    std::string senha = aleatorio(12);
};

TEST(DiagnosticoServidor, UsuarioSemDireitosSabeQuaisTabelasFaltam) {
    const auto servidor = servidorDeTeste();
    if (!servidor) GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
    const fixtures::TempFolder pasta;
    fs::create_directories(pasta.path() / "ARQ2024");
    fs::permissions(pasta.path(), fs::perms::all);  // the server writes here
    fs::permissions(pasta.path() / "ARQ2024", fs::perms::all);
    // This local path is also sent to the server as the database path, so the server has to see
    // the same file system as the test.
    const auto arquivo = (pasta.path() / "ARQ2024" / "NUVA2024.FDB").string();
    db::Connection dono = schema::createDatabase({.database = servidor->endereco + ":" + arquivo,
                                                  .user = servidor->usuario,
                                                  .password = servidor->senha});
    {
        // Committed because the check logs in as another user, in a transaction that would not see
        // an uncommitted row.
        auto tr = dono.begin();
        fixtures::insertCadcli(tr, {});
        tr.commit();
    }
    UsuarioSemDireitos semDireitos(dono);
    fixtures::writeFile(pasta.path() / "NUVA.INI",
                        "[NUVA]\nAno=2024\nServidor=" + servidor->endereco +
                            "\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + pasta.text() + "\n");
    Entrada entrada;
    entrada.ambiente = {};
    entrada.ambiente.pastaPrograma = pasta.text();
    entrada.ambiente.pastaIniDefinida = pasta.text();
    // Empty lists keep the machine's own fonts and printers out of the result. They cost only
    // warnings, so they do not upset the last expectation, that nothing blocks printing.
    entrada.familiasInstaladas = [] { return std::vector<std::string>{}; };
    entrada.impressoras = [] { return std::vector<std::string>{}; };

    // Gives the first line with that subject, or null. The pointer goes into `d.itens`, so the
    // report must outlive it.
    auto linha = [](const Diagnostico& d, const std::string& assunto) -> const Item* {
        for (const auto& i : d.itens)
            if (i.assunto == assunto) return &i;
        return nullptr;
    };

    entrada.ambiente.iscUser = semDireitos.nome;
    entrada.ambiente.iscPassword = semDireitos.senha;
    // The new user can reach the server and open the database, so those two lines are Ok and the
    // only failure looked for is that of the rights.
    const auto sem = VerificaInstalacao(entrada);
    ASSERT_NE(linha(sem, "Servidor"), nullptr) << sem.texto();
    EXPECT_EQ(linha(sem, "Servidor")->gravidade, Gravidade::Ok) << sem.texto();
    ASSERT_NE(linha(sem, "Base de dados"), nullptr) << sem.texto();
    EXPECT_EQ(linha(sem, "Base de dados")->gravidade, Gravidade::Ok) << sem.texto();
    const Item* direitos = linha(sem, "Direitos");
    ASSERT_NE(direitos, nullptr) << sem.texto();
    EXPECT_EQ(direitos->gravidade, Gravidade::Impede) << sem.texto();
    // The text has to name a table that cannot be read and the GRANT that cures it, not just say
    // that access was denied.
    EXPECT_NE(direitos->texto.find("ler CONDIA_TCE"), std::string::npos) << direitos->texto;
    EXPECT_NE(direitos->texto.find("GRANT"), std::string::npos) << direitos->texto;
    EXPECT_EQ(sem.texto().find(semDireitos.senha), std::string::npos)
        << "the password is never shown";
    EXPECT_TRUE(sem.impedeImpressao());

    // Only the login changes between the two runs. The same INI, database and folders now pass, so
    // the earlier block came from the rights alone.
    entrada.ambiente.iscUser = servidor->usuario;
    entrada.ambiente.iscPassword = servidor->senha;
    const auto com = VerificaInstalacao(entrada);
    ASSERT_NE(linha(com, "Direitos"), nullptr) << com.texto();
    EXPECT_EQ(linha(com, "Direitos")->gravidade, Gravidade::Ok) << com.texto();
    EXPECT_FALSE(com.impedeImpressao()) << com.texto();
    dono.close();
}

}  // namespace
}  // namespace edumetra::diagnostics

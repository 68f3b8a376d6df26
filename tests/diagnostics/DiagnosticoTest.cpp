/*
 * Runs the installation check on a sound installation built in a temporary folder, then on the
 * same installation with one thing broken at a time. Each broken case changes the INI, the
 * database or the check's input before the check runs, and states which line must report it, how
 * gravely and with what words. Another test compares the columns the check demands with the real
 * schema, so that the list and the database cannot drift apart. The last test runs the command
 * line program and ties its exit status to the gravity of what was found.
 */
#include "diagnostics/Diagnostico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/BaseDados.h"
#include "diagnostics/ColunasExigidas.h"
#include "platform/db/Statement.h"
#include "publish/CifraSenha.h"
#include "publish/Usuarios.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/TempDatabase.h"

namespace edumetra::diagnostics {
namespace {

namespace fs = std::filesystem;
using fixtures::readFile;
using fixtures::writeFile;

// Used both to write the SENHA rows and as ChaveCifra in the INI. The two must agree, or the check
// could not read the users.
constexpr const char* kChave = "K7#q";
// The S at the end is what sets ANA, who may publish, apart from RUI, whose flags are all N.
constexpr const char* kPermissaoPublicar = "NNNNNNNNNNNNNNNNNNNS";

// A sound installation: NUVA.INI with a cipher key, the year's database with its entity, a
// user who may publish and one who may not, stored signatures; the host gave user 1.
struct Instalacao {
    // Builds the database first, then the INI that points to its folder, then the input of the
    // check. A broken case starts from this finished state and undoes one part of it.
    Instalacao() {
        {
            // The block ends this transaction before the users are written and the connection is
            // closed.
            auto tr = banco.connection().begin();
            fixtures::insertCadcli(tr, {.outras = {{"TRANSP_WEB", db::Value("S")}}});
            const std::string xml = "<DATAPACKET/>";
            fixtures::insertRow(tr, "XMLFORFILES",
                                {{"NOMEARQUIVO", db::Value(core::kArquivoAssinaturas)},
                                 {"ARQUIVO", db::Value(db::Bytes(xml.begin(), xml.end()))}});
            tr.commit();
        }
        const publish::CifraSenha cifra(kChave);
        publish::GravaUsuario(banco.connection(), cifra, {"1", "ANA", "", kPermissaoPublicar});
        publish::GravaUsuario(banco.connection(), cifra, {"2", "RUI", "", "NNNNNNNNNNNNNNNNNNNN"});
        // The check opens the database from what the INI says, so the fixture gives up its own
        // connection first.
        banco.close();
        escreveIni("");
        entrada.ambiente.pastaPrograma = pasta().string() + "/";
        entrada.ambiente.pastaIniDefinida = entrada.ambiente.pastaPrograma;
        // The code of ANA, written above. Cases about the user replace it with "2" (RUI), with
        // "77", which has no row, or with an empty session.
        entrada.sessao.codigoPermissao = "1";
        // Fonts and printers come from functions, so the result does not depend on the machine
        // that runs the tests, and a case can swap in an empty list.
        entrada.familiasInstaladas = [] {
            return std::vector<std::string>{"Liberation Serif", "Liberation Mono",
                                            "Liberation Sans", "DejaVu Sans"};
        };
        entrada.impressoras = [] { return std::vector<std::string>{"Contabilidade"}; };
    }

    const fs::path& pasta() const { return banco.folder(); }
    fs::path ini() const { return pasta() / "NUVA.INI"; }

    // NUVA.INI of the demo layout with the key, plus `extra` lines in [NUVA].
    void escreveIni(const std::string& nuva,
                    const std::string& edumetra = std::string("ChaveCifra=") + kChave) {
        // Rewrites the whole file. The extra lines go before the [EDUMETRA] heading so that they
        // belong to [NUVA], and an empty second argument leaves the cipher key out.
        writeFile(ini(), "[NUVA]\nAno=2024\nCaminho_Base_Dados=" + pasta().string() + "/\n" + nuva +
                             "\n[EDUMETRA]\nQUADRO2=O\n" + edumetra + "\n");
    }

    // Runs one statement on the finished installation. The constructor has closed the connection,
    // so this relies on `connection()` opening it again. The commit makes the change visible to
    // the check, and the close leaves the database as the constructor did.
    void sql(const std::string& texto) {
        auto tr = banco.connection().begin();
        db::Statement(tr, texto).execute();
        tr.commit();
        banco.close();
    }

    fixtures::TempDatabase banco{{.ano = 2024}};
    Entrada entrada;
};

// Returns the first line with that subject, or null when the check wrote none. The pointer is
// valid only while the report lives.
const Item* item(const Diagnostico& d, const std::string& assunto) {
    for (const auto& i : d.itens)
        if (i.assunto == assunto) return &i;
    return nullptr;
}

TEST(Diagnostico, UmaInstalacaoCompletaSoTemLinhasOk) {
    Instalacao instalacao;
    const auto d = VerificaInstalacao(instalacao.entrada);
    // The loop alone would also pass on an empty report, so the list of subjects after it proves
    // that each of these checks really wrote its line.
    for (const auto& i : d.itens)
        EXPECT_EQ(i.gravidade, Gravidade::Ok) << i.assunto << ": " << i.texto;
    for (const char* assunto : {"NUVA.INI", "Exercício", "Base de dados", "Firebird", "Tabelas",
                                "Direitos", "Tabela de somas", "Entidade", "Assinaturas",
                                "Chave de cifra", "Usuários", "Usuário", "Fontes", "Impressora"})
        EXPECT_NE(item(d, assunto), nullptr) << assunto;
    EXPECT_FALSE(d.impedeImpressao());
    EXPECT_NE(item(d, "Usuário")->texto.find("pode publicar"), std::string::npos);
    EXPECT_NE(d.texto().find("Resultado: nada impede a impressão dos Quadros."), std::string::npos);
}

// Every column the check asks for is one the suite's schema defines, so a sound database of
// that schema never reports a missing one (the test above) and a typo here cannot hide.
TEST(Diagnostico, AsColunasExigidasSaoAsDoEsquema) {
    fixtures::TempDatabase banco;
    auto tr = banco.connection().begin();
    for (const auto& tabela : tabelasExigidas()) {
        for (const char* coluna : tabela.colunas) {
            // Firebird pads the names in its system tables with blanks, hence the TRIM. COUNT
            // returns a row even when nothing matches, so a missing column shows up as 0 and not
            // as a failed `next()`.
            db::Statement st(
                tr,
                "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND "
                "TRIM(RDB$FIELD_NAME) = ?");
            st.bind(0, db::Value(tabela.tabela)).bind(1, db::Value(coluna));
            st.execute();
            ASSERT_TRUE(st.next());
            // EXPECT and not ASSERT, so one run lists every wrong column.
            EXPECT_EQ(st[0].asInt(), 1) << tabela.tabela << "." << coluna;
        }
    }
}

// One way to break a sound installation and the line that must report it. `quebra` runs after the
// fixture is complete and before the check.
struct Quebra {
    const char* nome;
    std::function<void(Instalacao&)> quebra;
    const char* assunto;  // the line that names the problem
    Gravidade gravidade;
    const char* trecho;  // a part of its text
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Quebra. Without it
// a failure would print the bytes of the struct.
void PrintTo(const Quebra& q, std::ostream* os) { *os << q.nome; }

class InstalacaoQuebrada : public ::testing::TestWithParam<Quebra> {};

TEST_P(InstalacaoQuebrada, NomeiaOProblemaEOQueFazer) {
    const auto& caso = GetParam();
    Instalacao instalacao;
    caso.quebra(instalacao);
    const auto d = VerificaInstalacao(instalacao.entrada);
    const Item* linha = item(d, caso.assunto);
    // Stops here when the line is missing, since the next expectations dereference it.
    ASSERT_NE(linha, nullptr) << d.texto();
    EXPECT_EQ(linha->gravidade, caso.gravidade) << d.texto();
    EXPECT_NE(linha->texto.find(caso.trecho), std::string::npos) << linha->texto;
    // A line that reports trouble must also say what to do about it. An Ok line has nothing to
    // advise.
    if (caso.gravidade != Gravidade::Ok) {
        EXPECT_NE(linha->texto.find("O que fazer"), std::string::npos) << linha->texto;
    }
    // Compared as equal, so it works both ways: a problem must block printing, and a warning must
    // not.
    EXPECT_EQ(d.impedeImpressao(), caso.gravidade == Gravidade::Impede) << d.texto();
    // Everything else is still checked and reported: one problem never hides the others.
    EXPECT_NE(item(d, "Fontes"), nullptr);
    EXPECT_NE(item(d, "Impressora"), nullptr);
}

const Quebra kQuebras[] = {
    {"SemNuvaIni", [](Instalacao& i) { fs::remove(i.ini()); }, "NUVA.INI", Gravidade::Impede,
     "não encontrado"},
    {"NuvaIniPorLinkSemDestino",
     [](Instalacao& i) {
         // The file must go first, as a link cannot be created over an existing name. Its target
         // does not exist, and the message has to show that target, not just the link.
         fs::remove(i.ini());
         fs::create_symlink(i.pasta() / "etc" / "NUVA.INI", i.ini());
     },
     "NUVA.INI", Gravidade::Impede, "etc/NUVA.INI"},
    {"AnoAusente",
     [](Instalacao& i) {
         // This INI also lacks the [EDUMETRA] section and so the cipher key, which can add a
         // warning but no second block.
         writeFile(i.ini(), "[NUVA]\nCaminho_Base_Dados=" + i.pasta().string() + "/\n");
     },
     "Exercício", Gravidade::Impede, "Ano"},
    {"AnoDeDoisDigitos",
     [](Instalacao& i) {
         // A two-digit year is refused and not read as 2024.
         writeFile(i.ini(), "[NUVA]\nAno=24\nCaminho_Base_Dados=" + i.pasta().string() + "/\n");
     },
     "Exercício", Gravidade::Impede, "[NUVA] Ano"},
    {"BaseEmOutraPasta",
     [](Instalacao& i) {
         // The subfolder x is never created, so the path leads to no database although the real
         // one is a level above.
         writeFile(i.ini(), "[NUVA]\nAno=2024\nCaminho_Base_Dados=" + i.pasta().string() + "/x/\n");
     },
     "Base de dados", Gravidade::Impede, "não existe"},
    {"ArquivoQueNaoEBase", [](Instalacao& i) { writeFile(i.banco.path(), "isto não é uma base"); },
     "Base de dados", Gravidade::Impede, "não é uma base de dados Firebird"},
    {"CredenciaisLegiveisPorOutros",
     [](Instalacao& i) {
         const auto arquivo = i.pasta() / "edumetra.credenciais";
         writeFile(arquivo, "usuario=SYSDBA\nsenha=segredo\n");
         // Replaces the whole mode with 0604: the owner reads and writes, and others may read.
         // That last bit is what the check must refuse.
         fs::permissions(arquivo,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
     },
     "Credenciais", Gravidade::Impede, "edumetra.credenciais"},
    {"ServidorSemResposta",
     [](Instalacao& i) { i.escreveIni("Servidor=127.0.0.1/1\nSO_Servidor=LINUX\nTempoConexao=2"); },
     "Servidor", Gravidade::Impede, "porta 1 em 2 s"},
    {"TempoConexaoInvalido",
     [](Instalacao& i) { i.escreveIni("Servidor=127.0.0.1/1\nTempoConexao=agora"); }, "Servidor",
     Gravidade::Impede, "TempoConexao"},
    {"ColunaDoDiarioFaltando",
     [](Instalacao& i) { i.sql("ALTER TABLE CONDIA_TCE DROP HISTORICO"); }, "Tabelas",
     Gravidade::Impede, "CONDIA_TCE.HISTORICO"},
    {"TabelaDoPortalFaltando", [](Instalacao& i) { i.sql("DROP TABLE TAB_TRANSP_WEB"); },
     "Tabelas do portal", Gravidade::Aviso, "TAB_TRANSP_WEB (tabela)"},
    {"SemEntidade", [](Instalacao& i) { i.sql("DELETE FROM CADCLI"); }, "Entidade",
     Gravidade::Impede, "nenhuma entidade"},
    {"ExercicioDaEntidadeInvalido", [](Instalacao& i) { i.sql("UPDATE CADCLI SET MEXER = '24'"); },
     "Entidade", Gravidade::Impede, "CADCLI.MEXER"},
    {"SemAssinaturas", [](Instalacao& i) { i.sql("DELETE FROM XMLFORFILES"); }, "Assinaturas",
     Gravidade::Aviso, "Configurar Assinaturas"},
    {"SemChaveCifra", [](Instalacao& i) { i.escreveIni("", ""); }, "Chave de cifra",
     Gravidade::Aviso, "ChaveCifra"},
    {"SenhaDeOutraChave",
     [](Instalacao& i) {
         // A third row, written with another key, beside ANA and RUI: one of three cannot be read,
         // hence "1 de 3 linhas".
         publish::GravaUsuario(i.banco.connection(), publish::CifraSenha("zzzz"),
                               {"9", "EVA", "", kPermissaoPublicar});
         // This case does not go through `sql`, which closes by itself, so it has to close the
         // connection here.
         i.banco.close();
     },
     "Usuários", Gravidade::Aviso, "1 de 3 linhas"},
    {"SenhaVazia", [](Instalacao& i) { i.sql("DELETE FROM SENHA"); }, "Usuários", Gravidade::Aviso,
     "vazia"},
    {"AnfitriaoSemCodigo", [](Instalacao& i) { i.entrada.sessao = {}; }, "Usuário",
     Gravidade::Aviso, "não informou o código"},
    {"UsuarioSemDireito", [](Instalacao& i) { i.entrada.sessao.codigoPermissao = "2"; }, "Usuário",
     Gravidade::Aviso, "sem permissão para publicar"},
    {"UsuarioDesconhecido", [](Instalacao& i) { i.entrada.sessao.codigoPermissao = "77"; },
     "Usuário", Gravidade::Aviso, "não encontrado"},
    {"EntidadeForaDoPortal", [](Instalacao& i) { i.sql("UPDATE CADCLI SET TRANSP_WEB = 'N'"); },
     "Usuário", Gravidade::Aviso, "não participa do Portal"},
    {"PermissaoNaFormaAntiga",
     [](Instalacao& i) {
         // Overwrites ANA's permission with the plain cipher of the field, which the check must
         // tell from what GravaUsuario stores. The WHERE works only because ciphering "1" for
         // CODIGO again gives the stored text; otherwise no row would change.
         const publish::CifraSenha cifra(kChave);
         i.sql("UPDATE SENHA SET PERMISSAO = '" + cifra.cifra(kPermissaoPublicar, "PERMISSAO") +
               "' WHERE CODIGO = '" + cifra.cifra("1", "CODIGO") + "'");
     },
     "Usuários", Gravidade::Aviso, "forma antiga"},
    {"SemFontes",
     [](Instalacao& i) {
         i.entrada.familiasInstaladas = [] { return std::vector<std::string>{}; };
     },
     "Fontes", Gravidade::Aviso, "Liberation Serif"},
    {"SemImpressora",
     [](Instalacao& i) { i.entrada.impressoras = [] { return std::vector<std::string>{}; }; },
     "Impressora", Gravidade::Aviso, "nenhuma fila"},
    {"CopiaDoUsuarioComTerminalServices",
     [](Instalacao& i) {
         // The one case that expects Ok: reading the user's own copy is no fault, but the line
         // must say which file was used.
         i.escreveIni("TERMINAL_SERVICES=S");
         i.entrada.ambiente.appData = (i.pasta() / "appdata").string();
     },
     "NUVA.INI", Gravidade::Ok, "Zelorin/NUVA_8/NUVA.INI (cópia deste usuário"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, InstalacaoQuebrada, ::testing::ValuesIn(kQuebras),
                         [](const auto& info) { return std::string(info.param.nome); });

// The program runs as a separate process and sees the machine's real fonts and printers, not the
// fixture's lists. So the first half looks only at the status and at one warning.
TEST(DiagnosticoCli, TerminaComStatus1SoQuandoAlgoImpedeAImpressao) {
    Instalacao instalacao;
    instalacao.escreveIni("", "");  // a warning only
    const auto bom = fixtures::runCli({"diagnostico", "--ini", instalacao.pasta().string()});
    EXPECT_EQ(bom.status, 0) << bom.out << bom.err;
    // The four spaces bring AVISO to the same width as PROBLEMA and its single space, nine
    // characters, so the subjects line up.
    EXPECT_NE(bom.out.find("AVISO    Chave de cifra:"), std::string::npos) << bom.out;

    // With no INI the report must count exactly one problem: the checks that depend on the file
    // must not add blocks of their own. The report goes to standard output and the closing error
    // to standard error.
    fs::remove(instalacao.ini());
    const auto ruim = fixtures::runCli({"diagnostico", "--ini", instalacao.pasta().string()});
    EXPECT_EQ(ruim.status, 1);
    EXPECT_NE(ruim.out.find("PROBLEMA NUVA.INI: não encontrado"), std::string::npos) << ruim.out;
    EXPECT_NE(ruim.out.find("Resultado: 1 problema impede a impressão dos Quadros."),
              std::string::npos)
        << ruim.out;
    EXPECT_NE(ruim.err.find("impedem a impressão"), std::string::npos) << ruim.err;
}

}  // namespace
}  // namespace edumetra::diagnostics

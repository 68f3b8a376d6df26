// "Imprimir todos" as the quarter's one step: one signature question for the nine statements,
// the combined preview, then one publication question and a summary of what was stored.

#include "ui/ImprimeTodos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include "InstalacaoUi.h"
#include "publish/Publicador.h"
#include "publish/Usuarios.h"
#include "ui/JanelaVisualizacao.h"
#include "ui/PublicaTodos.h"

namespace edumetra::ui {
namespace {

// Used both for the NUVA.INI entry and for encrypting the test user's password, so the two agree.
constexpr const char* kChave = "K9x!";

// The batch's user answers yes to publishing only.
bool publicaSo(const fixtures::Pergunta& pergunta) { return pergunta.titulo == "PUBLICAR WEB ?"; }

// Chooses quarter 1 in the batch's period dialog and closes the combined preview.
class Operador {
public:
    // Plays the user by polling: `imprime` does not return while a modal window is open, but the
    // timer still fires inside that window's event loop. An Operador must therefore exist before
    // the call to `imprime`. The timer is a member, so the polling stops when the object goes out
    // of scope.
    Operador() {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            for (QWidget* janela : QApplication::topLevelWidgets()) {
                // A window already closed may still be among the top-level widgets; skipping
                // hidden ones keeps a preview from being counted twice.
                if (!janela->isVisible()) continue;
                if (auto* previa = dynamic_cast<JanelaVisualizacao*>(janela)) {
                    ++previas;
                    titulos.push_back(previa->windowTitle().toStdString());
                    previa->reject();
                } else if (janela->objectName() == QLatin1String("dlgImprimirTodos")) {
                    janela->findChild<QComboBox*>()->setCurrentIndex(0);
                    // The cast is unchecked and relies on the object name belonging to a QDialog.
                    static_cast<QDialog*>(janela)->accept();
                }
            }
        });
        relogio_.start(20);
    }
    int previas = 0;
    std::vector<std::string> titulos;  // of each preview

private:
    QTimer relogio_;
};

// Expects a query whose first column is a number and which returns a row, as COUNT(*) does even on
// an empty table. It reads in a transaction of its own, begun after the print, so it counts what
// the program has committed.
int conta(test::InstalacaoUi& inst, const std::string& sql) {
    auto tr = inst.banco.connection().begin();
    db::Statement st(tr, sql);
    st.execute();
    st.next();
    const int n = static_cast<int>(st[0].asInt());
    st.closeCursor();
    tr.commit();
    return n;
}

class ImprimeTodos : public ::testing::Test {
protected:
    // Prepares all that publishing needs: a ledger entry, the entity's right to publish, the key
    // in the configuration and a user. The members are initialised before this body runs, so
    // `programa` and `publicador` already exist here.
    ImprimeTodos() {
        programa.lanca(
            {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 12, 31}});
        programa.executa("UPDATE CADCLI SET TRANSP_WEB = 'S'");
        // `reescreveIni` drops the default [EDUMETRA] section first, so QUADRO2 is repeated here
        // to keep it next to the key.
        programa.reescreveIni(std::string("[EDUMETRA]\r\nQUADRO2=O\r\nChaveCifra=") + kChave +
                              "\r\n");
        // The user's code matches the one given to `publicador`. The last argument has twenty
        // characters, with S only in the final position.
        publish::GravaUsuario(programa.banco.connection(), publish::CifraSenha(kChave),
                              {"1", "MARIA", "", std::string(19, 'N') + "S"});
        programa.dm.Publicador = &publicador;
    }
    // `publicador` is declared after `programa` and so is destroyed before it; clearing the
    // pointer keeps the data module from holding a destroyed object.
    ~ImprimeTodos() override { programa.dm.Publicador = nullptr; }

    void imprime() { imprime(programa.dm); }
    // Takes the data module as a parameter so that a test can print with one it built itself, over
    // the same installation.
    void imprime(core::Tdm& dm) {
        imprimeTodos(dm, nullptr, fabricaDoPrograma(programa.ambiente),
                     QStringLiteral(" - Planilha - Versão 2024"));
    }

    test::ProgramaUi programa;
    publish::Publicador publicador{programa.dm, "1"};
};

TEST_F(ImprimeTodos, UmaPerguntaDeAssinaturaUmaDePublicacaoEUmResumo) {
    fixtures::InteracaoGravada usuario;
    usuario.responde = publicaSo;
    Operador operador;
    imprime();
    EXPECT_EQ(operador.previas, 1);
    // The check of the quarter is offered first (answered "no" here).
    ASSERT_EQ(usuario.titulosDasPerguntas(),
              (std::vector<std::string>{"Conferência", "Definir Assinaturas?", "PUBLICAR WEB ?"}));
    // Index 2 is valid because the assertion above has already fixed the list at three questions.
    EXPECT_NE(usuario.perguntas[2].texto.find("trimestre \"1 - Janeiro - Fevereiro - Março\""),
              std::string::npos);
    const int publicados =
        conta(programa,
              "SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE PERIODO = '1 - Janeiro - "
              "Fevereiro - Março' AND GRUPO = 'PRESTACAO' AND PDF IS NOT NULL");
    EXPECT_EQ(publicados, 9);
    ASSERT_FALSE(usuario.mensagens.empty());
    const std::string& resumo = usuario.mensagens.back();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // summary begins with the heading.
    EXPECT_EQ(
        resumo.rfind(
            "Portal da Transparência - trimestre \"1 - Janeiro - Fevereiro - Março\" de 2024:", 0),
        0u)
        << resumo;
    EXPECT_NE(resumo.find("Publicados (9): QUADRO 1, QUADRO 2, QUADRO 3"), std::string::npos)
        << resumo;
    // The section of failures is left out when there are none, so its heading must not appear.
    EXPECT_EQ(resumo.find("Não publicados"), std::string::npos) << resumo;

    // The same quarter again replaces each statement's row.
    usuario.mensagens.clear();
    imprime();
    // Counts the whole table without a filter: rows added instead of replaced would make it 18.
    EXPECT_EQ(conta(programa, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 9);
    ASSERT_FALSE(usuario.mensagens.empty());
    EXPECT_NE(usuario.mensagens.back().find("Publicados no lugar da publicação anterior (9)"),
              std::string::npos)
        << usuario.mensagens.back();
}

// The right is withdrawn after the fixture granted it. The print itself still goes through, but
// the publication question is not even asked, although this user would have answered yes.
TEST_F(ImprimeTodos, SemDireitoNadaEPerguntadoNemGravado) {
    programa.executa("UPDATE CADCLI SET TRANSP_WEB = 'N'");
    fixtures::InteracaoGravada usuario;
    usuario.responde = publicaSo;
    Operador operador;
    imprime();
    EXPECT_EQ(operador.previas, 1)
        << (usuario.mensagens.empty() ? std::string() : usuario.mensagens.front());
    EXPECT_EQ(usuario.titulosDasPerguntas(),
              (std::vector<std::string>{"Conferência", "Definir Assinaturas?"}));
    EXPECT_EQ(conta(programa, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0);
}

// A register without the fiscal year: the batch is dated by the configuration's year (NUVA.INI
// names 2024), as a single print and the command line are.
TEST_F(ImprimeTodos, SemExercicioNoCadastroValeOAnoDaConfiguracao) {
    programa.executa("UPDATE CADCLI SET MEXER = NULL, TRANSP_WEB = 'N'");
    fixtures::InteracaoGravada usuario;
    usuario.responde = publicaSo;
    Operador operador;
    imprime();
    // Comparing the whole list also checks that exactly one preview opened.
    EXPECT_EQ(operador.titulos,
              std::vector<std::string>{"Demonstrativos do Ensino - Exercício 2024"})
        << (usuario.mensagens.empty() ? std::string() : usuario.mensagens.front());
}

// ...and publishes under it: every statement's row has the year, none an empty one (the
// program started on that register).
TEST_F(ImprimeTodos, SemExercicioNoCadastroPublicaNoAnoDaConfiguracao) {
    programa.executa("UPDATE CADCLI SET MEXER = NULL");
    // Built after the update, so this data module starts on a register that already lacks the
    // year; the fixture's own was created while the year was still there.
    core::Tdm dm(programa.ambiente);
    fixtures::InstalledDm instalado{dm};
    publish::Publicador publicadorDoDm{dm, "1"};
    dm.Publicador = &publicadorDoDm;
    fixtures::InteracaoGravada usuario;
    usuario.responde = publicaSo;
    Operador operador;
    imprime(dm);
    EXPECT_EQ(conta(programa, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 9);
    // Together with the count of 9 above, this leaves no row with another year or an empty one.
    EXPECT_EQ(conta(programa, "SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE EXERCICIO = '2024'"), 9)
        << (usuario.mensagens.empty() ? std::string() : usuario.mensagens.back());
}

// Checks the text alone, with no database. The three lists are counted separately, so QUADRO 3,
// which replaced an earlier publication, is not among the 2 published ones. Statements left out
// take a line each, to make room for the reason.
TEST(ResumoPublicacao, ListaPublicadosSubstituidosENaoPublicadosComOMotivo) {
    ResumoPublicacao resumo;
    resumo.publicados = {"QUADRO 1", "QUADRO 2"};
    resumo.substituidos = {"QUADRO 3"};
    resumo.naoPublicados = {{"QUADRO 5.1", "não impresso: falta o exercício anterior"}};
    EXPECT_EQ(textoResumo(resumo, "2 - Abril - Maio - Junho", "2024"),
              "Portal da Transparência - trimestre \"2 - Abril - Maio - Junho\" de 2024:\n"
              "\nPublicados (2): QUADRO 1, QUADRO 2\n"
              "\nPublicados no lugar da publicação anterior (1): QUADRO 3\n"
              "\nNão publicados (1):\nQUADRO 5.1: não impresso: falta o exercício anterior\n");
}

}  // namespace
}  // namespace edumetra::ui

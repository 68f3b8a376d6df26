// The desktop program started as a real process on the offscreen platform.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>

#include "db/demo/Installation.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::ui {
namespace {

namespace fs = std::filesystem;

struct Execucao {
    bool terminou = false;
    QProcess::ExitStatus estado = QProcess::CrashExit;
    int codigo = -1;
    QString erros;
};

Execucao executa(const fs::path& pastaIni, const QStringList& argumentos = {},
                 const QProcessEnvironment& extra = {}) {
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("EDUMETRA_INI_DIR", QString::fromStdString(pastaIni.string()));
    ambiente.insert("EDUMETRA_MENSAGENS_STDERR", "1");
    ambiente.insert(extra);
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(EDUMETRA_EXE), argumentos);
    Execucao r;
    r.terminou = processo.waitForFinished(60000);
    if (!r.terminou) processo.kill();
    r.estado = processo.exitStatus();
    r.codigo = processo.exitCode();
    r.erros = QString::fromUtf8(processo.readAllStandardError());
    return r;
}

TEST(Inicializacao, SemBaseDeDadosAvisaETerminaComErro) {
    const fixtures::TempFolder pasta("edumetra-ui-");
    demo::writeIni(pasta.path(), 2024);  // NUVA.INI pointing at a database that is not there
    const auto r = executa(pasta.path());
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.estado, QProcess::NormalExit);
    EXPECT_NE(r.codigo, 0);
    EXPECT_TRUE(r.erros.contains(
        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")))
        << r.erros.toStdString();
}

class InicializacaoInstalada : public ::testing::Test {
protected:
    InicializacaoInstalada() {
        auto tr = banco.connection().begin();
        fixtures::insertCadcli(tr, {});
        tr.commit();
        banco.close();  // the program opens the file itself
    }
    fixtures::TempDatabase banco{{.ano = 2024}};
};

TEST_F(InicializacaoInstalada, MostraAJanelaPrincipalETerminaBem) {
    QProcessEnvironment extra;
    extra.insert("EDUMETRA_SAIR_APOS_INICIAR", "1");
    extra.insert("NUVA_USUARIO", "MARIA");
    const auto r = executa(banco.folder(), {"HOST", "MARIA%20SILVA", "Maria Silva"}, extra);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.estado, QProcess::NormalExit);
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
}

TEST_F(InicializacaoInstalada, ParticaoInvalidaEAvisadaEOProgramaSegue) {
    QProcessEnvironment extra;
    extra.insert("EDUMETRA_SAIR_APOS_INICIAR", "1");
    extra.insert("NUVA_DB", "abc");
    const auto r = executa(banco.folder(), {}, extra);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.estado, QProcess::NormalExit);
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("abc"))) << r.erros.toStdString();
}

// True once the process holds the database file and its main thread waits in the event
// loop (start-up done: the window is shown and the signal handling installed).
bool prontoParaSinais(qint64 pid, const fs::path& banco) {
    const fs::path proc = "/proc/" + std::to_string(pid);
    bool abriuBanco = false;
    std::error_code erro;
    for (fs::directory_iterator it(proc / "fd", erro), fim; !erro && it != fim; it.increment(erro))
        if (fs::read_symlink(it->path(), erro) == banco) abriuBanco = true;
    if (!abriuBanco) return false;
    std::ifstream wchan(proc / "wchan");
    std::string espera;
    wchan >> espera;
    return espera.find("poll") != std::string::npos;
}

// SIGTERM and SIGINT end the program as closing its window does: status 0, no message about a
// connection the database client shut down behind the windows' back.
TEST_F(InicializacaoInstalada, SinalDeTerminoEncerraOProgramaLimpo) {
    for (const int sinal : {SIGTERM, SIGINT}) {
        auto ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("EDUMETRA_INI_DIR", QString::fromStdString(banco.folder().string()));
        ambiente.insert("EDUMETRA_MENSAGENS_STDERR", "1");
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(EDUMETRA_EXE), {});
        ASSERT_TRUE(processo.waitForStarted(30000));
        bool pronto = false;
        for (int i = 0; i < 600 && !pronto && processo.state() == QProcess::Running; ++i) {
            pronto = prontoParaSinais(processo.processId(), banco.path());
            if (!pronto) processo.waitForFinished(100);
        }
        ASSERT_TRUE(pronto) << QString::fromUtf8(processo.readAllStandardError()).toStdString();
        ::kill(static_cast<pid_t>(processo.processId()), sinal);
        const bool terminou = processo.waitForFinished(30000);
        if (!terminou) processo.kill();
        const auto erros = QString::fromUtf8(processo.readAllStandardError()).toStdString();
        ASSERT_TRUE(terminou) << "sinal " << sinal << ": the program kept running\n" << erros;
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit) << sinal;
        EXPECT_EQ(processo.exitCode(), 0) << sinal << erros;
        EXPECT_EQ(erros.find("shutdown"), std::string::npos) << erros;
    }
}

}  // namespace
}  // namespace edumetra::ui

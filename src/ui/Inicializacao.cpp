#include "ui/Inicializacao.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QIcon>
#include <QTimer>

#include "core/BaseDados.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"
#include "core/Sessao.h"
#include "publish/Publicador.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/EncerramentoPorSinal.h"
#include "ui/InteracaoQt.h"
#include "ui/PrincipalEnsino.h"
#include "ui/Sobre.h"
#include "ui/TraducoesQt.h"

namespace edumetra::ui {

namespace {

constexpr int kSaidaFalhaInicio = 1;

// The command line as the host gave it; the application object may take its own options
// out of argv, which would shift the session's positions.
struct LinhaComando {
    explicit LinhaComando(int argc, char** argv) : textos(argv, argv + argc) {
        for (const auto& t : textos) ponteiros.push_back(t.c_str());
    }
    std::vector<std::string> textos;
    std::vector<const char*> ponteiros;
};

// Creates the main data module; nothing when the database does not open (the user has
// been told and the program must end).
std::unique_ptr<core::Tdm> criaDm() {
    try {
        return std::make_unique<core::Tdm>();
    } catch (const core::ErroBancoNaoEncontrado& erro) {
        core::interacao().mensagem(erro.what(), core::TipoMensagem::Erro, core::Botao::OK,
                                   core::kTituloErroBanco);
    } catch (...) {
        trataExcecao(std::current_exception());
    }
    return nullptr;
}

// Takes the host's session; a partition that is not a number is reported and the program
// goes on without partition.
void assumeSessao(core::Tdm& dm, const LinhaComando& linha) {
    const auto sessao =
        core::sessaoDoHost(static_cast<int>(linha.ponteiros.size()), linha.ponteiros.data());
    try {
        dm.assumeSessao(sessao);
    } catch (const core::ErroUsuario&) {
        trataExcecao(std::current_exception());
    }
}

// Restores what start-up installed, whatever way executaPrograma leaves.
struct Desinstalacao {
    ~Desinstalacao() {
        core::definirDm(nullptr);
        core::definirInteracao(nullptr);
    }
};

}  // namespace

bool sairAposIniciar() {
    return qEnvironmentVariable("EDUMETRA_SAIR_APOS_INICIAR") == QLatin1String("1");
}

int executaPrograma(int argc, char** argv) {
    if (pedeVersao(argc, argv)) {  // before the application object: no display needed
        std::printf("%s\n", qPrintable(textoVersao()));
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const LinhaComando linha(argc, argv);
    AplicacaoEnsino app(argc, argv);
    AplicacaoEnsino::setWindowIcon(QIcon::fromTheme(QStringLiteral("edumetra")));
    AplicacaoEnsino::setDesktopFileName(QStringLiteral("edumetra"));
    carregaTraducoesQt(app);

    InteracaoQt interacaoQt;
    std::unique_ptr<core::Tdm> dm;
    core::definirInteracao(&interacaoQt);
    Desinstalacao desinstalacao;  // before dm and interacaoQt go

    dm = criaDm();
    if (!dm) return kSaidaFalhaInicio;
    core::definirDm(dm.get());
    EncerramentoPorSinal sinais;  // after the first connection: replaces the client's handlers
    assumeSessao(*dm, linha);

    TFrmPrincipalEnsino janela(*dm);
    // The publication service and its log data module, after the main window; the user's
    // code for the right check is command-line position 2.
    publish::Publicador publicador(*dm, dm->sessao().codigoPermissao);
    dm->Publicador = &publicador;
    struct Desliga {
        core::Tdm& tdm;
        ~Desliga() { tdm.Publicador = nullptr; }
    } desligaPublicador{*dm};

    janela.showMaximized();
    if (sairAposIniciar()) QTimer::singleShot(0, &janela, &QWidget::close);
    return app.exec();
}

}  // namespace edumetra::ui

#include "ui/Intercept.TForm.h"

#if !defined(_MSC_VER)
#include <cxxabi.h>
#endif

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "core/BaseDados.h"
#include "core/DiretorioIni.h"
#include "core/funcoes.h"
#include "telemetry/AnalyticsPrograma.h"
#include "ui/ConectividadeQt.h"

namespace edumetra::ui {

namespace {

constexpr std::string_view kPrefixoPrograma = "edumetra::";
constexpr const char* kPaginaRelatada = "edumetraPaginaRelatada";

// "edumetra::ui::TFrmImprime" for the dynamic type.
std::string nomeDoTipo(const std::type_info& tipo) {
#if defined(_MSC_VER)
    std::string nome = tipo.name();  // "class edumetra::ui::TFrmImprime"
    if (const auto espaco = nome.find(' '); espaco != std::string::npos) nome.erase(0, espaco + 1);
    return nome;
#else
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), std::free);
    return estado == 0 && nome ? std::string(nome.get()) : std::string(tipo.name());
#endif
}

bool eFormulario(const QWidget& janela) {
    return janela.isWindow() ||
           qobject_cast<const QMdiSubWindow*>(janela.parentWidget()) != nullptr;
}

telemetry::ContextoPrograma contextoAtual() {
    telemetry::ContextoPrograma contexto;
    core::Tdm* modulo = core::dm();
    const std::string pasta = modulo ? core::DiretorioIni("NUVA.INI", modulo->ambiente())
                                     : core::DiretorioIni("NUVA.INI");
    contexto.arquivoIni = pasta + "NUVA.INI";
    contexto.versao = core::VersaoExe();
    contexto.aoCriarCliente = InstalaConectividadeQt;
    if (modulo) {
        contexto.login = modulo->getNUVA_Login();
        contexto.entidade = [modulo] {
            return std::pair{modulo->CADCLI().CIDADE(), modulo->CADCLI().Estado()};
        };
    }
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QSize tamanho = tela->geometry().size() * tela->devicePixelRatio();
        contexto.resolucao =
            std::to_string(tamanho.width()) + "x" + std::to_string(tamanho.height());
        contexto.profundidade = std::to_string(tela->depth()) + "-bits";
    }
    return contexto;
}

}  // namespace

std::string NomeClasseFormulario(const QWidget& janela) {
    const std::string nome = nomeDoTipo(typeid(janela));
    if (nome.rfind(kPrefixoPrograma, 0) != 0) return {};
    return nome.substr(nome.rfind("::") + 2);
}

bool InterceptaFormularios::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
        const auto& janela = static_cast<const QWidget&>(*objeto);
        // One page view per form opened: a child window is hidden and shown again while the
        // work area maximizes it, and a window restored from the task bar is shown again.
        if (eFormulario(janela) && !objeto->property(kPaginaRelatada).toBool()) {
            objeto->setProperty(kPaginaRelatada, true);
            if (const auto nome = NomeClasseFormulario(janela); !nome.empty())
                telemetry::RelataPaginaFormulario(nome, contextoAtual);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void InstalaInterceptacaoFormularios(QObject& aplicacao) {
    aplicacao.installEventFilter(new InterceptaFormularios(&aplicacao));
}

}  // namespace edumetra::ui

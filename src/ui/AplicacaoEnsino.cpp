#include "ui/AplicacaoEnsino.h"

#include <string>

#include "core/DiretorioIni.h"
#include "core/Interacao.h"
#include "errors/uAppException.h"
#include "telemetry/GA.Core.GoogleAnalytics.h"
#include "ui/Intercept.TForm.h"

namespace edumetra::ui {

namespace {

TratadorExcecao& tratadorInstalado() {
    static TratadorExcecao tratador;
    return tratador;
}

void mostraErro(const std::exception_ptr& erro) {
    std::string texto = "Erro desconhecido.";
    try {
        if (erro) std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        texto = e.what();
    } catch (...) {
    }
    core::interacao().mensagem(texto, core::TipoMensagem::Informacao, core::Botao::OK, "Atenção");
}

}  // namespace

QString tituloAplicacao() { return QStringLiteral("Módulo Ensino (Plano de Contas Audesp)"); }

void definirTratadorExcecao(TratadorExcecao tratador) { tratadorInstalado() = std::move(tratador); }

void trataExcecao(const std::exception_ptr& erro) {
    if (const auto& tratador = tratadorInstalado())
        tratador(erro);
    else
        mostraErro(erro);
}

void instalaTratadorAplicacao() {
    static errors::TfrmAppException tratador;
    definirTratadorExcecao([](const std::exception_ptr& erro) { tratador.AppException(erro); });
}

AplicacaoEnsino::AplicacaoEnsino(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("edumetra"));
    setApplicationDisplayName(tituloAplicacao());
    core::DefinirInstaladorTratadorErros(&instalaTratadorAplicacao);
    InstalaInterceptacaoFormularios(*this);
}

AplicacaoEnsino::~AplicacaoEnsino() { telemetry::TGoogleAnalytics::Libera(); }

bool AplicacaoEnsino::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        trataExcecao(std::current_exception());
        return false;
    }
}

}  // namespace edumetra::ui

#include "ui/PreparacaoBase.h"

#include <QApplication>
#include <QWidget>

#include "core/BaseDados.h"
#include "core/Interacao.h"
#include "ui/PrincipalEnsino.h"

namespace edumetra::ui {

namespace {

TFrmPrincipalEnsino* janelaPrincipal() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* principal = dynamic_cast<TFrmPrincipalEnsino*>(janela)) return principal;
    return nullptr;
}

}  // namespace

statements::Preparacao preparaBase(core::Tdm& dm) {
    statements::Preparacao preparacao;
    core::interacao().executaEmEspera([&](core::JanelaEspera& espera) {
        espera.texto("Preparando a base de dados");
        preparacao = statements::PreparaCalculo(dm.Conexao());
    });
    if (TFrmPrincipalEnsino* principal = janelaPrincipal()) principal->anotaPreparacao(preparacao);
    return preparacao;
}

}  // namespace edumetra::ui

#include "ui/Sobre.h"

#include <cstring>
#include <exception>

#include <QMessageBox>

#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/DiretorioIni.h"
#include "core/funcoes.h"
#include "platform/db/Services.h"

#ifndef EDUMETRA_DATA_COMPILACAO
#define EDUMETRA_DATA_COMPILACAO __DATE__
#endif

namespace edumetra::ui {

namespace {

QString qt(const std::string& texto) { return QString::fromStdString(texto); }

QString versaoServidor(core::Tdm& dm) {
    try {
        return qt(dm.Conexao().engineVersion());
    } catch (const std::exception&) {
        return QStringLiteral("não foi possível ler");
    }
}

QString arquivoConfiguracao(const core::Tdm& dm) {
    const std::string nome(core::kArquivoConfiguracao);
    return qt(core::DiretorioIni(nome, dm.ambiente()) + nome);
}

}  // namespace

QString textoVersao() { return QStringLiteral("edumetra ") + qt(core::VersaoExe()); }

bool pedeVersao(int argc, char** argv) {
    return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

QString textoSobre(core::Tdm& dm) {
    return QStringLiteral(
               "Módulo Ensino (Plano de Contas Audesp)\n\n"
               "Versão: %1\nCompilado em: %2\nCliente Firebird: %3\nServidor Firebird: %4\n"
               "Base de dados: %5\nConfiguração: %6")
        .arg(qt(core::VersaoExe()), QString::fromLatin1(EDUMETRA_DATA_COMPILACAO),
             qt(db::clientVersion()), versaoServidor(dm), qt(dm.DataBase()),
             arquivoConfiguracao(dm));
}

void mostraSobre(QWidget* pai, core::Tdm& dm) {
    QMessageBox::about(pai, QStringLiteral("Sobre o Edumetra"), textoSobre(dm));
}

}  // namespace edumetra::ui

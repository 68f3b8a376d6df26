#include "diagnostics/Diagnostico.h"

#include <QFontDatabase>
#include <QProcess>

#include "diagnostics/Verificacoes.h"

namespace edumetra::diagnostics {

namespace {

const char* rotulo(Gravidade g) {
    switch (g) {
    case Gravidade::Ok: return "ok      ";
    case Gravidade::Aviso: return "AVISO   ";
    case Gravidade::Impede: return "PROBLEMA";
    }
    return "";
}

std::vector<std::string> textos(const QStringList& lista) {
    std::vector<std::string> saida;
    for (const auto& t : lista) saida.push_back(t.toStdString());
    return saida;
}

// The print queues the system's spooler (CUPS) knows, without Qt's print support (which would
// load Qt Widgets into the command line). No spooler answering means no queue.
std::vector<std::string> filasDoSpooler() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!lpstat.waitForFinished(10000) || lpstat.exitStatus() != QProcess::NormalExit ||
        lpstat.exitCode() != 0)
        return {};
    return textos(
        QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts));
}

}  // namespace

void Diagnostico::ok(std::string assunto, std::string texto) {
    itens.push_back({Gravidade::Ok, std::move(assunto), std::move(texto)});
}
void Diagnostico::aviso(std::string assunto, std::string texto) {
    itens.push_back({Gravidade::Aviso, std::move(assunto), std::move(texto)});
}
void Diagnostico::impede(std::string assunto, std::string texto) {
    itens.push_back({Gravidade::Impede, std::move(assunto), std::move(texto)});
}

bool Diagnostico::impedeImpressao() const {
    for (const auto& item : itens)
        if (item.gravidade == Gravidade::Impede) return true;
    return false;
}

std::string Diagnostico::texto() const {
    std::string saida;
    int problemas = 0;
    for (const auto& item : itens) {
        saida +=
            std::string(rotulo(item.gravidade)) + " " + item.assunto + ": " + item.texto + "\n";
        if (item.gravidade == Gravidade::Impede) ++problemas;
    }
    if (problemas == 0)
        saida += "Resultado: nada impede a impressão dos Quadros.\n";
    else
        saida += "Resultado: " + std::to_string(problemas) +
                 (problemas == 1 ? " problema impede" : " problemas impedem") +
                 " a impressão dos Quadros.\n";
    return saida;
}

Entrada entradaDoProcesso(const core::Sessao& sessao) {
    Entrada entrada;
    entrada.sessao = sessao;
    entrada.familiasInstaladas = [] { return textos(QFontDatabase::families()); };
    entrada.impressoras = filasDoSpooler;
    return entrada;
}

Diagnostico VerificaInstalacao(const Entrada& entrada) {
    Diagnostico d;
    const auto ano = verificaConfiguracao(entrada, d);
    std::optional<db::Connection> conexao;
    if (ano) conexao = verificaAbertura(entrada, *ano, d);
    if (conexao) verificaBase(*conexao, d);
    verificaPublicacao(entrada, conexao ? &*conexao : nullptr, d);
    verificaMaquina(entrada, d);
    return d;
}

}  // namespace edumetra::diagnostics

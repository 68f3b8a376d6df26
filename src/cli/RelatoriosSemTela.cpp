#include "cli/RelatoriosSemTela.h"

#include <cstdio>

#include "cli/Datas.h"
#include "core/ErroUsuario.h"
#include "reports/Modulos.h"

namespace edumetra::cli {

namespace {

// Qt's own notices (e.g. about the runtime folder) are not for the command's user; only
// critical messages reach standard error.
void mensagensQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(texto));
}

}  // namespace

std::unique_ptr<QGuiApplication> aplicacaoSemTela() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(mensagensQt);
    static int argc = 1;
    static char nome[] = "edumetra-cli";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

ModuloPrincipal::ModuloPrincipal() : tdm_(core::AmbienteDoProcesso()) { core::definirDm(&tdm_); }
ModuloPrincipal::~ModuloPrincipal() { core::definirDm(nullptr); }

std::unique_ptr<reports::ModuloRelatorio> criaModuloQuadro(const statements::PedidoQuadro& pedido,
                                                           core::Tdm& principal) {
    principal.TIPOQ2 = pedido.tipoQuadro2;
    auto modulo = reports::criaModulo(pedido.entrada, principal.DataBase());
    if (!modulo)
        throw core::ErroUsuario("O relatório do QUADRO " + pedido.entrada +
                                " ainda não está disponível nesta versão.");
    modulo->Exercicio = pedido.exercicio;
    modulo->AcrescentaLegendaVersao(" - Planilha - Versão " + std::to_string(pedido.exercicio));
    modulo->grUnidIndex = pedido.unidade == 1000 ? 1 : 0;
    modulo->PerguntaAssinatura = false;
    modulo->PreparaBase = pedido.prepara;
    return modulo;
}

RelatorioPronto preparaRelatorio(const statements::PedidoQuadro& pedido, core::Tdm& principal,
                                 std::optional<statements::ResultadoQuadro> calculado) {
    auto modulo = criaModuloQuadro(pedido, principal);
    if (calculado) modulo->UsaResultado(std::move(*calculado));
    RelatorioPronto pronto{modulo->Chaves().Titulo, {}};
    modulo->DefineSaida(std::make_unique<reports::SaidaDocumento>(pronto.documento));
    modulo->imprime(textoData(pedido.de), textoData(pedido.ate), pedido.de, pedido.ate, true, {});
    return pronto;
}

}  // namespace edumetra::cli

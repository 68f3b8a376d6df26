#include "ui/ImprimeTodos.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BaseDados.h"
#include "core/ConfereTrimestre.h"
#include "core/Configuracao.h"
#include "core/funcoes.h"
#include "export/CalculoLote.h"
#include "export/ComparacaoTrimestre.h"
#include "export/DocumentoCombinado.h"
#include "export/RelatorioTabela.h"
#include "publish/Publicador.h"
#include "reports/NomeArquivo.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/Conferencia.h"
#include "ui/ExportaPlanilha.h"
#include "ui/JanelaVisualizacao.h"
#include "ui/PreparacaoBase.h"
#include "ui/PublicaTodos.h"
#include "ui/UQuadroGeral.h"

namespace edumetra::ui {

namespace {

struct Escolha {
    int trimestre = 1;
    int unidade = 1;
};

// The quarter and the unit of the batch; nothing when cancelled.
std::optional<Escolha> escolhePeriodo(QWidget* pai) {
    QDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("dlgImprimirTodos"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir todos"));
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(new QLabel(QStringLiteral("Trimestre de Referência"), &dialogo));
    auto* trimestre = new QComboBox(&dialogo);
    for (const char* item : {"1 - Janeiro - Fevereiro - Março", "2 - Abril - Maio - Junho",
                             "3 - Julho -  Agosto - Setembro", "4 - Outubro - Novembro - Dezembro"})
        trimestre->addItem(QString::fromUtf8(item));
    layout->addWidget(trimestre);
    auto* unidade = new QRadioButton(QStringLiteral("R$1"), &dialogo);
    auto* milhar = new QRadioButton(QStringLiteral("R$1000"), &dialogo);
    unidade->setChecked(true);
    layout->addWidget(unidade);
    layout->addWidget(milhar);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(botoes);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return Escolha{trimestre->currentIndex() + 1, milhar->isChecked() ? 1000 : 1};
}

struct Pronto {
    std::string quadro;  // "QUADRO 1"
    reports::ChavesPublicacao chaves;
    std::string entidade;
    report::Document documento;
};

// One statement's report module run into a laid-out document; `calculado` is the statement's
// result from the batch's shared computation (without it the module computes).
Pronto documentoDoQuadro(core::Tdm& dm, const FabricaModulo& fabrica, const QString& sufixoVersao,
                         const statements::QuadroCatalogo& quadro,
                         const statements::PedidoQuadro& pedido,
                         std::optional<statements::ResultadoQuadro> calculado) {
    auto modulo = fabrica(quadro, dm.DataBase());
    if (!modulo) throw std::runtime_error(mensagemSemRelatorio(quadro.quadro));
    if (calculado) modulo->UsaResultado(std::move(*calculado));
    modulo->PreparaBase = false;  // imprimeTodos prepared
    modulo->Exercicio = pedido.exercicio;
    modulo->AcrescentaLegendaVersao(sufixoVersao.toStdString());
    modulo->grUnidIndex = pedido.unidade == 1000 ? 1 : 0;
    // The batch asked about signatures once, before its statements.
    modulo->PerguntaAssinatura = false;
    modulo->AvisaSemAssinatura = false;
    Pronto pronto{quadro.quadro, modulo->Chaves(), modulo->NUVA_EMPRESA(), {}};
    modulo->DefineSaida(std::make_unique<reports::SaidaDocumento>(pronto.documento));
    modulo->imprime(core::TextoData(pedido.de), core::TextoData(pedido.ate), pedido.de, pedido.ate,
                    true, {});
    return pronto;
}

// The statements of the batch for the workbook, computed on the main connection.
FontePlanilha fonteDoLote(core::Tdm& dm, const statements::PedidoQuadro& base) {
    return [&dm, base] {
        auto quadros = std::make_shared<std::vector<statements::ResultadoQuadro>>();
        for (auto& c : exports::calculaEntradas(dm.Conexao(), base, statements::entradasQuadros()))
            if (c.resultado) quadros->push_back(std::move(*c.resultado));
        return QuadrosPlanilha(quadros);
    };
}

// The batch's statements with the keys each one's own print would publish them under, in the
// fiscal year the batch was computed for.
std::vector<QuadroAPublicar> aPublicar(core::Tdm& dm, const std::vector<Pronto>& prontos,
                                       int exercicio, int trimestre) {
    std::vector<QuadroAPublicar> quadros;
    const std::string ano = std::to_string(exercicio);
    const std::string empresa = dm.CADCLI().Empresa();
    for (const Pronto& p : prontos) {
        core::PedidoPublicacao pedido{ano,
                                      p.entidade.empty() ? empresa : p.entidade,
                                      "PRESTACAO",
                                      "RELPRESTACAO",
                                      p.chaves.SIGLA,
                                      p.chaves.Titulo,
                                      core::kTextosTrimestre[trimestre - 1],
                                      "Anexos do Ensino - Audesp"};
        quadros.push_back({p.quadro, std::move(pedido), &p.documento});
    }
    return quadros;
}

}  // namespace

void imprimeTodos(core::Tdm& dm, QWidget* pai, const FabricaModulo& fabrica,
                  const QString& sufixoVersao) {
    const auto escolha = escolhePeriodo(pai);
    if (!escolha) return;
    dm.reabreCliente();  // the reports' headers show the register as it is now
    const int exercicio = dm.ExercicioDaEntidade();
    if (!ofereceConferencia(dm, pai, exercicio, escolha->trimestre)) return;
    auto base = exports::pedidoDoTrimestre({}, exercicio, escolha->trimestre, escolha->unidade);
    base.tipoQuadro2 = dm.TIPOQ2;
    base.prepara = false;
    const auto& entradas = statements::entradasQuadros();
    // One signature question for the whole batch, before the wait.
    dm.VerificaAssinatura(dm.CADCLI().Empresa());
    // Every statement in one computation (the ledger is summed once), then each report.
    // "Cancelar" stops the running query and the entries not reached; nothing is printed.
    std::vector<exports::EntradaCalculada> calculadas;
    std::atomic<bool> calculoCancelado{false};
    statements::VerificaDiario(dm.Conexao(), base.ate);
    preparaBase(dm);
    core::interacao().executaEmEspera([&](core::JanelaEspera& espera) {
        espera.permiteCancelar([&] {
            calculoCancelado = true;
            dm.Conexao().cancelOperation();
        });
        statements::VerificaDiario(dm.Conexao(), base.ate);
        calculadas = exports::calculaEntradas(
            dm.Conexao(), base, entradas, [&](std::size_t i, const std::string& entrada) {
                espera.texto("QUADRO " + entrada + " - quadro " + std::to_string(i + 1) + " de " +
                             std::to_string(entradas.size()));
                return !calculoCancelado;
            });
    });
    if (calculoCancelado) return;
    QProgressDialog progresso(QStringLiteral("Preparando os quadros..."),
                              QStringLiteral("Cancelar"), 0, static_cast<int>(entradas.size()),
                              pai);
    progresso.setWindowTitle(QStringLiteral("Imprimir todos"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    std::vector<Pronto> prontos;
    std::vector<std::pair<std::string, std::string>> falhas;  // statement, why
    for (std::size_t i = 0; i < entradas.size() && !progresso.wasCanceled(); ++i) {
        progresso.setLabelText(QStringLiteral("Quadro %1 de %2: QUADRO %3")
                                   .arg(i + 1)
                                   .arg(entradas.size())
                                   .arg(QString::fromStdString(entradas[i])));
        progresso.setValue(static_cast<int>(i));
        QCoreApplication::processEvents();
        statements::PedidoQuadro pedido = base;
        pedido.entrada = entradas[i];
        try {
            std::optional<statements::ResultadoQuadro> calculado;
            if (i < calculadas.size()) calculado = std::move(calculadas[i].resultado);
            prontos.push_back(documentoDoQuadro(dm, fabrica, sufixoVersao,
                                                *statements::quadroCatalogo(entradas[i]), pedido,
                                                std::move(calculado)));
        } catch (const std::exception& e) {
            falhas.emplace_back("QUADRO " + entradas[i], e.what());
        }
    }
    const bool cancelado = progresso.wasCanceled();
    progresso.setValue(static_cast<int>(entradas.size()));
    if (cancelado) return;
    if (!falhas.empty()) {
        std::string texto = "Quadros não impressos:\n";
        for (const auto& [quadro, motivo] : falhas) texto += quadro + ": " + motivo + "\n";
        core::Mensagem(texto, core::TipoMensagem::Aviso, core::Botao::OK);
    }
    if (prontos.empty()) return;

    std::vector<exports::ParteDocumento> partes;
    partes.reserve(prontos.size());
    for (const auto& p : prontos) partes.push_back({p.chaves.Titulo, &p.documento});
    const exports::CapaDocumento capa = exports::capaDosQuadros(nomeDaEntidade(dm), base);
    const report::Document documento = exports::combinaDocumentos(partes, capa);
    JanelaVisualizacao janela(documento, QString::fromStdString(capa.titulo), pai);
    janela.defineNomeSugerido(
        QString::fromStdString(reports::NomeArquivoDoPeriodo("Quadros", base.de, base.ate)));
    acrescentaExportarPlanilha(
        janela, dm, fonteDoLote(dm, base),
        QStringLiteral("quadros-%1-T%2.xlsx").arg(exercicio).arg(escolha->trimestre));
    janela.exec();
    if (auto* publicador = dynamic_cast<publish::Publicador*>(dm.Publicador))
        ofereceEPublicaTodos(*publicador, dm.Conexao(),
                             aPublicar(dm, prontos, exercicio, escolha->trimestre), falhas,
                             core::kTextosTrimestre[escolha->trimestre - 1]);
}

void mostraComparacao(core::Tdm& dm, QWidget* pai, const statements::QuadroCatalogo& quadro,
                      int exercicio, int trimestre, int unidade) {
    const std::string& entrada = quadro.entrada;
    const auto pedido = exports::pedidoDoTrimestre(entrada, exercicio, trimestre, unidade);
    statements::VerificaDiario(dm.Conexao(), pedido.ate);
    const double limite = exports::limiteVariacao(core::LerConfiguracao(dm.ambiente()));
    auto quadros = std::make_shared<std::vector<statements::ResultadoQuadro>>();
    quadros->push_back(exports::comparaComTrimestreAnterior(
        dm.Conexao(), trimestre == 1 ? dm.ConexaoAnt() : nullptr, entrada, exercicio, trimestre,
        unidade, limite, dm.TIPOQ2));
    const statements::ResultadoQuadro& comparacao = quadros->front();
    const report::Document documento = exports::documentoTabela(comparacao, nomeDaEntidade(dm));
    JanelaVisualizacao janela(
        documento, QString::fromStdString(comparacao.quadro + " - " + comparacao.titulo), pai);
    janela.defineNomeSugerido(QString::fromStdString(
        reports::NomeArquivoDoPeriodo("Comparação QUADRO " + entrada, pedido.de, pedido.ate)));
    acrescentaExportarPlanilha(
        janela, dm, [quadros] { return QuadrosPlanilha(quadros); },
        QString::fromStdString("comparacao-quadro-" + entrada + "-T" + std::to_string(trimestre) +
                               ".xlsx"));
    janela.exec();
}

}  // namespace edumetra::ui

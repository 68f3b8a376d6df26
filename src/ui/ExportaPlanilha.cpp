#include "ui/ExportaPlanilha.h"

#include <exception>

#include <QApplication>
#include <QEvent>
#include <QFileDialog>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "export/PlanilhaQuadros.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/JanelaVisualizacao.h"

namespace edumetra::ui {

namespace {

const char* const kMarcaAcao = "edumetraExportarPlanilha";

}  // namespace

std::string nomeDaEntidade(core::Tdm& dm) {
    rowset::RowSet& cliente = dm.cdsCliente();
    if (!cliente.active()) dm.reabreCliente();
    if (!cliente.active() || cliente.isEmpty() || cliente.fieldIndex("CLNT1") < 0) return {};
    return cliente.value("CLNT1").asString();
}

void exportaPlanilha(QWidget* pai, core::Tdm& dm, const FontePlanilha& fonte,
                     const QString& nomeSugerido) {
    QString arquivo =
        QFileDialog::getSaveFileName(pai, QStringLiteral("Exportar planilha"), nomeSugerido,
                                     QStringLiteral("Planilha do Excel (*.xlsx)"));
    if (arquivo.isEmpty()) return;
    if (!arquivo.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".xlsx");
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QuadrosPlanilha quadros = fonte();
        std::vector<const statements::ResultadoQuadro*> ponteiros;
        for (const auto& q : *quadros) ponteiros.push_back(&q);
        exports::gravaPlanilha(arquivo.toStdString(), ponteiros, nomeDaEntidade(dm));
        QApplication::restoreOverrideCursor();
        core::Mensagem("Planilha gravada em " + arquivo.toStdString(),
                       core::TipoMensagem::Informacao, core::Botao::OK);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        trataExcecao(std::current_exception());
    }
}

void acrescentaExportarPlanilha(JanelaVisualizacao& janela, core::Tdm& dm, FontePlanilha fonte,
                                const QString& nomeSugerido) {
    if (janela.property(kMarcaAcao).toBool()) return;
    janela.setProperty(kMarcaAcao, true);
    janela.acrescentaAcao(QStringLiteral("Exportar planilha"), QKeySequence(Qt::CTRL | Qt::Key_E),
                          [&janela, &dm, fonte = std::move(fonte), nomeSugerido] {
                              exportaPlanilha(&janela, dm, fonte, nomeSugerido);
                          });
}

ExportarPlanilhaNasVisualizacoes::ExportarPlanilhaNasVisualizacoes(core::Tdm& dm,
                                                                   FontePlanilha fonte,
                                                                   QString nomeSugerido)
    : dm_(dm), fonte_(std::move(fonte)), nomeSugerido_(std::move(nomeSugerido)) {
    qApp->installEventFilter(this);
}

ExportarPlanilhaNasVisualizacoes::~ExportarPlanilhaNasVisualizacoes() {
    qApp->removeEventFilter(this);
}

bool ExportarPlanilhaNasVisualizacoes::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Show)
        if (auto* janela = dynamic_cast<JanelaVisualizacao*>(objeto))
            acrescentaExportarPlanilha(*janela, dm_, fonte_, nomeSugerido_);
    return false;
}

}  // namespace edumetra::ui

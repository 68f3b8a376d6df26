#pragma once
// "Exportar planilha" in the preview window: asks where to save and writes the statements
// shown as an XLSX workbook.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "statements/ResultadoQuadro.h"

class QWidget;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

class JanelaVisualizacao;

// What the workbook holds, computed when the user asks for it.
using QuadrosPlanilha = std::shared_ptr<const std::vector<statements::ResultadoQuadro>>;
using FontePlanilha = std::function<QuadrosPlanilha()>;

// The entity's name (CLNT1) for headers; empty when there is no entity row.
std::string nomeDaEntidade(core::Tdm& dm);

// Asks for the file (suggesting `nomeSugerido`), computes and writes the workbook; errors
// reach the application's error handling.
void exportaPlanilha(QWidget* pai, core::Tdm& dm, const FontePlanilha& fonte,
                     const QString& nomeSugerido);

// Adds the action to the window's tool bar.
void acrescentaExportarPlanilha(JanelaVisualizacao& janela, core::Tdm& dm, FontePlanilha fonte,
                                const QString& nomeSugerido);

// While alive, every preview window that opens gets the action (the report modules open
// their own preview).
class ExportarPlanilhaNasVisualizacoes : public QObject {
public:
    ExportarPlanilhaNasVisualizacoes(core::Tdm& dm, FontePlanilha fonte, QString nomeSugerido);
    ~ExportarPlanilhaNasVisualizacoes() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    core::Tdm& dm_;
    FontePlanilha fonte_;
    QString nomeSugerido_;
};

}  // namespace edumetra::ui

#pragma once
// Report modules run by the command line: a GUI application on the offscreen platform (fonts
// and painting need one, no display), the run's main data module, and a statement's report
// laid out into pages without showing it.

#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>

#include "core/BaseDados.h"
#include "platform/report/Document.h"
#include "reports/ModuloRelatorio.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

// The application, or nullptr when one already exists.
std::unique_ptr<QGuiApplication> aplicacaoSemTela();

// The main data module of the run, installed as the program's while alive.
class ModuloPrincipal {
public:
    ModuloPrincipal();
    ~ModuloPrincipal();
    ModuloPrincipal(const ModuloPrincipal&) = delete;
    ModuloPrincipal& operator=(const ModuloPrincipal&) = delete;
    core::Tdm& tdm() { return tdm_; }

private:
    core::Tdm tdm_;
};

// The report module of the request on the main module's database, with the fiscal year, the
// layout caption's version and the unit set, and no signature question (the stored
// signatures, and a line when the entity has none); it prepares the database before it
// computes only when `pedido.prepara`. Throws core::ErroUsuario for an entry without report.
std::unique_ptr<reports::ModuloRelatorio> criaModuloQuadro(const statements::PedidoQuadro& pedido,
                                                           core::Tdm& principal);

struct RelatorioPronto {
    std::string titulo;  // the module's publication title, e.g. "QUADRO 1 - RECEITAS DE IMPOSTOS"
    report::Document documento;
};

// Runs the statement's report module for the request (ledger check, computation, signatures
// stored in the database) and lays its report out.
// `calculado`: the entry's result already computed for `pedido` (a batch's shared
// computation), printed as it is; without it the module computes.
RelatorioPronto preparaRelatorio(
    const statements::PedidoQuadro& pedido, core::Tdm& principal,
    std::optional<statements::ResultadoQuadro> calculado = std::nullopt);

}  // namespace edumetra::cli

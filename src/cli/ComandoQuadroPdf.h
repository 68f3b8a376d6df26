#pragma once
// "quadro N --formato pdf": the statement's report, drawn without a display into a PDF file.

#include <memory>
#include <string>

#include <QGuiApplication>

#include "core/BaseDados.h"
#include "reports/ModuloRelatorio.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

// Runs the statement's report module on the installation already opened for the command
// (configuration folder set) and writes the report to `arquivo`, with the signatures stored
// in the database; questions are answered "No" by the command line's interaction, so an
// entity without signatures prints without them.
void geraPdfQuadro(const statements::PedidoQuadro& pedido, const std::string& arquivo);

// A GUI application on the offscreen platform (fonts and painting need one; no display);
// nullptr when the process already has one.
std::unique_ptr<QGuiApplication> aplicacaoSemTela();

// The main data module of the run, installed as the program's while alive.
class ModuloPrincipal {
public:
    ModuloPrincipal() : tdm_(core::AmbienteDoProcesso()) { core::definirDm(&tdm_); }
    ~ModuloPrincipal() { core::definirDm(nullptr); }
    ModuloPrincipal(const ModuloPrincipal&) = delete;
    ModuloPrincipal& operator=(const ModuloPrincipal&) = delete;
    core::Tdm& tdm() { return tdm_; }

private:
    core::Tdm tdm_;
};

// The report module of the request on the main module's database, with the layout caption's
// version and the unit set. Throws core::ErroUsuario for an entry without report.
std::unique_ptr<reports::ModuloRelatorio> criaModuloQuadro(const statements::PedidoQuadro& pedido,
                                                           core::Tdm& principal);

}  // namespace edumetra::cli

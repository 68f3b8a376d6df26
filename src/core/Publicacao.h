#pragma once
// Publication of a previewed report on the transparency portal: what the main data module
// needs from the report (its PDF) and from the publication service, which the program
// installs (nothing is published while none is installed).

#include <filesystem>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::core {

// A report that can write itself as a PDF file.
class RelatorioExportavel {
public:
    virtual ~RelatorioExportavel() = default;
    virtual void ExportaPDF(const std::filesystem::path& arquivo) = 0;
};

// The keys of one publication in TAB_TRANSP_WEB.
struct PedidoPublicacao {
    std::string exercicio;  // fiscal year
    std::string entidade;   // entity code
    std::string grupo;      // "PRESTACAO"
    std::string subgrupo;   // "RELPRESTACAO"
    std::string sigla;      // report key, "QUADRO 1_ENSINO"
    std::string titulo;     // report title
    std::string periodo;    // quarter text; empty: none
    std::string item;       // "Anexos do Ensino - Audesp"; empty: none
};

class ServicoPublicacao {
public:
    virtual ~ServicoPublicacao() = default;
    // Whether the entity takes part in the portal and the user may publish; false on any error.
    virtual bool PodePublicar(db::Connection& conexao) = 0;
    // Exports and stores the report; false (after telling the user) when it fails.
    virtual bool GravaPublicacao(const PedidoPublicacao& pedido,
                                 RelatorioExportavel& relatorio) = 0;
};

}  // namespace edumetra::core

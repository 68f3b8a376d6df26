#pragma once
// The publication service of the program: the right check, the PDF through a private
// temporary file, the protected write of TAB_TRANSP_WEB and the audit of the written row.

#include <memory>
#include <string>

#include "audit/Dados_Log.h"
#include "core/BaseDados.h"
#include "core/Publicacao.h"
#include "publish/GravaPublicacao.h"
#include "publish/PodePublicar.h"

namespace edumetra::publish {

enum class ResultadoPublicacao { Publicado, Substituido };

class Publicador : public core::ServicoPublicacao {
public:
    // codigoUsuario: the user's code in the suite (command-line position 2 of the desktop
    // program, --usuario or NUVA_CODIGO on the command line).
    Publicador(core::Tdm& principal, std::string codigoUsuario);

    bool PodePublicar(db::Connection& conexao) override;
    bool GravaPublicacao(const core::PedidoPublicacao& pedido, core::RelatorioExportavel& relatorio) override;

    // The right check with its reason (errors propagate).
    DireitoPublicacao VerificaDireito();
    // Exports, stores and logs; errors propagate (no message). A duplicate key re-aligns the
    // key generator before the error leaves.
    ResultadoPublicacao Publica(const core::PedidoPublicacao& pedido, core::RelatorioExportavel& relatorio);

    audit::TdmLog& dmLog() { return dmLog_; }

private:
    // Audit of one written row (before the publication's transaction commits).
    void DSPTAB_TRANSP_WEBAfterUpdateRecord(const LinhaGravada& linha);
    // A row the database refused: message, and the key generator re-aligned on a duplicate key.
    void DSTABWEBReconcileError(const std::string& erro);

    core::Tdm& principal_;
    std::string codigoUsuario_;
    audit::TdmLog dmLog_;
};

}  // namespace edumetra::publish

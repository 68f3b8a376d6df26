#pragma once
// The publication service of the program: the right check, the PDF through a private
// temporary file, the protected write of TAB_TRANSP_WEB and the audit of the written row.

#include <memory>
#include <optional>
#include <string>

#include "audit/Dados_Log.h"
#include "core/BaseDados.h"
#include "core/Publicacao.h"
#include "publish/GravaPublicacao.h"
#include "publish/PodePublicar.h"

namespace edumetra::publish {

enum class ResultadoPublicacao { Publicado, Substituido };

// What a publication stored, as the message that ends it says: the report's title, the
// period, the fiscal year and the entity, and whether an earlier one was replaced.
std::string textoPublicacao(const core::PedidoPublicacao& pedido, ResultadoPublicacao resultado);

class Publicador : public core::ServicoPublicacao {
public:
    // codigoUsuario: the user's code in the suite (command-line position 2 of the desktop
    // program, --usuario or NUVA_CODIGO on the command line).
    Publicador(core::Tdm& principal, std::string codigoUsuario);

    bool PodePublicar(db::Connection& conexao) override;
    // Publica, then a message saying what was stored; a failure is told instead (false).
    bool GravaPublicacao(const core::PedidoPublicacao& pedido,
                         core::RelatorioExportavel& relatorio) override;

    // The right check with its reason and the user it was about (errors propagate).
    VerificacaoDireito VerificaDireito();
    // Checks the right again, exports, and stores the row with its audit row (attributed to
    // the checked user, by SENHA's name and CPF) in the wait window; errors propagate (no
    // message): core::ErroUsuario when the user may not publish or another workstation holds
    // the entity too long. A duplicate key re-aligns the key generator before the error leaves.
    ResultadoPublicacao Publica(const core::PedidoPublicacao& pedido,
                                core::RelatorioExportavel& relatorio);

    audit::TdmLog& dmLog() { return dmLog_; }

private:
    // Audit of one written row, committed with the publication's transaction.
    std::optional<db::Transaction> DSPTAB_TRANSP_WEBAfterUpdateRecord(
        db::Transaction& publicacao, const LinhaGravada& linha, const audit::UsuarioLog& usuario);
    // A row the database refused: message, and the key generator re-aligned on a duplicate key.
    void DSTABWEBReconcileError(const std::string& erro);

    core::Tdm& principal_;
    std::string codigoUsuario_;
    audit::TdmLog dmLog_;
};

}  // namespace edumetra::publish

#pragma once
// Storing a report's PDF in TAB_TRANSP_WEB: one row per entity, group, subgroup, report key
// and quarter (a row of the same report without quarter is reused and receives it).
//
// The lookup and the write are one protected step: the transaction first locks the entity's
// registration row (CADCLI, SELECT ... WITH LOCK), so two workstations publishing the same
// report at the same moment take turns; the one that waited retries and finds the other's row.
// The wait is bounded: a workstation that holds the row longer is reported, not waited for.

#include <functional>
#include <optional>
#include <string>

#include "audit/TextosLog.h"
#include "core/Publicacao.h"
#include "core/TemposEspera.h"
#include "core/classe.cadcli.h"
#include "platform/db/Connection.h"

namespace edumetra::publish {

struct LinhaGravada {
    audit::TipoAtualizacao tipo = audit::TipoAtualizacao::Incluido;
    audit::RegistroAlteracao registro;  // the change record of the written row
};

// Writes the row in the transaction (the caller commits).
LinhaGravada gravaLinha(db::Transaction& tr, core::TCadCli& cadcli,
                        const core::PedidoPublicacao& pedido, const db::Bytes& pdf);

// The audit of a written row: written in the publication's transaction, or in another one that
// it answers uncommitted, to be committed with the publication (two phases).
using AuditoriaLinha = std::function<std::optional<db::Transaction>(db::Transaction& publicacao,
                                                                    const LinhaGravada& linha)>;

inline constexpr const char* kMensagemPublicacaoConcorrente =
    "Outra estação está publicando um relatório desta entidade no Portal da Transparência neste "
    "momento. "
    "Aguarde alguns instantes e tente novamente.";

// Runs gravaLinha and the audit, then commits both together: the publication and its audit
// row are stored together or not at all. The entity's row is waited for `esperaSegundos` at
// most in all; a workstation that holds it longer gives core::ErroUsuario
// (kMensagemPublicacaoConcorrente) and nothing is written. A conflict met after the other
// workstation committed starts again (at most five times, within the same bound).
LinhaGravada publicaComBloqueio(db::Connection& conexao, core::TCadCli& cadcli,
                                const core::PedidoPublicacao& pedido, const db::Bytes& pdf,
                                const AuditoriaLinha& auditoria,
                                int esperaSegundos = core::kTempoEsperaPublicacaoPadrao);

// Moves GEN_TAB_TRANSP_WEB_ID up to the highest CODIGO of the table (never down).
void realinhaGerador(db::Connection& conexao);

// Whether the error is a violation of a primary or unique key.
bool erroChaveUnica(const std::string& texto);

}  // namespace edumetra::publish

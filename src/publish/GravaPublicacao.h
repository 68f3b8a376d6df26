#pragma once
// Storing a report's PDF in TAB_TRANSP_WEB: one row per entity, group, subgroup, report key
// and quarter (a row of the same report without quarter is reused and receives it).
//
// The lookup and the write are one protected step: the transaction first locks the entity's
// registration row (CADCLI, SELECT ... WITH LOCK), so two workstations publishing the same
// report at the same moment take turns; the one that waited retries and finds the other's row.

#include <functional>
#include <string>

#include "audit/TextosLog.h"
#include "core/Publicacao.h"
#include "core/classe.cadcli.h"
#include "platform/db/Connection.h"

namespace edumetra::publish {

struct LinhaGravada {
    audit::TipoAtualizacao tipo = audit::TipoAtualizacao::Incluido;
    audit::RegistroAlteracao registro;  // the change record of the written row
};

// Writes the row in the transaction (the caller commits).
LinhaGravada gravaLinha(db::Transaction& tr, core::TCadCli& cadcli, const core::PedidoPublicacao& pedido,
                        const db::Bytes& pdf);

// Runs gravaLinha and aposGravar (the audit of the row) in one transaction and commits; a lock
// conflict with another publication rolls back and starts again (at most five times).
LinhaGravada publicaComBloqueio(db::Connection& conexao, core::TCadCli& cadcli,
                                const core::PedidoPublicacao& pedido, const db::Bytes& pdf,
                                const std::function<void(const LinhaGravada&)>& aposGravar);

// Moves GEN_TAB_TRANSP_WEB_ID up to the highest CODIGO of the table (never down).
void realinhaGerador(db::Connection& conexao);

// Whether the error is a violation of a primary or unique key.
bool erroChaveUnica(const std::string& texto);

}  // namespace edumetra::publish

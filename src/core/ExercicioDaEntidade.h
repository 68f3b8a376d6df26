#pragma once
// The entity's fiscal year, the one every figure of a print, a batch or a check is dated by,
// whichever front end or window asks.

#include <string_view>

#include "core/Ambiente.h"
#include "platform/db/Connection.h"

namespace edumetra::core {

inline constexpr const char* kOrigemExercicioEntidade = "CADCLI.MEXER";
inline constexpr const char* kOrigemExercicioConfiguracao = "NUVA.INI ([NUVA] Ano)";

// CADCLI.MEXER of the entity's row (condicaoParticao: the partition condition of
// TCadCli::FiltraDB, empty without partition). Without that row, or with MEXER NULL or blank,
// the year of the configuration ([NUVA] Ano), the one that named the database now open: the
// register only leaves the year out, it does not say another one. A MEXER that is there but
// is not a plausible year is refused, never replaced: ErroUsuario naming CADCLI.MEXER (and
// naming NUVA.INI when the configuration's year is the one read and is not plausible).
int ExercicioDaEntidade(db::Connection& conexao, const Ambiente& ambiente = AmbienteDoProcesso(),
                        std::string_view condicaoParticao = {});

}  // namespace edumetra::core

#include "core/ExercicioDaEntidade.h"

#include <optional>
#include <string>

#include "core/Configuracao.h"
#include "core/ExercicioPlausivel.h"
#include "platform/db/Statement.h"

namespace edumetra::core {

namespace {

// MEXER of the entity's row as text; nothing without the row or with MEXER NULL or blank.
std::optional<std::string> exercicioDoCadastro(db::Connection& conexao,
                                               std::string_view condicaoParticao) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT FIRST 1 MEXER FROM CADCLI" + std::string(condicaoParticao));
    st.execute();
    std::string texto;
    if (st.next()) texto = st[0].toString();  // "" for NULL; the digits of a numeric column
    tr.commit();
    if (texto.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return texto;
}

}  // namespace

int ExercicioDaEntidade(db::Connection& conexao, const Ambiente& ambiente,
                        std::string_view condicaoParticao) {
    if (const auto mexer = exercicioDoCadastro(conexao, condicaoParticao))
        return LerExercicio(*mexer, kOrigemExercicioEntidade);
    return LerExercicio(AnoAtual(LerConfiguracao(ambiente)), kOrigemExercicioConfiguracao);
}

}  // namespace edumetra::core

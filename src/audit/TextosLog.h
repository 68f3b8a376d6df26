#pragma once
// The texts of an audit entry: one field value, the primary and unique keys before and
// after the change, and the changed fields of the record.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace edumetra::audit {

// Kinds of update of a change record.
enum class TipoAtualizacao { Modificado = 0, Incluido = 1, Excluido = 2 };

enum class TipoCampo { Texto, Blob, Memo, Inteiro, Booleano, Decimal, Data, Hora, DataHora, Outro };

// One field of a changed record. An unassigned value (nullopt) is one the change did not
// touch: the old value of an inserted row, the new value of an unchanged field.
struct CampoAlterado {
    std::string nome;
    TipoCampo tipo = TipoCampo::Texto;
    std::optional<db::Value> antigo;
    std::optional<db::Value> novo;
};

using RegistroAlteracao = std::vector<CampoAlterado>;

// A key field of a table, in the order the system tables give it.
struct CampoChave {
    std::string nome;
};

// "Em branco" for unassigned, null or empty values; otherwise by type: integers "0",
// decimals "0.00" with '.', dates "DD/MM/YYYY", times "HH:MM:SS", timestamps both.
// Binary content (a PDF) is written as its size, never as its bytes.
std::string textoValorCampo(TipoCampo tipo, const std::optional<db::Value>& valor);

// "Old PK: ID=5", " -> New PK: ID=7", or both, by the kind of update.
std::string textoChavePK(const std::vector<CampoChave>& chave, const RegistroAlteracao& registro,
                         TipoAtualizacao tipo);
// The same over a unique key: "Old UNQ_IXU:" and " -> New UNQ_IXU:".
std::string textoChaveUnica(const std::vector<CampoChave>& chave, const RegistroAlteracao& registro,
                            TipoAtualizacao tipo);
// One line per inserted, deleted or changed field.
std::vector<std::string> textoCamposRegistro(const RegistroAlteracao& registro,
                                             TipoAtualizacao tipo);

}  // namespace edumetra::audit

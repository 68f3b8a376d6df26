#include "statements/ChaveLocalizacao.h"

#include <stdexcept>

#include "platform/rowset/CellConvert.h"

namespace edumetra::statements {

rowset::Cell chaveInteira(const rowset::RowSet& cds, std::string_view campo,
                          const std::string& valor) {
    const auto& def = cds.fieldDefs()[static_cast<std::size_t>(cds.fieldIndex(campo))];
    rowset::Cell chave(valor);
    rowset::cutToFieldSize(chave, def);
    if (chave.asString() != valor)
        throw std::runtime_error(
            "O código \"" + valor.substr(0, 40) + "\" do diário (coluna " + std::string(campo) +
            ") é mais longo que o campo do quadro (" + std::to_string(def.size) +
            " caracteres): o quadro não pode ser calculado sem juntar códigos diferentes.");
    return chave;
}

}  // namespace edumetra::statements

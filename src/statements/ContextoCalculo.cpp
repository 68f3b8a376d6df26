#include "statements/ContextoCalculo.h"

namespace edumetra::statements {

ContextoCalculo::ContextoCalculo(db::Connection& conexao, const PeriodoEnsino& periodo,
                                 std::string tipoQuadro2)
    : conexao_(conexao), periodo_(periodo), tipoQuadro2_(tipoQuadro2.empty() ? "O" : std::move(tipoQuadro2)) {}

db::Transaction& ContextoCalculo::Transacao() {
    if (!transacao_ || !transacao_->isActive()) transacao_.emplace(conexao_.begin(db::Isolation::Snapshot));
    return *transacao_;
}

bool ContextoCalculo::Reusa(const std::string& chave, rowset::RowSet& CDS) const {
    const auto it = guardados_.find(chave);
    if (it == guardados_.end()) return false;
    CDS.copyFrom(*it->second);
    return true;
}

void ContextoCalculo::Guarda(const std::string& chave, const rowset::RowSet& CDS) {
    auto copia = std::make_unique<rowset::RowSet>("reuso");
    copia->copyFrom(CDS);
    guardados_[chave] = std::move(copia);
}

}  // namespace edumetra::statements

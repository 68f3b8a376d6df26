#include "statements/ContextoCalculo.h"

#include "statements/SomasDiario.h"

namespace edumetra::statements {

ContextoCalculo::ContextoCalculo(db::Connection& conexao, const PeriodoEnsino& periodo,
                                 std::string tipoQuadro2)
    : conexao_(conexao), periodo_(periodo), tipoQuadro2_(tipoQuadro2.empty() ? "O" : std::move(tipoQuadro2)) {}

db::Transaction& ContextoCalculo::Transacao() {
    if (cancelado_ && *cancelado_) throw CalculoInterrompido();
    if (transacao_ && transacao_->isActive()) return *transacao_;
    // The sums table is a structure change, committed before the snapshot begins.
    if (usaSomas_ && !tabelaSomas_) tabelaSomas_ = somas::garanteTabela(conexao_);
    transacao_.emplace(conexao_.begin(db::Isolation::Snapshot));
    diario_.clear();
    return *transacao_;
}

const std::string& ContextoCalculo::Diario() {
    db::Transaction& tr = Transacao();
    if (diario_.empty()) {
        const bool somas = usaSomas_ && tabelaSomas_.value_or(false) &&
                           somas::preenche(tr, periodo_.DataFim, colunas_);
        diario_ = somas ? somas::kTabela : "CONDIA_TCE";
    }
    return diario_;
}

const ClassificacaoDespesa& ContextoCalculo::Classificacao() {
    return Diario() == somas::kTabela ? classificacaoNasSomas() : classificacaoNoDiario();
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

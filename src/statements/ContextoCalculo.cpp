#include "statements/ContextoCalculo.h"

#include "statements/SomasDiario.h"

namespace edumetra::statements {

namespace {

std::string tipoOuOrcamento(std::string tipo) { return tipo.empty() ? "O" : std::move(tipo); }

}  // namespace

ContextoCalculo::ContextoCalculo(db::Connection& conexao, const PeriodoEnsino& periodo,
                                 std::string tipoQuadro2)
    : proprio_(
          std::make_unique<InstantaneoDiario>(conexao, std::vector<db::Date>{periodo.DataFim})),
      instantaneo_(proprio_.get()),
      periodo_(periodo),
      tipoQuadro2_(tipoOuOrcamento(std::move(tipoQuadro2))) {}

ContextoCalculo::ContextoCalculo(InstantaneoDiario& instantaneo, const PeriodoEnsino& periodo,
                                 std::string tipoQuadro2)
    : instantaneo_(&instantaneo),
      periodo_(periodo),
      tipoQuadro2_(tipoOuOrcamento(std::move(tipoQuadro2))) {}

db::Transaction& ContextoCalculo::Transacao() {
    if (cancelado_ && *cancelado_) throw CalculoInterrompido();
    return instantaneo_->Transacao();
}

const std::string& ContextoCalculo::Diario() {
    if (cancelado_ && *cancelado_) throw CalculoInterrompido();
    return instantaneo_->Diario(periodo_.DataFim);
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

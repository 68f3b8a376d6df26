#include "statements/InstantaneoDiario.h"

#include <algorithm>
#include <stdexcept>

#include "core/funcoes.h"

namespace edumetra::statements {

InstantaneoDiario::InstantaneoDiario(db::Connection& conexao, std::vector<db::Date> cortes)
    : conexao_(conexao), cortes_(std::move(cortes)) {
    if (cortes_.empty()) throw std::invalid_argument("InstantaneoDiario sem data de corte");
    ultimo_ = *std::max_element(cortes_.begin(), cortes_.end());
}

db::Transaction& InstantaneoDiario::Transacao() {
    if (transacao_ && transacao_->isActive()) return *transacao_;
    // The sums table is a structure change, committed before the snapshot begins.
    if (usaSomas_ && !tabelaSomas_) tabelaSomas_ = somas::garanteTabela(conexao_);
    transacao_.emplace(conexao_.begin(db::Isolation::Snapshot));
    somasEscritas_.reset();
    return *transacao_;
}

bool InstantaneoDiario::serve(const db::Date& dataFim) const {
    if (dataFim == ultimo_) return true;
    const bool porMes = std::any_of(cortes_.begin(), cortes_.end(),
                                    [&](const db::Date& d) { return d != ultimo_; });
    return porMes && dataFim < ultimo_ &&
           dataFim.day == core::UltimoDiaMes(dataFim.year, dataFim.month);
}

const std::string& InstantaneoDiario::Diario(const db::Date& dataFim) {
    static const std::string somas = somas::kTabela, diario = "CONDIA_TCE";
    db::Transaction& tr = Transacao();
    if (!somasEscritas_) {
        const bool porMes = std::any_of(cortes_.begin(), cortes_.end(),
                                        [&](const db::Date& d) { return d != ultimo_; });
        somasEscritas_ = usaSomas_ && tabelaSomas_.value_or(false) &&
                         somas::preenche(tr, ultimo_, colunas_, porMes);
    }
    return *somasEscritas_ && serve(dataFim) ? somas : diario;
}

}  // namespace edumetra::statements

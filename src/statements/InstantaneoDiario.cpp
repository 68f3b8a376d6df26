#include "statements/InstantaneoDiario.h"

#include <algorithm>
#include <stdexcept>

#include "core/ConexoesParalelas.h"
#include "platform/db/Error.h"
#include "platform/db/LockTimeout.h"
#include "statements/SomasParalelas.h"

namespace edumetra::statements {

struct InstantaneoDiario::Parte {
    db::Connection conexao;
    std::optional<db::Transaction> transacao;
};

InstantaneoDiario::InstantaneoDiario(db::Connection& conexao, std::vector<db::Date> cortes)
    : conexao_(conexao), cortes_(std::move(cortes)), conexoes_(core::ConexoesParalelas()) {
    if (cortes_.empty()) throw std::invalid_argument("InstantaneoDiario sem data de corte");
    ultimo_ = *std::max_element(cortes_.begin(), cortes_.end());
}

InstantaneoDiario::~InstantaneoDiario() = default;

// Opens the other attachments, then begins every snapshot behind the gate. On any failure the
// other attachments are let go and the computation's snapshot, if begun, stays alone.
void InstantaneoDiario::iniciaComPartes() {
    try {
        for (int i = 1; i < conexoes_; ++i)
            partes_.push_back(
                std::make_unique<Parte>(Parte{db::Connection::open(conexao_.params()), {}}));
        db::Transaction portao = db::beginProtectedRead(conexao_, "CONDIA_TCE", esperaPortao_);
        transacao_.emplace(conexao_.begin(db::Isolation::Snapshot));
        for (auto& parte : partes_)
            parte->transacao.emplace(parte->conexao.begin(db::Isolation::Snapshot));
        portao.commit();
    } catch (const db::Error&) {
        partes_.clear();
    }
}

db::Transaction& InstantaneoDiario::Transacao() {
    if (transacao_ && transacao_->isActive()) return *transacao_;
    // The sums table is a structure change, committed before the snapshot begins.
    if (usaSomas_ && !tabelaSomas_) tabelaSomas_ = somas::garanteTabela(conexao_);
    partes_.clear();
    transacao_.reset();
    if (usaSomas_ && tabelaSomas_.value_or(false) && conexoes_ > 1) iniciaComPartes();
    if (!transacao_) transacao_.emplace(conexao_.begin(db::Isolation::Snapshot));
    somasEscritas_.reset();
    return *transacao_;
}

std::vector<db::Date> InstantaneoDiario::cortesAnteriores() const {
    std::vector<db::Date> anteriores;
    for (const db::Date& d : cortes_)
        if (d < ultimo_) anteriores.push_back(d);
    std::sort(anteriores.begin(), anteriores.end());
    anteriores.erase(std::unique(anteriores.begin(), anteriores.end()), anteriores.end());
    return anteriores;
}

bool InstantaneoDiario::serve(const db::Date& dataFim) const {
    return std::find(cortes_.begin(), cortes_.end(), dataFim) != cortes_.end();
}

// Writes the sums split over the parts when there are any, else (or when that fails) in one
// pass; the parts are let go either way.
void InstantaneoDiario::preenche() {
    conexoesUsadas_ = 0;
    somasEscritas_ = false;
    if (!usaSomas_ || !tabelaSomas_.value_or(false)) return;
    if (!partes_.empty()) {
        std::vector<db::Transaction*> transacoes;
        for (auto& parte : partes_) transacoes.push_back(&*parte->transacao);
        bool escritas = false;
        try {
            escritas = somas::preencheEmPartes(*transacao_, transacoes, ultimo_, colunas_,
                                               cortesAnteriores());
        } catch (const db::Error&) {
            partes_
                .clear();  // stopped: the statements read the ledger, and stop at their next query
            return;
        }
        if (escritas) conexoesUsadas_ = static_cast<int>(partes_.size()) + 1;
        partes_.clear();
    }
    if (!conexoesUsadas_ && somas::preenche(*transacao_, ultimo_, colunas_, cortesAnteriores()))
        conexoesUsadas_ = 1;
    somasEscritas_ = conexoesUsadas_ > 0;
}

const std::string& InstantaneoDiario::Diario(const db::Date& dataFim) {
    static const std::string somas = somas::kTabela, diario = "CONDIA_TCE";
    Transacao();
    if (!somasEscritas_) preenche();
    return *somasEscritas_ && serve(dataFim) ? somas : diario;
}

}  // namespace edumetra::statements

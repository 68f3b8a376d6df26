#include "statements/ReusoQuadros.h"

#include <sstream>

namespace edumetra::statements {

namespace {

thread_local ReusoQuadros* escopoAtivo = nullptr;

}  // namespace

ReusoQuadros::ReusoQuadros() {
    if (escopoAtivo) return;
    escopoAtivo = this;
    externo_ = true;
}

ReusoQuadros::~ReusoQuadros() {
    if (externo_) escopoAtivo = nullptr;
}

std::string ReusoQuadros::chave(const std::string& quadro, const std::string& modo,
                                const PeriodoEnsino& periodo, const db::Connection& conexao) {
    std::ostringstream texto;
    texto << quadro << '|' << modo << '|' << periodo.Exercicio << '|' << periodo.DataIni << '|'
          << periodo.DataFim << '|' << periodo.Divisor << '|' << &conexao;
    return texto.str();
}

bool ReusoQuadros::reusa(const std::string& chave, rowset::RowSet& CDS) {
    if (!escopoAtivo) return false;
    const auto it = escopoAtivo->guardados_.find(chave);
    if (it == escopoAtivo->guardados_.end()) return false;
    CDS.copyFrom(*it->second);
    return true;
}

void ReusoQuadros::guarda(const std::string& chave, const rowset::RowSet& CDS) {
    if (!escopoAtivo) return;
    auto copia = std::make_unique<rowset::RowSet>("reuso");
    copia->copyFrom(CDS);
    escopoAtivo->guardados_[chave] = std::move(copia);
}

}  // namespace edumetra::statements

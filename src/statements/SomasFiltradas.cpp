#include "statements/SomasFiltradas.h"

namespace edumetra::statements {

namespace {

// Filters the row set for the duration of one reading.
class FiltroTemporario {
public:
    FiltroTemporario(rowset::RowSet& cds, const std::string& filtro) : cds_(cds) {
        cds_.setFilter(filtro);
        cds_.setFiltered(true);
        cds_.first();
    }
    ~FiltroTemporario() { cds_.setFiltered(false); }
    FiltroTemporario(const FiltroTemporario&) = delete;
    FiltroTemporario& operator=(const FiltroTemporario&) = delete;

private:
    rowset::RowSet& cds_;
};

std::vector<double> valores(const rowset::RowSet& cds, const std::vector<std::string>& campos) {
    std::vector<double> v;
    v.reserve(campos.size());
    for (const auto& campo : campos) v.push_back(cds.value(campo).asDouble());
    return v;
}

}  // namespace

std::vector<double> somaFiltrada(rowset::RowSet& cds, const std::string& filtro,
                                 const std::vector<std::string>& campos) {
    std::vector<double> somas(campos.size(), 0.0);
    FiltroTemporario f(cds, filtro);
    for (; !cds.eof(); cds.next()) {
        const auto linha = valores(cds, campos);
        for (std::size_t i = 0; i < somas.size(); ++i) somas[i] += linha[i];
    }
    return somas;
}

std::optional<std::vector<double>> valoresPrimeiraLinha(rowset::RowSet& cds,
                                                        const std::string& filtro,
                                                        const std::vector<std::string>& campos) {
    FiltroTemporario f(cds, filtro);
    if (cds.isEmpty()) return std::nullopt;
    return valores(cds, campos);
}

}  // namespace edumetra::statements

#pragma once
// Traces amounts of computed statements back to the ledger entries or lines behind them, in
// one computation context: the statements are computed once in its snapshot and every
// ledger query of the drill-down reads the same snapshot.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "insight/ColunasDiario.h"
#include "insight/Detalhamento.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::insight {

// The amount asked for: list entry, row set (empty: the entry's first), row (from 1, as in
// the JSON output) and column.
struct ValorPedido {
    std::string quadro;
    std::string conjunto;
    std::size_t linha = 0;
    std::string coluna;
};

// Quadro 3's rows without its own exclusions (the rows Quadros 5, 5.1 and 6 read): a row set
// the drill-down adds to Quadro 3's.
inline constexpr const char* kConjuntoQ3Base = "cdsQ3Base";

class Detalhador {
public:
    // `colunaHistorico`: the ledger's description column the installation names (shown when
    // the ledger has it).
    explicit Detalhador(statements::ContextoCalculo& contexto,
                        std::string colunaHistorico = kColunaHistoricoPadrao)
        : contexto_(contexto), colunaHistorico_(std::move(colunaHistorico)) {}

    // The entry computed in the context (once); Quadro 3 with kConjuntoQ3Base after its own.
    // Throws core::ErroUsuario for an unknown entry.
    const statements::ResultadoQuadro& resultado(const std::string& quadro);

    // Takes the entry's result as computed already for the same period and unit (a copy), instead
    // of computing it again.
    void usaResultado(const std::string& quadro, const statements::ResultadoQuadro& calculado);

    // The entries or lines behind the amount. A caption cell (no amount) has none and total 0.
    // Throws core::ErroUsuario for an unknown entry, row set, row or column, and for an amount
    // that cannot be traced.
    Detalhamento detalha(const ValorPedido& pedido);

    // The amount columns of a row set of an entry that detalha traces (none when the entry or
    // row set is not traced).
    static std::vector<std::string> colunasDetalhaveis(const std::string& quadro,
                                                       const std::string& conjunto);

private:
    const statements::ResultadoQuadro& calculado(const std::string& quadro,
                                                 const std::string& conjunto);
    std::vector<Componente> componentes(const struct ReferenciaLinhas& referencia);
    const ColunasDiario& colunasDiario();

    statements::ContextoCalculo& contexto_;
    std::string colunaHistorico_;
    std::optional<ColunasDiario> colunasDiario_;
    std::map<std::string, statements::ResultadoQuadro> resultados_;
};

}  // namespace edumetra::insight

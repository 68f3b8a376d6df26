// Quadro 7 (estimated ten-day transfer): the collected revenue is Quadro 1's total line, the
// transfers are the ledger's transfer entries of education applications from own sources.

#include "insight/DescricaoQuadros.h"

namespace edumetra::insight {

namespace {

const char* const kJuncoes = " LEFT JOIN DESCON C ON C.CONTA = P.CONTA LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG";
const char* const kRepasses =
    " WHERE P.BALCO LIKE '8991102%'"
    " AND P.IE > 3 AND P.IE < 33"
    " AND P.DATAE <= :DATAFIM"
    " AND COALESCE(C.VINGRUPO, P.VINGRUPO) LIKE '2%'"
    " AND P.FONGRUPO IN ('01')";

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ8") return {"VALOR"};
    return {};
}

std::optional<OrigemValor> origem(const std::string&, const LinhaConjunto& linha, const std::string&) {
    const int seq = linha["SEQ"].asInteger();
    if (seq == 1) return OrigemValor{{}, {{"1", "cdsQ1", "SEQ = 50", "ACUMULADO", 1, false}}};
    if (seq == 2) return OrigemValor{{{kJuncoes, kRepasses, {}, Sinal::CreditoMenosDebito, 1}}, {}};
    return std::nullopt;  // the percentage and the verdict
}

}  // namespace

const DescricaoQuadro& descricaoQuadro7() {
    static const DescricaoQuadro d{"7", colunas, origem};
    return d;
}

}  // namespace edumetra::insight

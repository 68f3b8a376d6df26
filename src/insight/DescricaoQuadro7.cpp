// Quadro 7 (estimated ten-day transfer): the collected revenue is Quadro 1's total line, the
// transfers are the ledger's transfer entries of education applications from own sources.

#include "insight/DescricaoQuadros.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro8.h"

namespace edumetra::insight {

namespace {

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ8") return {"VALOR"};
    return {};
}

std::optional<OrigemValor> origem(const std::string&, const LinhaConjunto& linha,
                                  const std::string&) {
    const int seq = linha["SEQ"].asInteger();
    using namespace statements;
    if (seq == 1)
        return OrigemValor{{},
                           {{"1", "cdsQ1", "SEQ = " + std::to_string(kLinhaTotalReceitasQ1),
                             "ACUMULADO", 1, false}}};
    if (seq == 2)
        return OrigemValor{{{kJuncoesRepasses, kFiltroRepasses, {}, Sinal::CreditoMenosDebito, 1}},
                           {}};
    return std::nullopt;  // the percentage and the verdict
}

}  // namespace

const RegistroDescricao registro{{"7", colunas, origem}};

}  // namespace edumetra::insight

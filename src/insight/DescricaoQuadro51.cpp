// Quadro 5.1: the balance of earlier years is read from the ledger, the year's income from
// Quadro 2's rows; the net lines subtract the deductions from the lines above them, and the
// pending balance is what is left to apply of part A's total.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro51.h"

namespace edumetra::insight {

namespace {

using statements::kRendimentoFundefQ2;

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ51A" || conjunto == "cdsQ51C") return {"VALOR"};
    if (conjunto == "cdsQ51B") return {"DOTACAO", "EMPENHADO", "LIQUIDADO", "PAGO"};
    return {};
}

std::optional<OrigemValor> receitas(int ordem) {
    if (ordem == 1)
        return OrigemValor{
            {{"", statements::condicaoSaldoFundef(), {}, Sinal::DebitoMenosCredito, 1}}, {}};
    if (ordem == 2)
        return OrigemValor{{}, {{"2", "cdsQ2", kRendimentoFundefQ2, "ACUMULADO", 1, false}}};
    if (ordem == 3) return OrigemValor{{}, {{"5.1", "cdsQ51A", "ORDEM <= 2", "VALOR", 1, false}}};
    return std::nullopt;
}

std::optional<OrigemValor> liquida(int ordem, const std::string& coluna) {
    for (const auto& l : statements::linhasLiquidasQ51())
        if (l.ordem == ordem)
            return OrigemValor{{},
                               {{"5.1", "cdsQ51B", l.minuendo, coluna, 1, false},
                                {"5.1", "cdsQ51B", l.deducoes, coluna, -1, false}}};
    // The application and deduction lines: Quadro 3's rows without its exclusions.
    for (const auto& l : statements::linhasAplicacaoQ51())
        if (l.ordem == ordem) {
            const bool dotacao = coluna == "DOTACAO";
            if (dotacao && l.dotacao.empty()) return OrigemValor{};
            return OrigemValor{{},
                               {{"3", "cdsQ3Base", dotacao ? l.dotacao : l.execucao,
                                 dotacao ? "ATUALIZADO" : coluna, 1, false}}};
        }
    return std::nullopt;
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    if (conjunto == "cdsQ51A") return receitas(ordem);
    if (conjunto == "cdsQ51B") return liquida(ordem, coluna);
    return OrigemValor{{},
                       {{"5.1", "cdsQ51A", "ORDEM = 3", "VALOR", 1, false},
                        {"5.1", "cdsQ51B", "ORDEM = 30", "EMPENHADO", -1, false}}};
}

}  // namespace

const RegistroDescricao registro{{"5.1", colunas, origem}};

}  // namespace edumetra::insight

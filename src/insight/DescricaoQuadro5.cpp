// Quadro 5, parts A and B: the receipt lines read Quadro 2's rows, the receipt base adds the
// lines above it, the retention and result lines read Quadro 1's and Quadro 2's rows.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro5.h"

namespace edumetra::insight {

namespace {

using namespace statements;

ReferenciaLinhas linhas(const char* quadro, const char* conjunto, const std::string& filtro,
                        const char* coluna, bool absoluto = false) {
    return {quadro, conjunto, filtro, coluna, 1, absoluto};
}

std::optional<OrigemValor> receitas(const LinhaConjunto& linha, const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    const bool previsto = coluna == "VALOR1";
    if (ordem == 1)
        return OrigemValor{
            {},
            {linhas("2", "cdsQ2", kQ5TransferenciasFundeb, previsto ? "PREV_ATUAL" : "ACUMULADO")}};
    if (ordem == 2)
        return OrigemValor{
            {}, {linhas("2", "cdsQ2", kQ5AplicacoesFundeb, previsto ? "PREV_ATUAL" : "ACUMULADO")}};
    if (ordem >= 3 && ordem <= 8) {
        const char* filtros[] = {kQ5ComplementacaoVAAF, kQ5ComplementacaoVAAT,
                                 kQ5ComplementacaoVAAR};
        const bool rendimento = ordem % 2 == 0;
        const char* campo = rendimento ? (previsto ? "PREV_ATUALF" : "ACUMULADOF")
                                       : (previsto ? "PREV_ATUAL" : "ACUMULADO");
        return OrigemValor{{}, {linhas("2", "cdsFundeb", filtros[(ordem - 3) / 2], campo)}};
    }
    if (ordem == 9) return OrigemValor{{}, {linhas("5", "cdsQ5A", "ORDEM <= 6", coluna.c_str())}};
    return std::nullopt;  // line 10 is 70 % of line 9
}

std::optional<OrigemValor> resultado(const LinhaConjunto& linha, const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    const bool previsto = coluna == "VALOR1";
    const auto retido =
        linhas("1", "cdsQ1", kQ5Retencoes, previsto ? "PREV_ATUAL" : "ACUMULADO", true);
    if (ordem == 1) return OrigemValor{{}, {retido}};
    if (ordem == 2 && previsto)
        return OrigemValor{{},
                           {linhas("2", "cdsQ2", kQ5TransferenciasRecebidas, "ACUMULADO", true)}};
    if (ordem == 2) return OrigemValor{{}, {retido}};
    if (ordem == 3 && !previsto)
        return OrigemValor{{},
                           {linhas("2", "cdsQ2", kQ5TransferenciasRecebidas, "ACUMULADO"),
                            linhas("1", "cdsQ1", kQ5Retencoes, "ACUMULADO")}};
    return std::nullopt;
}

// Part C: the expenditure lines sum Quadro 3's rows (without its exclusions); the net lines
// subtract the deductions from them. Parts D and E sum Quadro 3's rows too.
std::optional<OrigemValor> despesas(const LinhaConjunto& linha, const std::string& coluna) {
    const int ordem = linha["ORDEM"].asInteger();
    for (const auto& l : linhasLiquidasQ5())
        if (l.ordem == ordem)
            return OrigemValor{{},
                               {{"5", "cdsQ5C", l.minuendo, coluna, 1, false},
                                {"5", "cdsQ5C", l.deducoes, coluna, -1, false}}};
    const auto condicoes = condicoesDespesaQ5(ordem);
    const bool dotacao = coluna == "DOTACAO";
    return OrigemValor{{},
                       {{"3", "cdsQ3Base", dotacao ? condicoes.dotacao : condicoes.execucao,
                         dotacao ? "ATUALIZADO" : coluna, 1, false}}};
}

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ5A" || conjunto == "cdsQ5B") return {"VALOR1", "VALOR2"};
    if (conjunto == "cdsQ5C") return {"DOTACAO", "EMPENHADO", "LIQUIDADO", "PAGO"};
    if (conjunto == "cdsQ5D" || conjunto == "cdsQ5E") return {"EMPENHADO", "LIQUIDADO", "PAGO"};
    return {};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    if (conjunto == "cdsQ5A") return receitas(linha, coluna);
    if (conjunto == "cdsQ5B") return resultado(linha, coluna);
    if (conjunto == "cdsQ5C") return despesas(linha, coluna);
    if (conjunto == "cdsQ5D")
        return OrigemValor{{}, {{"3", "cdsQ3Base", filtroVAATCapital(), coluna, 1, false}}};
    if (conjunto == "cdsQ5E")
        return OrigemValor{{}, {{"3", "cdsQ3Base", filtroVAATInfantil(), coluna, 1, false}}};
    return std::nullopt;
}

}  // namespace

const RegistroDescricao registro{{"5", colunas, origem}};

}  // namespace edumetra::insight

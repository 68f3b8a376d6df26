/*
 * Builds the requests for two quarters, has their statements calculated and hands both to
 * comparaQuadros, which does the comparing. From the second quarter on, both come from a single
 * calculaPeriodos call on the current connection. For the first quarter each is calculated by
 * itself, the earlier one on the previous year's connection. The threshold is read separately by
 * limiteVariacao and passed in by the caller as a plain number.
 */
#include "export/ComparacaoTrimestre.h"

#include <cstdlib>
#include <stdexcept>

#include "core/ErroUsuario.h"
#include "core/funcoes.h"
#include "export/CalculoLote.h"
#include "export/ComparacaoQuadros.h"

namespace edumetra::exports {

namespace {

// A batch of one entry. A failure comes back inside the entry, so it is thrown again here: with
// its original type when the exception was kept, otherwise as a runtime_error carrying only the
// text.
statements::ResultadoQuadro calcula(db::Connection& conexao,
                                    const statements::PedidoQuadro& pedido) {
    auto calculadas = calculaEntradas(conexao, pedido, {pedido.entrada});
    if (!calculadas.front().resultado) {
        if (calculadas.front().falha) std::rethrow_exception(calculadas.front().falha);
        throw std::runtime_error(calculadas.front().erro);
    }
    return std::move(*calculadas.front().resultado);
}

}  // namespace

statements::PedidoQuadro pedidoDoTrimestre(const std::string& entrada, int exercicio, int trimestre,
                                           int unidade) {
    statements::PedidoQuadro pedido;
    pedido.entrada = entrada;
    pedido.exercicio = exercicio;
    // Quarter 2 runs from month 3 * 2 - 2 = 4 to month 3 * 2 = 6; the formula holds only for 1..4.
    pedido.de = {exercicio, 3 * trimestre - 2, 1};
    pedido.ate = {exercicio, 3 * trimestre, core::UltimoDiaMes(exercicio, 3 * trimestre)};
    pedido.unidade = unidade;
    return pedido;
}

std::optional<double> lePercentual(std::string texto) {
    for (char& c : texto)
        if (c == ',') c = '.';
    char* fim = nullptr;
    const double v = std::strtod(texto.c_str(), &fim);
    // The whole text must be consumed: "20%" stops at the percent sign and is refused. Writing !(v
    // >= 0) instead of v < 0 refuses NaN as well.
    if (texto.empty() || *fim != '\0' || !(v >= 0)) return std::nullopt;
    return v;
}

double limiteVariacao(const core::IniFile& nuva) {
    const std::string texto = nuva.read("EDUMETRA", "LIMITE_VARIACAO");
    // Only an empty value falls back to the default; text that cannot be read is reported instead.
    if (texto.empty()) return kLimiteVariacaoPadrao;
    const auto v = lePercentual(texto);
    if (!v)
        throw core::ErroUsuario("LIMITE_VARIACAO inválido na seção EDUMETRA do NUVA.INI: " + texto +
                                " (use um percentual, ex.: 20).");
    return *v;
}

statements::ResultadoQuadro comparaComTrimestreAnterior(db::Connection& conexao,
                                                        db::Connection* conexaoAnterior,
                                                        const std::string& entrada, int exercicio,
                                                        int trimestre, int unidade, double limite,
                                                        const std::string& tipoQuadro2) {
    auto pedido = [&](int ano, int t) {
        auto p = pedidoDoTrimestre(entrada, ano, t, unidade);
        p.tipoQuadro2 = tipoQuadro2;
        return p;
    };
    if (trimestre > 1) {
        // Both quarters from one state of the ledger.
        auto quadros = calculaPeriodos(
            conexao, {pedido(exercicio, trimestre), pedido(exercicio, trimestre - 1)});
        // Index 0 is the current quarter, as requested above; swapping the two would invert the
        // sign of every movement.
        return comparaQuadros(quadros[0], quadros[1], limite);
    }
    // Calculated before the connection check, so an error in the current quarter is reported ahead
    // of the missing database.
    const auto atual = calcula(conexao, pedido(exercicio, trimestre));
    if (!conexaoAnterior)
        throw core::ErroUsuario("Não há o que comparar: a base de dados do exercício " +
                                std::to_string(exercicio - 1) + " não foi encontrada.");
    return comparaQuadros(atual, calcula(*conexaoAnterior, pedido(exercicio - 1, 1)), limite);
}

}  // namespace edumetra::exports

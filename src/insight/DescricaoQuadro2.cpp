// Quadro 2: each detail row is one group of its line's ledger queries (source group,
// application, revenue code, category); the collection is matched without the category and
// the deductions are subtracted. The complementation rows are ungrouped sums of their line.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro2.h"
#include "statements/UClasseEnsinoQuadro2.h"

namespace edumetra::insight {

namespace {

using statements::ComplementacaoQ2;
using statements::LinhaQ2;

struct CampoGrupo {
    const char* campo;
    const char* expressao;
};

const CampoGrupo kGrupo[] = {{"FONGRUPO", "P.FONGRUPO"},
                             {"VINGRUPO", "P.VINGRUPO"},
                             {"VINCODIGO", "P.VINCODIGO"},
                             {"CODRE", "P.CODRE"},
                             {"CATEC", "T.CATEC"}};

// The line's filter restricted to the row's group (with or without its category).
FiltroDiario doGrupo(const std::string& condicao, const LinhaConjunto& linha, bool comCategoria,
                     Sinal sinal) {
    FiltroDiario f{statements::kJuncoesDetalheQ2, condicao, {}, sinal};
    for (const auto& c : kGrupo) {
        if (!comCategoria && std::string(c.campo) == "CATEC") continue;
        f.condicao += std::string(" AND COALESCE(") + c.expressao + ",'') = :" + c.campo;
        f.parametros.emplace_back(c.campo, db::Value(linha[c.campo].asString()));
    }
    return f;
}

std::optional<OrigemValor> detalhe(const LinhaConjunto& linha, const std::string& coluna) {
    static const LinhaQ2 linhas[] = {LinhaQ2::TransferenciasVinculadas,
                                     LinhaQ2::AplicacoesVinculadas, LinhaQ2::TransferenciasFundeb,
                                     LinhaQ2::AplicacoesFundeb};
    const int seq = linha["SEQ"].asInteger();
    if (seq < 1 || seq > 4) return std::nullopt;
    const auto f = statements::filtrosQuadro2(linhas[seq - 1]);
    OrigemValor o;
    auto acrescenta = [&](const std::string& condicao, bool comCategoria, Sinal sinal) {
        if (!condicao.empty()) o.filtros.push_back(doGrupo(condicao, linha, comCategoria, sinal));
    };
    if (coluna == "PREV_INICIAL") acrescenta(f.Filtro1, true, Sinal::DebitoMenosCredito);
    if (coluna == "PREV_ATUAL") acrescenta(f.Filtro2, true, Sinal::DebitoMenosCredito);
    if (coluna == "ACUMULADO") {
        acrescenta(f.Filtro3, false, Sinal::CreditoMenosDebito);
        acrescenta(f.Filtro4, true, Sinal::DebitoMenosCredito);  // subtracted
    }
    return o;  // ACUMULADOF: always 0 on detail rows
}

std::optional<OrigemValor> complementacao(const LinhaConjunto& linha, const std::string& coluna) {
    const int seq = linha["SEQ"].asInteger();
    if (seq < 22 || seq > 24) return std::nullopt;
    const auto f = statements::filtrosComplementacao(seq == 22   ? ComplementacaoQ2::VAAF
                                                     : seq == 23 ? ComplementacaoQ2::VAAT
                                                                 : ComplementacaoQ2::VAAR);
    const bool invertido = seq != 22;
    auto filtro = [](const std::string& condicao, Sinal sinal) {
        return condicao.empty() ? std::vector<FiltroDiario>{}
                                : std::vector<FiltroDiario>{{"", condicao, {}, sinal}};
    };
    if (coluna == "PREV_INICIAL")
        return OrigemValor{filtro(f.Filtro1, Sinal::CreditoMenosDebito), {}};
    if (coluna == "PREV_ATUAL")
        return OrigemValor{
            filtro(f.Filtro2, invertido ? Sinal::DebitoMenosCredito : Sinal::CreditoMenosDebito),
            {}};
    if (coluna == "PREV_ATUALF")
        return OrigemValor{filtro(f.Filtro3, Sinal::CreditoMenosDebito), {}};
    // The transfers are subtracted from 0, as queried.
    if (coluna == "ACUMULADO")
        return OrigemValor{
            filtro(f.Filtro4, invertido ? Sinal::CreditoMenosDebito : Sinal::DebitoMenosCredito),
            {}};
    if (coluna == "ACUMULADOF")
        return OrigemValor{filtro(f.Filtro5, Sinal::CreditoMenosDebito), {}};
    return std::nullopt;
}

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ2") return {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO", "ACUMULADOF"};
    if (conjunto == "cdsFundeb")
        return {"PREV_INICIAL", "PREV_ATUAL", "PREV_ATUALF", "ACUMULADO", "ACUMULADOF"};
    return {};
}

std::optional<OrigemValor> origem(const std::string& conjunto, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    return conjunto == "cdsQ2" ? detalhe(linha, coluna) : complementacao(linha, coluna);
}

}  // namespace

const RegistroDescricao registro{{"2", colunas, origem}};

}  // namespace edumetra::insight

// Quadro 4: each row is one group of its line's queries (entity, application, bank account
// and, in section 2, source group): the opening balance, the year's entries and exits over
// the entries of that group, and the balance from the three.

#include "insight/DescricaoQuadros.h"
#include "statements/ConsultasQuadro4.h"
#include "statements/FiltrosQuadro4.h"

namespace edumetra::insight {

namespace {

using statements::LinhaQuadro4;

const LinhaQuadro4* linhaDoQuadro(int seq) {
    for (const auto& l : statements::linhasQuadro4())
        if (l.Seq == seq) return &l;
    return nullptr;
}

// The line's filter restricted to the row's group (the text columns as the query reads them).
FiltroDiario doGrupo(const LinhaQuadro4& linhaQ4, const std::string& condicao,
                     const LinhaConjunto& linha, Sinal sinal, int fator, bool juntaFontes) {
    FiltroDiario f{statements::juncoesQuadro4(juntaFontes), condicao, {}, sinal, fator};
    f.condicao += " AND COALESCE(P.UG, -1) = :UG";
    f.parametros.emplace_back("UG", db::Value(linha["UG"].isNull() ? -1 : linha["UG"].asInteger()));
    struct Campo {
        const char* campo;
        const char* expressao;
    };
    static const Campo campos[] = {{"ADM", "E.ADM"},
                                   {"FONGRUPO", "P.FONGRUPO"},
                                   {"VINGRUPO", statements::kVingrupoQ4},
                                   {"VINCODIGO", statements::kVincodigoQ4},
                                   {"CONTA", "P.CONTA"}};
    for (const auto& c : campos) {
        if (linhaQ4.Quadro == 1 && std::string(c.campo) == "FONGRUPO") continue;
        f.condicao += std::string(" AND COALESCE(") + c.expressao + ",'') = :" + c.campo;
        f.parametros.emplace_back(c.campo, db::Value(linha[c.campo].asString()));
    }
    return f;
}

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ4") return {"SALDO_ANT", "ENTRADAS", "SAIDAS", "SALDO"};
    return {};
}

std::optional<OrigemValor> origem(const std::string&, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const auto* l = linhaDoQuadro(linha["SEQ"].asInteger());
    if (!l) return std::nullopt;
    const auto f = statements::filtrosQuadro4(*l);
    const bool devedora = l->Quadro == 1, fontes = l->Quadro != 1;
    OrigemValor o;
    auto saldoAnterior = [&] {
        o.filtros.push_back(
            doGrupo(*l, f.FiltroSaldoAnt, linha,
                    devedora ? Sinal::DebitoMenosCredito : Sinal::CreditoMenosDebito, 1, fontes));
    };
    auto movimento = [&](bool entradas, int fator) {
        const bool debito = entradas == devedora;
        o.filtros.push_back(
            doGrupo(*l, f.FiltroMov, linha, debito ? Sinal::Debito : Sinal::Credito, fator, true));
    };
    if (coluna == "SALDO_ANT" || coluna == "SALDO") saldoAnterior();
    if (coluna == "ENTRADAS" || coluna == "SALDO") movimento(true, 1);
    if (coluna == "SAIDAS") movimento(false, 1);
    if (coluna == "SALDO") movimento(false, -1);
    return o;
}

}  // namespace

const RegistroDescricao registro{{"4", colunas, origem}};

}  // namespace edumetra::insight

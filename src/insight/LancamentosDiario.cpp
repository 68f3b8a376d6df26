#include "insight/LancamentosDiario.h"

#include "platform/db/Statement.h"

namespace edumetra::insight {

namespace {

std::string texto(const db::Value& v) { return v.isNull() ? std::string() : v.asText(); }
double valor(const db::Value& v) { return v.isNull() ? 0.0 : v.asDouble(); }

// Columns 0 to 4 are the ones every ledger has; the key and the description follow when present.
std::string consulta(const FiltroDiario& f, const ColunasDiario& c) {
    std::string colunas = "P.DATAE, P.BALCO, P.CODRE, P.DEBIT, P.CREDI";
    if (!c.chave.empty()) colunas += ", " + c.chave;
    if (!c.historico.empty()) colunas += ", " + c.historico;
    const std::string ordem = c.chave.empty() ? "P.DATAE, P.BALCO, P.CODRE, P.DEBIT, P.CREDI" : "P.DATAE, " + c.chave;
    return "SELECT " + colunas + " FROM CONDIA_TCE P" + f.juncoes + f.condicao + " ORDER BY " + ordem;
}

void aplicaSinal(std::vector<Lancamento>& lancamentos, Sinal sinal, int fator) {
    double creditoMenosDebito = 0;
    for (const auto& l : lancamentos) creditoMenosDebito += l.credito - l.debito;
    for (auto& l : lancamentos) {
        const double c = l.credito - l.debito;
        switch (sinal) {
            case Sinal::DebitoMenosCredito: l.valor = -c; break;
            case Sinal::CreditoMenosDebito: l.valor = c; break;
            case Sinal::DeducaoAbsoluta: l.valor = creditoMenosDebito < 0 ? c : -c; break;
            case Sinal::Debito: l.valor = l.debito; break;
            case Sinal::Credito: l.valor = l.credito; break;
        }
        l.valor *= fator;
    }
}

}  // namespace

std::vector<Lancamento> lancamentosDoFiltro(db::Transaction& transacao, const FiltroDiario& filtro,
                                            const statements::PeriodoEnsino& periodo, const ColunasDiario& colunas) {
    db::Statement st(transacao, consulta(filtro, colunas));
    if (filtro.condicao.find(":DATAFIM") != std::string::npos) st.bind("DATAFIM", periodo.DataFim);
    if (filtro.condicao.find(":DATALIMITE") != std::string::npos)
        st.bind("DATALIMITE", db::Date{periodo.Exercicio, 1, 31});
    for (const auto& [nome, v] : filtro.parametros) st.bind(nome, v);
    st.execute();
    const std::size_t chave = colunas.chave.empty() ? 0 : 5;
    const std::size_t historico = colunas.historico.empty() ? 0 : (chave ? 6 : 5);
    std::vector<Lancamento> lancamentos;
    while (st.next()) {
        Lancamento l{st[0].asDate(), std::nullopt, texto(st[1]), texto(st[2]), {}, valor(st[3]), valor(st[4]), 0};
        if (chave && !st[chave].isNull()) l.numero = st[chave].asInt();
        if (historico) l.historico = st[historico].toString();
        lancamentos.push_back(std::move(l));
    }
    aplicaSinal(lancamentos, filtro.sinal, filtro.fator);
    return lancamentos;
}

}  // namespace edumetra::insight

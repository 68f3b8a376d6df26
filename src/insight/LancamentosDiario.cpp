#include "insight/LancamentosDiario.h"

#include "platform/db/Statement.h"

namespace edumetra::insight {

namespace {

std::string texto(const db::Value& v) { return v.isNull() ? std::string() : v.asText(); }
double valor(const db::Value& v) { return v.isNull() ? 0.0 : v.asDouble(); }

std::string consulta(const FiltroDiario& f) {
    return "SELECT P.DATAE, P.PK_CONDIA_TCE, P.BALCO, P.CODRE, P.HISTORICO, P.DEBIT, P.CREDI"
           " FROM CONDIA_TCE P" + f.juncoes + f.condicao + " ORDER BY P.DATAE, P.PK_CONDIA_TCE";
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
                                            const statements::PeriodoEnsino& periodo) {
    db::Statement st(transacao, consulta(filtro));
    if (filtro.condicao.find(":DATAFIM") != std::string::npos) st.bind("DATAFIM", periodo.DataFim);
    if (filtro.condicao.find(":DATALIMITE") != std::string::npos)
        st.bind("DATALIMITE", db::Date{periodo.Exercicio, 1, 31});
    for (const auto& [nome, v] : filtro.parametros) st.bind(nome, v);
    st.execute();
    std::vector<Lancamento> lancamentos;
    while (st.next())
        lancamentos.push_back({st[0].asDate(), st[1].asInt(), texto(st[2]), texto(st[3]), texto(st[4]),
                               valor(st[5]), valor(st[6]), 0});
    aplicaSinal(lancamentos, filtro.sinal, filtro.fator);
    return lancamentos;
}

}  // namespace edumetra::insight

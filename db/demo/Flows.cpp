#include <algorithm>

#include "db/demo/Catalogue.h"
#include "db/demo/Ledger.h"
#include "db/demo/Registers.h"

namespace edumetra::demo {

namespace {

int ugDaReceita(const Receita& r) {
    return r.grupo == Grupo::Outra ? 4 : r.grupo == Grupo::Fundeb ? 3 : 1;
}

bool ehReceitaDeImpostos(Grupo g) {
    return g == Grupo::Imposto || g == Grupo::Divida || g == Grupo::Juros || g == Grupo::Federal ||
           g == Grupo::Estadual;
}

Fluxo lancamentoUnico(int peso, double anual, Lancamento base, bool aDebito) {
    return {1, peso, centavos(anual),
            [base, aDebito](LedgerWriter& w, Random& rnd, std::int64_t v, int dia) {
                Lancamento l = base;
                l.dia = dia;
                l.ie = ieMovimento(rnd);
                (aDebito ? l.debito : l.credito) = v;
                w.add(l);
            }};
}

void receitas(std::vector<Fluxo>& out) {
    for (const Receita& r : demo::receitas()) {
        const Lancamento base{.ug = ugDaReceita(r),
                              .balco = "621200000",
                              .codre = r.codre,
                              .fongrupo = r.fongrupo,
                              .vingrupo = r.vingrupo,
                              .vincodigo = r.vincodigo};
        out.push_back(lancamentoUnico(r.peso * 10, r.anual, base, false));
        if (r.retencaoFundeb) {
            Lancamento retencao = base;
            retencao.balco = "621310100";
            out.push_back(lancamentoUnico(r.peso * 3, r.anual * 0.2, retencao, true));
        }
        if (r.grupo == Grupo::Imposto || r.grupo == Grupo::Divida) {
            Lancamento deducao = base;  // refunds and discounts
            deducao.balco = "621390100";
            out.push_back(lancamentoUnico(1, r.anual * 0.008, deducao, true));
        }
        if (r.codre == "11145111")  // reversed collections
            out.push_back(lancamentoUnico(1, r.anual * 0.005, base, true));
    }
}

// Commitment, liquidation and payment of one expense: five rows.
void execucao(LedgerWriter& w, Random& rnd, const Lancamento& base, std::int64_t valor, int dia) {
    const int ultimo = w.diasNoAno();
    const bool pessoal = base.catec.starts_with("3.1");
    Lancamento l = base;
    l.dia = dia;
    l.ie = ieMovimento(rnd);
    l.balco = "622130100";
    l.credito = valor;
    w.add(l);

    const std::int64_t liquidado =
        pessoal ? valor
                : static_cast<std::int64_t>(rnd.around(0.95, 0.05) * static_cast<double>(valor));
    l.dia = std::min(ultimo, dia + rnd.between(0, 20));
    l.ie = ieMovimento(rnd);
    l.credito = 0;
    l.debito = liquidado;
    w.add(l);
    l.balco = "622130300";
    l.debito = 0;
    l.credito = liquidado;
    w.add(l);

    const int diaPagamento = l.dia + rnd.between(0, 30);
    const std::int64_t pago = diaPagamento > ultimo ? liquidado / 2 : liquidado;
    l.dia = std::min(ultimo, diaPagamento);
    l.ie = ieMovimento(rnd);
    l.credito = 0;
    l.debito = pago;
    w.add(l);
    l.balco = "622130400";
    l.debito = 0;
    l.credito = pago;
    w.add(l);
}

Fluxo despesa(int peso, double anual, Lancamento base) {
    return {5, peso, centavos(anual),
            [base](LedgerWriter& w, Random& rnd, std::int64_t v, int dia) {
                execucao(w, rnd, base, v, dia);
            }};
}

void despesas(std::vector<Fluxo>& out) {
    int ficha = 0;
    for (const Despesa& d : demo::despesas())
        out.push_back(despesa(d.peso * 10, d.anual,
                              {.ug = d.ug,
                               .fongrupo = d.fongrupo,
                               .vingrupo = d.vingrupo,
                               .vincodigo = d.vincodigo,
                               .funcao = d.funcao,
                               .subfuncao = d.subfuncao,
                               .catec = d.catec,
                               .ficha = ++ficha}));
    // a commitment of the previous year, classified only by its commitment record
    out.push_back(despesa(1, 70'000,
                          {.ug = 1,
                           .fongrupo = "01",
                           .vingrupo = "220",
                           .vincodigo = "000",
                           .pkemp = kEmpenhoAnterior}));
}

void financeiro(std::vector<Fluxo>& out) {
    for (const ContaBancaria& c : contasBancarias()) {
        const Lancamento base{.ug = c.ug, .balco = c.balco, .conta = c.conta};
        out.push_back(lancamentoUnico(c.peso * 3, c.entradasAno, base, true));
        out.push_back(
            lancamentoUnico(c.peso * 3, (c.saldoInicial + c.entradasAno) * 0.93, base, false));
    }
    for (const Disponibilidade& d : disponibilidades()) {
        const Lancamento base{.ug = d.vingrupo.starts_with("26") ? 3 : 1,
                              .balco = d.balco,
                              .fongrupo = d.fongrupo,
                              .vingrupo = d.vingrupo,
                              .vincodigo = d.vincodigo};
        if (d.entradasAno > 0)
            out.push_back(lancamentoUnico(d.peso * 2, d.entradasAno, base, false));
        if (d.saidasAno > 0) out.push_back(lancamentoUnico(d.peso * 2, d.saidasAno, base, true));
    }
    // ten-day transfers of own resources to education: a little over 25 % of the tax revenue
    double impostos = 0;
    for (const Receita& r : demo::receitas())
        if (ehReceitaDeImpostos(r.grupo)) impostos += r.anual;
    out.push_back(lancamentoUnico(3, impostos * 0.27,
                                  {.ug = 1,
                                   .balco = "899110201",
                                   .conta = "1001",
                                   .fongrupo = "01",
                                   .vingrupo = "220",
                                   .vincodigo = "000"},
                                  false));
}

}  // namespace

std::vector<Fluxo> fluxos() {
    std::vector<Fluxo> out;
    receitas(out);
    despesas(out);
    financeiro(out);
    return out;
}

std::vector<Fluxo> fluxosSemDespesas() {
    std::vector<Fluxo> out;
    receitas(out);
    financeiro(out);
    return out;
}

}  // namespace edumetra::demo

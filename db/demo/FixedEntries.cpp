#include <algorithm>
#include <utility>

#include "db/demo/Catalogue.h"
#include "db/demo/Ledger.h"

namespace edumetra::demo {

namespace {

constexpr int kAbertura = 1;   // 1 January
constexpr int kOrcamento = 2;  // 2 January

void previsoes(LedgerWriter& w, Random& rnd) {
    for (const Receita& r : receitas()) {
        Lancamento l{.ug = r.grupo == Grupo::Outra    ? 4
                           : r.grupo == Grupo::Fundeb ? 3
                                                      : 1,
                     .dia = kOrcamento,
                     .ie = 1,
                     .balco = "521110100",
                     .codre = r.codre,
                     .fongrupo = r.fongrupo,
                     .vingrupo = r.vingrupo,
                     .vincodigo = r.vincodigo};
        const double previsto = rnd.around(r.anual, 0.06);
        l.debito = centavos(previsto);
        w.add(l);
        if (r.retencaoFundeb) {
            l.balco = "521120101";
            l.debito = 0;
            l.credito = centavos(previsto * 0.2);
            w.add(l);
        }
        if (!rnd.chance(0.5)) continue;
        const double ajuste = rnd.around(previsto * 0.05, 0.5) * (rnd.chance(0.6) ? 1 : -1);
        l.dia = rnd.between(120, 250);
        l.ie = ieMovimento(rnd);
        l.balco = "521210100";
        l.debito = ajuste > 0 ? centavos(ajuste) : 0;
        l.credito = ajuste > 0 ? 0 : centavos(-ajuste);
        w.add(l);
        if (r.retencaoFundeb) {
            l.balco = "521210301";
            std::swap(l.debito, l.credito);
            l.debito /= 5;
            l.credito /= 5;
            w.add(l);
        }
    }
}

void dotacoes(LedgerWriter& w, Random& rnd) {
    int ficha = 0;
    for (const Despesa& d : despesas()) {
        Lancamento l{.ug = d.ug,
                     .dia = kOrcamento,
                     .ie = 1,
                     .balco = "522110100",
                     .debito = centavos(d.anual * 1.08),
                     .fongrupo = d.fongrupo,
                     .vingrupo = d.vingrupo,
                     .vincodigo = d.vincodigo,
                     .funcao = d.funcao,
                     .subfuncao = d.subfuncao,
                     .catec = d.catec,
                     .ficha = ++ficha};
        w.add(l);
        if (!rnd.chance(0.4)) continue;
        l.dia = rnd.between(90, 300);
        l.ie = ieMovimento(rnd);
        if (rnd.chance(0.7)) {
            l.balco = "522120101";  // supplementary credit
            l.debito = centavos(d.anual * 0.1);
        } else {
            l.balco = "522190401";  // cancelled appropriation
            l.debito = 0;
            l.credito = centavos(d.anual * 0.05);
        }
        w.add(l);
    }
}

void saldosIniciais(LedgerWriter& w) {
    for (const ContaBancaria& c : contasBancarias())
        if (c.saldoInicial > 0)
            w.add({.ug = c.ug,
                   .dia = kAbertura,
                   .ie = 1,
                   .balco = c.balco,
                   .debito = centavos(c.saldoInicial),
                   .conta = c.conta});
    for (const Disponibilidade& d : disponibilidades())
        if (d.saldoInicial > 0)
            w.add({.ug = d.vingrupo.starts_with("26") ? 3 : 1,
                   .dia = kAbertura,
                   .ie = 1,
                   .balco = d.balco,
                   .credito = centavos(d.saldoInicial),
                   .fongrupo = d.fongrupo,
                   .vingrupo = d.vingrupo,
                   .vincodigo = d.vincodigo});
    // FUNDEF balances carried over from earlier years
    w.add({.ug = 3,
           .dia = kAbertura,
           .ie = 1,
           .balco = "892110100",
           .debito = centavos(182'350),
           .fongrupo = "92",
           .vingrupo = "251",
           .vincodigo = "000",
           .funcao = "12"});
    w.add({.ug = 3,
           .dia = kAbertura,
           .ie = 1,
           .balco = "892110100",
           .debito = centavos(61'420),
           .fongrupo = "92",
           .vingrupo = "252",
           .vincodigo = "000",
           .funcao = "12"});
    // entry kinds 2 and 3: opening for the bank lines, movement for the resource lines
    w.add({.ug = 1,
           .dia = kAbertura,
           .ie = 2,
           .balco = "111110200",
           .debito = centavos(10'000),
           .conta = "1001"});
    w.add({.ug = 1,
           .dia = kAbertura,
           .ie = 3,
           .balco = "821110100",
           .credito = centavos(10'000),
           .fongrupo = "01",
           .vingrupo = "220",
           .vincodigo = "000"});
}

// Bank entries that carry the account number of the bank file but no account code.
void semConta(LedgerWriter& w, Random& rnd) {
    struct Chave {
        int ug;
        std::string_view contaXml, dv, vingrupo;
    };
    constexpr Chave chaves[] = {{1, "40001", "7", "220"},
                                {1, "40001", "7", "220"},
                                {3, "50002", "9", "262"},
                                {4, "60001", "4", "110"}};
    for (const Chave& c : chaves)
        w.add({.ug = c.ug,
               .dia = rnd.between(2, w.diasNoAno()),
               .ie = ieMovimento(rnd),
               .balco = "111110200",
               .debito = centavos(rnd.around(20'000, 0.8)),
               .contaXml = c.contaXml,
               .dvContaXml = c.dv,
               .fongrupo = "01",
               .vingrupo = c.vingrupo,
               .vincodigo = "000"});
}

Lancamento ruido(int tipo, Random& rnd, int dias) {
    Lancamento l{.dia = rnd.between(2, dias), .ie = ieMovimento(rnd)};
    const std::int64_t valor = centavos(rnd.around(2'500, 0.9));
    switch (tipo) {
    case 0:  // kind outside the statements' range
        l.ie = 40;
        l.balco = "621200000";
        l.codre = "11145111";
        l.credito = valor;
        l.fongrupo = "01";
        break;
    case 1:
        l.ie = 33;
        l.balco = "621200000";
        l.codre = "11125001";
        l.credito = valor;
        l.fongrupo = "01";
        break;
    case 2:  // kind 34 is left out of the budget execution
        l.ie = 34;
        l.balco = "622130100";
        l.credito = valor;
        l.fongrupo = "01";
        l.vingrupo = "220";
        l.vincodigo = "000";
        l.funcao = "12";
        l.subfuncao = "361";
        l.catec = "3.3.90.39.00";
        break;
    case 3:  // another function
        l.balco = "622130100";
        l.credito = valor;
        l.fongrupo = "01";
        l.vingrupo = "110";
        l.vincodigo = "000";
        l.funcao = "04";
        l.subfuncao = "122";
        l.catec = "3.3.90.39.00";
        break;
    case 4:  // a sub-function outside both sections
        l.balco = "622130100";
        l.credito = valor;
        l.fongrupo = "01";
        l.vingrupo = "220";
        l.vincodigo = "000";
        l.funcao = "12";
        l.subfuncao = "369";
        l.catec = "3.3.90.39.00";
        break;
    case 5:  // an account no statement reads
        l.balco = "331110100";
        l.debito = valor;
        l.fongrupo = "01";
        break;
    case 6:  // a revenue outside every list
        l.balco = "621200000";
        l.codre = "19990011";
        l.credito = valor;
        l.fongrupo = "01";
        l.vingrupo = "110";
        l.vincodigo = "000";
        break;
    case 7:  // FUNDEF balance dated after January
        l.ug = 3;
        l.ie = 1;
        l.dia = rnd.between(41, dias);
        l.balco = "892110100";
        l.debito = valor;
        l.fongrupo = "92";
        l.vingrupo = "251";
        l.vincodigo = "000";
        l.funcao = "12";
        break;
    default:  // FUNDEF balance of a movement kind
        l.ug = 3;
        l.dia = rnd.between(2, 31);
        l.balco = "892110100";
        l.debito = valor;
        l.fongrupo = "92";
        l.vingrupo = "252";
        l.vincodigo = "000";
        l.funcao = "12";
        break;
    }
    return l;
}

}  // namespace

void writeFixedEntries(LedgerWriter& writer, Random& random, long lancamentos) {
    previsoes(writer, random);
    dotacoes(writer, random);
    saldosIniciais(writer);
    semConta(writer, random);
    const long ruidos = std::max(18L, lancamentos / 400);
    for (long i = 0; i < ruidos; ++i)
        writer.add(ruido(static_cast<int>(i % 9), random, writer.diasNoAno()));
}

}  // namespace edumetra::demo

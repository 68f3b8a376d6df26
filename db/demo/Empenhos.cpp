#include <algorithm>
#include <map>
#include <utility>

#include "db/demo/Ledger.h"
#include "db/demo/LedgerMunicipio.h"
#include "db/demo/Municipio.h"
#include "platform/db/Statement.h"

namespace edumetra::demo {

namespace {

// Entry kinds of the budget execution: the commitment and its annulment, its liquidations and
// payments, and the execution of an earlier year's commitment.
constexpr int kIeEmpenho = 10;
constexpr int kIeLiquidacao = 11;
constexpr int kIePagamento = kIeLiquidacao;
constexpr int kIeAnulacao = kIeEmpenho;
constexpr int kIeRestos = 14;

constexpr int kPrimeiroEmpenhoAnterior = 2'000'001;

// One commitment as planned before the amounts are shared out.
struct Previsto {
    const Ficha* ficha;
    int dia;
    int parcelas;                 // liquidations, each with its payment
    bool anula;                   // the part never liquidated is annulled
    bool anterior;                // a commitment of an earlier year being paid this year
    bool classificado;            // the ledger carries function, sub-function and category
    std::string_view catec = {};  // the commitment's category; not always its budget line's
    std::int64_t valor = 0;

    long linhas() const { return (anterior ? 0 : 1) + 4L * parcelas + (anula ? 1 : 0); }
};

// Budget lines drawn by their share of the commitments.
class Sorteio {
public:
    explicit Sorteio(const std::vector<Ficha>& fichas) : fichas_(fichas) {
        long soma = 0;
        for (const Ficha& f : fichas) acumulado_.push_back(soma += f.peso);
    }
    const Ficha& sorteia(Random& rnd) const {
        const long alvo = static_cast<long>(rnd.unit() * static_cast<double>(acumulado_.back()));
        const auto it = std::upper_bound(acumulado_.begin(), acumulado_.end(), alvo);
        return fichas_[static_cast<std::size_t>(it - acumulado_.begin())];
    }

private:
    const std::vector<Ficha>& fichas_;
    std::vector<long> acumulado_;
};

// A purchase on a line of services or materials is now and then committed under a neighbouring
// category of the same group, which the commitment register then holds.
std::string_view categoriaDoEmpenho(const Ficha& f, Random& rnd) {
    constexpr std::string_view kVizinhas[] = {"3.3.90.30.00", "3.3.90.36.00", "3.3.90.39.00"};
    if (!f.catec.starts_with("3.3.90.3") || !rnd.chance(0.15)) return f.catec;
    std::string_view outra = kVizinhas[rnd.between(0, 2)];
    return outra == f.catec ? kVizinhas[0] == f.catec ? kVizinhas[1] : kVizinhas[0] : outra;
}

// Payroll is committed once a month, or once for the year and liquidated monthly; other
// expenses once for a purchase, or for a contract liquidated in a few instalments.
Previsto previsto(const Ficha& f, Random& rnd, int dias) {
    Previsto p{.ficha = &f,
               .dia = rnd.between(2, dias),
               .parcelas = 1,
               .anula = false,
               .anterior = rnd.chance(0.04),
               .classificado = f.classificadaNoDiario && rnd.chance(0.7)};
    if (p.anterior) {
        p.parcelas = rnd.between(1, 2);
        p.classificado = false;
    } else if (f.pessoal()) {
        if (rnd.chance(0.15)) {
            p.dia = rnd.between(2, 31);
            p.parcelas = 12;
        }
    } else {
        if (rnd.chance(0.25)) {
            p.dia = rnd.between(2, std::max(2, dias - 90));
            p.parcelas = rnd.between(2, 4);
        }
        p.anula = rnd.chance(0.25);
        p.catec = categoriaDoEmpenho(f, rnd);
    }
    if (p.catec.empty()) p.catec = f.catec;
    return p;
}

std::vector<Previsto> planeja(Random& rnd, long linhas, int dias) {
    const auto& fichas = planoMunicipio().fichas;
    const Sorteio sorteio(fichas);
    std::vector<Previsto> plano;
    for (long planejadas = 0; planejadas < linhas;) {
        plano.push_back(previsto(sorteio.sorteia(rnd), rnd, dias));
        planejadas += plano.back().linhas();
    }
    // Each line's yearly amount shared by the year's commitments on it.
    std::map<int, std::vector<Previsto*>> porFicha;
    for (Previsto& p : plano)
        if (!p.anterior) porFicha[p.ficha->ficha].push_back(&p);
    for (auto& [ficha, lista] : porFicha) {
        const auto valores =
            reparte(lista.front()->ficha->anual, static_cast<long>(lista.size()), rnd);
        for (std::size_t i = 0; i < lista.size(); ++i) lista[i]->valor = valores[i];
    }
    for (Previsto& p : plano)
        if (p.anterior) p.valor = centavos(rnd.around(18'000, 0.9));
    std::stable_sort(plano.begin(), plano.end(),
                     [](const Previsto& a, const Previsto& b) { return a.dia < b.dia; });
    return plano;
}

Lancamento base(const Previsto& p, int pkemp) {
    const Ficha& f = *p.ficha;
    Lancamento l{.ug = f.ug,
                 .dia = p.dia,
                 .fongrupo = f.fongrupo,
                 .vingrupo = f.vingrupo,
                 .vincodigo = f.vincodigo,
                 .pkemp = pkemp,
                 .ficha = p.anterior ? 0 : f.ficha};
    if (p.anterior)
        l.fongrupo = f.fongrupo == "01"   ? "91"
                     : f.fongrupo == "02" ? "92"
                     : f.fongrupo == "05" ? "95"
                                          : "94";
    if (p.classificado) {
        l.funcao = f.funcao;
        l.subfuncao = f.subfuncao;
        l.catec = p.catec;
    }
    return l;
}

void lanca(LedgerWriter& w, Lancamento l, int dia, int ie, std::string_view balco,
           std::int64_t debito, std::int64_t credito) {
    l.dia = std::min(dia, w.diasNoAno());
    l.ie = ie;
    l.balco = balco;
    l.debito = debito;
    l.credito = credito;
    w.add(l);
}

// The liquidations in instalments spread from the commitment to the year's end, each paid
// within a few weeks; a payment that would fall after the year's end is left half unpaid.
void executa(LedgerWriter& w, Random& rnd, const Previsto& p, const Lancamento& l) {
    const int ultimo = w.diasNoAno();
    const bool anterior = p.anterior;
    const std::string_view aLiquidar = anterior ? "631100000" : "622130100";
    const std::string_view aPagar = anterior ? "631300000" : "622130300";
    const std::string_view pago = anterior ? "631400000" : "622130400";
    const int ieLiquida = anterior ? kIeRestos : kIeLiquidacao;
    const int iePaga = anterior ? kIeRestos : kIePagamento;

    const std::int64_t liquidado =
        p.ficha->pessoal() || anterior
            ? p.valor
            : std::min(p.valor, static_cast<std::int64_t>(rnd.around(0.93, 0.07) *
                                                          static_cast<double>(p.valor)));
    const int intervalo = std::max(1, (ultimo - p.dia) / p.parcelas);
    int dia = p.dia;
    for (std::int64_t parcela : reparte(liquidado, p.parcelas, rnd)) {
        lanca(w, l, dia, ieLiquida, aLiquidar, parcela, 0);
        lanca(w, l, dia, ieLiquida, aPagar, 0, parcela);
        const int diaPago = dia + rnd.between(0, 25);
        const std::int64_t valorPago = diaPago > ultimo ? parcela / 2 : parcela;
        lanca(w, l, diaPago, iePaga, aPagar, valorPago, 0);
        lanca(w, l, diaPago, iePaga, pago, 0, valorPago);
        dia = std::min(ultimo, dia + intervalo - rnd.between(0, std::min(10, intervalo - 1)));
    }
    if (p.anula)
        lanca(w, l, dia + rnd.between(5, 60), kIeAnulacao, aLiquidar, p.valor - liquidado, 0);
}

}  // namespace

std::vector<Empenho> writeEmpenhos(LedgerWriter& w, Random& rnd, long linhas) {
    std::vector<Empenho> empenhos;
    std::map<int, int> numeros;  // per entity
    int proximo = 1, proximoAnterior = kPrimeiroEmpenhoAnterior;
    const int ano = w.data(1).year;
    for (const Previsto& p : planeja(rnd, linhas, w.diasNoAno())) {
        const Ficha& f = *p.ficha;
        const int pkemp = p.anterior ? proximoAnterior++ : proximo++;
        const Lancamento l = base(p, pkemp);
        if (!p.anterior) lanca(w, l, p.dia, kIeEmpenho, "622130100", 0, p.valor);
        executa(w, rnd, p, l);
        Empenho e{.pkemp = pkemp,
                  .ug = f.ug,
                  .numero = ++numeros[f.ug * 2 + (p.anterior ? 1 : 0)],
                  .data = w.data(p.dia),
                  .cfproAnt = {},
                  .valor = p.valor};
        if (p.anterior) {
            e.data = {ano - 1, rnd.between(1, 12), rnd.between(1, 28)};
            e.catecAnt = f.catec;
            e.cfproAnt = f.funcao + "." + f.subfuncao + "." + f.programa;
        } else {
            e.ficha = f.ficha;
            if (p.catec != f.catec || !rnd.chance(0.2)) e.catec = p.catec;
        }
        empenhos.push_back(std::move(e));
    }
    return empenhos;
}

void insertEmpenhos(db::Connection& connection, const std::vector<Empenho>& empenhos) {
    if (empenhos.empty()) return;
    auto text = [](std::string_view v) {
        return v.empty() ? db::Value() : db::Value(std::string(v));
    };
    constexpr std::size_t kPorTransacao = 50000;
    for (std::size_t inicio = 0; inicio < empenhos.size(); inicio += kPorTransacao) {
        db::Transaction t = connection.begin();
        {
            db::Statement insert(t,
                                 "INSERT INTO DESPES (PKEMP, UG, NUMERO, DATA, FICHA, CATEC, "
                                 "CATEC_ANT, CFPRO_ANT, VALOR) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const std::size_t fim = std::min(empenhos.size(), inicio + kPorTransacao);
            for (std::size_t i = inicio; i < fim; ++i) {
                const Empenho& e = empenhos[i];
                insert.bind(0, e.pkemp)
                    .bind(1, e.ug)
                    .bind(2, e.numero)
                    .bind(3, e.data)
                    .bind(4, e.ficha == 0 ? db::Value() : db::Value(e.ficha))
                    .bind(5, text(e.catec))
                    .bind(6, text(e.catecAnt))
                    .bind(7, text(e.cfproAnt))
                    .bind(8, db::Decimal{e.valor, -2})
                    .execute();
            }
        }
        t.commit();
    }
}

}  // namespace edumetra::demo

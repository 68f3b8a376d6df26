#include "db/demo/LedgerMunicipio.h"

#include <algorithm>

#include "db/demo/Ledger.h"
#include "db/demo/Municipio.h"

namespace edumetra::demo {

namespace {

constexpr int kOrcamento = 2;  // 2 January
// Share of the rows left after the fixed entries that goes to the budget execution.
constexpr double kParteDespesa = 0.80;

void previsoes(LedgerWriter& w, Random& rnd) {
    for (const ReceitaMunicipio& r : planoMunicipio().receitas) {
        Lancamento l{
            .ug = r.ug,
            .dia = kOrcamento,
            .ie = 1,
            .balco = "521110100",
            .codre = r.codre,
            .debito = static_cast<std::int64_t>(rnd.around(static_cast<double>(r.anual), 0.06)),
            .fongrupo = r.fongrupo,
            .vingrupo = r.vingrupo,
            .vincodigo = r.vincodigo};
        w.add(l);
        if (!rnd.chance(0.4)) continue;
        l.dia = rnd.between(120, 250);
        l.ie = ieMovimento(rnd);
        l.balco = "521210100";
        l.debito = static_cast<std::int64_t>(rnd.around(static_cast<double>(r.anual) * 0.04, 0.5));
        w.add(l);
    }
}

// The appropriations of the lines beyond the catalogue's, which the fixed entries hold.
void dotacoes(LedgerWriter& w, Random& rnd) {
    const auto proprias = static_cast<int>(despesas().size());
    for (const Ficha& f : planoMunicipio().fichas) {
        if (f.ficha <= proprias) continue;
        Lancamento l{.ug = f.ug,
                     .dia = kOrcamento,
                     .ie = 1,
                     .balco = "522110100",
                     .debito = f.anual * 108 / 100,
                     .fongrupo = f.fongrupo,
                     .vingrupo = f.vingrupo,
                     .vincodigo = f.vincodigo,
                     .ficha = f.ficha};
        if (f.classificadaNoDiario && rnd.chance(0.7)) {
            l.funcao = f.funcao;
            l.subfuncao = f.subfuncao;
            l.catec = f.catec;
        }
        w.add(l);
        if (!rnd.chance(0.4)) continue;
        l.dia = rnd.between(90, 300);
        l.ie = ieMovimento(rnd);
        const bool suplementa = rnd.chance(0.7);
        l.balco = suplementa ? "522120101" : "522190401";
        l.debito = suplementa ? f.anual / 10 : 0;
        l.credito = suplementa ? 0 : f.anual / 20;
        w.add(l);
    }
}

std::vector<Fluxo> fluxosReceitas() {
    std::vector<Fluxo> out;
    for (const ReceitaMunicipio& r : planoMunicipio().receitas) {
        const Lancamento base{.ug = r.ug,
                              .balco = "621200000",
                              .codre = r.codre,
                              .fongrupo = r.fongrupo,
                              .vingrupo = r.vingrupo,
                              .vincodigo = r.vincodigo};
        out.push_back(
            {1, r.peso * 4, r.anual, [base](LedgerWriter& w, Random& rnd, std::int64_t v, int dia) {
                 Lancamento l = base;
                 l.dia = dia;
                 l.ie = ieMovimento(rnd);
                 l.credito = v;
                 w.add(l);
             }});
    }
    return out;
}

}  // namespace

std::vector<Empenho> writeMunicipio(LedgerWriter& writer, Random& rnd, long lancamentos) {
    previsoes(writer, rnd);
    dotacoes(writer, rnd);
    const long restantes = std::max(0L, lancamentos - writer.rows());
    std::vector<Empenho> empenhos = writeEmpenhos(
        writer, rnd, static_cast<long>(static_cast<double>(restantes) * kParteDespesa));
    std::vector<Fluxo> series = fluxosSemDespesas();
    for (Fluxo& f : fluxosReceitas()) series.push_back(std::move(f));
    escreveFluxos(writer, rnd, series, lancamentos - writer.rows());
    return empenhos;
}

}  // namespace edumetra::demo

#include "db/demo/Ledger.h"

#include <algorithm>
#include <numeric>

#include "db/demo/LedgerMunicipio.h"

namespace edumetra::demo {

namespace {

constexpr std::string_view kIndices[] = {"IDX_CONDIA_TCE_BALCO", "IDX_CONDIA_TCE_CODRE",
                                         "IDX_CONDIA_TCE_DATAE_DESC", "IDX_CONDIA_TCE_CONTA_XML"};

// Rebuilding the ledger's indexes once after the load is much faster than
// maintaining them row by row.
void ativaIndices(db::Connection& connection, bool ativos) {
    std::string script;
    for (std::string_view indice : kIndices)
        script += "ALTER INDEX " + std::string(indice) + (ativos ? " ACTIVE;\n" : " INACTIVE;\n");
    connection.executeScript(script);
}

// Events per series: multi-row series get their share of the rows first, the
// single-row series share what is left, so the total meets the target exactly
// whenever the target leaves at least one event per series.
std::vector<long> eventos(const std::vector<Fluxo>& fluxos, long linhas) {
    const double pesoTotal = std::accumulate(fluxos.begin(), fluxos.end(), 0.0,
                                             [](double s, const Fluxo& f) { return s + f.peso; });
    std::vector<long> out(fluxos.size(), 0);
    long restantes = linhas;
    double pesoUnicos = 0;
    for (std::size_t i = 0; i < fluxos.size(); ++i) {
        const Fluxo& f = fluxos[i];
        if (f.linhasPorEvento == 1) {
            pesoUnicos += f.peso;
            continue;
        }
        out[i] = std::max(1L, static_cast<long>(linhas * (f.peso / pesoTotal)) / f.linhasPorEvento);
        restantes -= out[i] * f.linhasPorEvento;
    }
    long distribuidas = 0;
    std::vector<std::size_t> unicos;
    for (std::size_t i = 0; i < fluxos.size(); ++i) {
        if (fluxos[i].linhasPorEvento != 1) continue;
        unicos.push_back(i);
        out[i] = std::max(
            1L, static_cast<long>(std::max(0L, restantes) * (fluxos[i].peso / pesoUnicos)));
        distribuidas += out[i];
    }
    std::stable_sort(unicos.begin(), unicos.end(),
                     [&](std::size_t a, std::size_t b) { return fluxos[a].peso > fluxos[b].peso; });
    for (std::size_t k = 0; distribuidas < restantes && !unicos.empty(); ++k, ++distribuidas)
        ++out[unicos[k % unicos.size()]];
    return out;
}

void escreveFluxo(LedgerWriter& writer, Random& rnd, const Fluxo& fluxo, long eventos) {
    for (std::int64_t valor : reparte(fluxo.anual, eventos, rnd))
        fluxo.emite(writer, rnd, valor, rnd.between(2, writer.diasNoAno()));
}

}  // namespace

std::vector<std::int64_t> reparte(std::int64_t total, long partes, Random& rnd) {
    std::vector<double> pesos(static_cast<std::size_t>(partes));
    double soma = 0;
    for (double& p : pesos) soma += (p = 0.5 + rnd.unit());
    std::vector<std::int64_t> out(pesos.size());
    std::int64_t usado = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        out[i] = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(static_cast<double>(total) * pesos[i] / soma));
        usado += out[i];
    }
    out.back() = std::max<std::int64_t>(1, total - usado);
    return out;
}

void escreveFluxos(LedgerWriter& writer, Random& rnd, const std::vector<Fluxo>& series,
                   long linhas) {
    const std::vector<long> porSerie = eventos(series, std::max(0L, linhas));
    for (std::size_t i = 0; i < series.size(); ++i)
        escreveFluxo(writer, rnd, series[i], porSerie[i]);
}

long writeLedger(db::Connection& connection, int ano, long lancamentos, std::uint64_t semente,
                 Perfil perfil) {
    Random rnd(semente);
    ativaIndices(connection, false);
    LedgerWriter writer(connection, ano);
    writeFixedEntries(writer, rnd, lancamentos);
    std::vector<Empenho> empenhos;
    if (perfil == Perfil::Municipio)
        empenhos = writeMunicipio(writer, rnd, lancamentos);
    else
        escreveFluxos(writer, rnd, fluxos(), lancamentos - writer.rows());
    writer.finish();
    insertEmpenhos(connection, empenhos);
    ativaIndices(connection, true);
    return writer.rows();
}

}  // namespace edumetra::demo

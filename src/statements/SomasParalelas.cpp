#include "statements/SomasParalelas.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "statements/SomasReunidas.h"

namespace edumetra::statements::somas {

namespace {

using Linhas = std::vector<std::vector<db::Value>>;

// The condition of range i of n over the split points: the first is open below and the last
// above, so that together they take every entry.
std::string faixa(std::size_t i, std::size_t n) {
    std::string c;
    if (i > 0) c += " AND P.PK_CONDIA_TCE >= :DE";
    if (i + 1 < n) c += " AND P.PK_CONDIA_TCE < :ATE";
    return c;
}

bool haChaveDesde(db::Statement& st, std::int64_t chave) {
    st.bind(0, db::Value(chave));
    st.execute();
    const bool ha = st.next();
    st.closeCursor();
    return ha;
}

// The ledger's smallest and largest keys, read through the key's index only: the smallest
// directly, the largest by doubling then halving a step over it. Nothing for an empty ledger.
std::optional<std::pair<std::int64_t, std::int64_t>> extremos(db::Transaction& tr) {
    db::Statement menor(tr, "SELECT MIN(PK_CONDIA_TCE) FROM CONDIA_TCE");
    menor.execute();
    if (!menor.next() || menor[0].isNull()) return std::nullopt;
    const std::int64_t inicio = menor[0].asInt();
    menor.closeCursor();
    // Walked in the key's order, the index answers at its first key instead of collecting all.
    db::Statement existe(tr,
                         "SELECT FIRST 1 PK_CONDIA_TCE FROM CONDIA_TCE WHERE PK_CONDIA_TCE >= ?"
                         " ORDER BY PK_CONDIA_TCE");
    std::int64_t passo = 1;
    while (passo < (std::int64_t{1} << 40) && haChaveDesde(existe, inicio + passo)) passo *= 2;
    std::int64_t achado = inicio + passo / 2, falta = inicio + passo;  // achado exists, falta not
    if (passo == 1) achado = inicio;
    while (falta - achado > 1) {
        const std::int64_t meio = achado + (falta - achado) / 2;
        (haChaveDesde(existe, meio) ? achado : falta) = meio;
    }
    return std::make_pair(inicio, achado);
}

// n - 1 split points dividing the keys in n ranges of equal width.
std::vector<std::int64_t> pontos(std::int64_t menor, std::int64_t maior, std::size_t n) {
    std::vector<std::int64_t> p;
    const double largura = static_cast<double>(maior - menor + 1) / static_cast<double>(n);
    for (std::size_t i = 1; i < n; ++i)
        p.push_back(menor + static_cast<std::int64_t>(largura * static_cast<double>(i)));
    return p;
}

void liga(db::Statement& st, const db::Date& dataFim, const std::vector<db::Date>& cortes,
          const std::optional<Fichas>& fichas, const std::vector<std::int64_t>& p, std::size_t i) {
    st.bind("DATAFIM", dataFim);
    ligaCortes(st, cortes);
    if (fichas) ligaFichas(st, *fichas);
    if (i > 0) st.bind("DE", db::Value(p[i - 1]));
    if (i < p.size()) st.bind("ATE", db::Value(p[i]));
}

Linhas agrupaFaixa(db::Transaction& tr, const std::string& sql, const db::Date& dataFim,
                   const std::vector<db::Date>& cortes, const std::optional<Fichas>& fichas,
                   const std::vector<std::int64_t>& p, std::size_t i) {
    db::Statement st(tr, sql);
    liga(st, dataFim, cortes, fichas, p, i);
    st.execute();
    Linhas linhas;
    while (st.next()) linhas.push_back(st.row());
    return linhas;
}

void insere(db::Transaction& tr, const std::string& inseridas,
            const std::vector<std::vector<db::Value>>& linhas) {
    if (linhas.empty()) return;
    std::string marcas;
    for (std::size_t i = 0; i < linhas.front().size(); ++i) marcas += i ? ", ?" : "?";
    db::Statement st(
        tr, std::string("INSERT INTO ") + kTabela + " (" + inseridas + ") VALUES (" + marcas + ")");
    for (const auto& linha : linhas) {
        for (std::size_t i = 0; i < linha.size(); ++i) st.bind(i, linha[i]);
        st.execute();
    }
}

}  // namespace

bool preencheEmPartes(db::Transaction& principal, const std::vector<db::Transaction*>& partes,
                      const db::Date& dataFim, const Colunas& colunas,
                      const std::vector<db::Date>& cortes) {
    const std::string inseridas = colunasInseridas(colunas);
    if (inseridas.empty()) return false;
    std::vector<db::Transaction*> transacoes{&principal};
    transacoes.insert(transacoes.end(), partes.begin(), partes.end());
    const std::size_t n = transacoes.size();
    std::vector<Linhas> somas(n);
    std::vector<std::exception_ptr> falhas(n);
    try {
        const auto e = extremos(principal);
        if (!e) return true;  // an empty ledger: no sums
        const std::vector<std::int64_t> p = pontos(e->first, e->second, n);
        // Every part sees the snapshot the gate gave the main one.
        const auto fichas = fichasDoPasse(principal, colunas);
        auto agrupa = [&](std::size_t i) {
            try {
                somas[i] = agrupaFaixa(
                    *transacoes[i], consultaAgrupada(colunas, cortes.size(), faixa(i, n), fichas),
                    dataFim, cortes, fichas, p, i);
            } catch (...) {
                falhas[i] = std::current_exception();
            }
        };
        std::vector<std::thread> linhas;
        for (std::size_t i = 1; i < n; ++i) linhas.emplace_back(agrupa, i);
        agrupa(0);
        for (auto& t : linhas) t.join();
        for (const auto& f : falhas)
            if (f) std::rethrow_exception(f);
        SomasReunidas reunidas(chavesAgrupadas(colunas), cortes);
        for (const Linhas& parte : somas)
            for (const auto& linha : parte) reunidas.junta(linha);
        insere(principal, inseridas, reunidas.linhas());
        return true;
    } catch (const std::exception& e) {
        try {
            db::execute(principal, std::string("DELETE FROM ") + kTabela);
        } catch (const db::Error&) {
            // The transaction itself failed: its rows go with it.
        }
        const auto* erro = dynamic_cast<const db::Error*>(&e);
        if (erro && erro->kind() == db::ErrorKind::Cancelled) throw;
        return false;
    }
}

}  // namespace edumetra::statements::somas

/*
 * Merges the partial sums of a split pass into one row per group, in memory and without rounding.
 * junta turns the key values of an incoming row, its interval among the cut dates and the nullness
 * of its two sums into a text, which posicoes_ maps to a place in linhas_. A group's first row is
 * stored, and later ones are added to it through soma. linhas_ grows at its end, so the positions
 * held by the map stay valid.
 */
#include "statements/SomasReunidas.h"

#include <algorithm>
#include <optional>

namespace edumetra::statements::somas {

namespace {

// A text no other value gives: its kind, then its length-prefixed form.
std::string identidade(const db::Value& v) {
    const std::string texto = v.kind() == db::Value::Kind::Text ? v.asText() : v.toString();
    return std::to_string(static_cast<int>(v.kind())) + ":" + std::to_string(texto.size()) + ":" +
           texto;
}

// The exact sum of two NUMERIC sums of one scale (NULL with NULL stays NULL); nothing otherwise.
std::optional<db::Value> soma(const db::Value& a, const db::Value& b) {
    if (a.isNull() && b.isNull()) return db::Value();
    if (a.kind() != db::Value::Kind::Decimal || b.kind() != db::Value::Kind::Decimal)
        return std::nullopt;
    const db::Decimal x = a.asDecimal(), y = b.asDecimal();
    if (x.scale != y.scale) return std::nullopt;
    return db::Value(db::Decimal{x.units + y.units, x.scale});
}

}  // namespace

void SomasReunidas::junta(const std::vector<db::Value>& linha) {
    const std::size_t data = chaves_, debito = chaves_ + 1, credito = chaves_ + 2;
    std::string grupo;
    for (std::size_t i = 0; i < chaves_; ++i) grupo += identidade(linha[i]) + "|";
    if (!cortes_.empty() && !linha[data].isNull()) {
        const db::Date d = linha[data].asDate();
        // lower_bound puts a date equal to a cut in the interval that ends there: with cuts on
        // days 10 and 20, day 10 gives 0, day 11 gives 1 and day 25 gives 2.
        grupo +=
            std::to_string(std::lower_bound(cortes_.begin(), cortes_.end(), d) - cortes_.begin()) +
            "|";
    }
    grupo += linha[debito].isNull() ? "D" : "d";
    grupo += linha[credito].isNull() ? "C" : "c";
    std::vector<db::Value> propria(linha.begin(),
                                   linha.begin() + static_cast<std::ptrdiff_t>(credito + 1));
    const auto [it, nova] = posicoes_.emplace(grupo, linhas_.size());
    if (!nova) {
        std::vector<db::Value>& existente = linhas_[it->second];
        const auto d = soma(existente[debito], propria[debito]);
        const auto c = soma(existente[credito], propria[credito]);
        if (d && c) {
            existente[debito] = *d;
            existente[credito] = *c;
            if (existente[data].isNull() ||
                (!propria[data].isNull() && propria[data].asDate() > existente[data].asDate()))
                existente[data] = propria[data];
            return;
        }
    }
    // Reached by a group's first row and by one that soma could not add; the map keeps pointing to
    // the first.
    linhas_.push_back(std::move(propria));
}

}  // namespace edumetra::statements::somas

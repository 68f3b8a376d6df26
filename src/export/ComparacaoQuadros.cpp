#include "export/ComparacaoQuadros.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include "core/funcoes.h"
#include "export/ColunasQuadro.h"
#include "statements/FormatoValor.h"

namespace edumetra::exports {

namespace {

using rowset::Cell;
using rowset::FieldType;
using statements::ConjuntoQuadro;
using statements::ResultadoQuadro;
using Linha = std::vector<Cell>;

// The identity of a line: every field that is not an amount.
std::string identidade(const Linha& linha, const std::vector<rowset::FieldDef>& defs) {
    std::string chave;
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (defs[i].type != FieldType::Double) chave += linha[i].asString() + '\x1f';
    return chave;
}

// The earlier period's lines by identity; each occurrence is taken once, in order.
class LinhasAnteriores {
public:
    explicit LinhasAnteriores(const ConjuntoQuadro* conjunto) {
        if (!conjunto) return;
        defs_ = conjunto->dados->fieldDefs();
        linhas_ = conjunto->dados->visibleRows();
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            porChave_[identidade(linhas_[i], defs_)].push_back(i);
    }

    const Linha* toma(const std::string& chave) {
        auto it = porChave_.find(chave);
        if (it == porChave_.end() || proxima_[chave] >= it->second.size()) return nullptr;
        const std::size_t i = it->second[proxima_[chave]++];
        usadas_.insert(i);
        return &linhas_[i];
    }

    std::vector<const Linha*> naoUsadas() const {
        std::vector<const Linha*> resto;
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            if (!usadas_.count(i)) resto.push_back(&linhas_[i]);
        return resto;
    }

    int indice(const std::string& campo) const {
        for (std::size_t i = 0; i < defs_.size(); ++i)
            if (defs_[i].name == campo) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<rowset::FieldDef> defs_;
    std::vector<Linha> linhas_;
    std::map<std::string, std::vector<std::size_t>> porChave_;
    std::map<std::string, std::size_t> proxima_;
    std::set<std::size_t> usadas_;
};

// How far the earlier pace carries: the predicted cumulative figure is the earlier one times
// `fator` (this quarter / earlier quarter); `trimestresAntes` is the earlier quarter's number,
// so the earlier cumulative over it is the pace of one quarter.
struct Ritmo {
    double fator = 1;
    double trimestresAntes = 1;
};

// Earlier amount, movement and predicted amount of one column of one line; `marca` is set when
// the movement is off the earlier pace by more than `limite` percent of one quarter's pace, or
// an amount appears where the earlier figure was 0.
void comparaValor(const Cell& agora, const Cell& antes, const Ritmo& ritmo, double limite,
                  Linha& saida, bool& marca) {
    if (agora.isNull() && antes.isNull()) {
        saida.insert(saida.end(), {Cell(), Cell(), Cell()});
        return;
    }
    const double a = agora.asDouble();
    const double b = antes.asDouble();
    const double previsto = core::round2(b * ritmo.fator);
    if (b != 0) {
        const double desvio = (a - previsto) / std::fabs(b / ritmo.trimestresAntes) * 100.0;
        if (std::fabs(core::round2(desvio)) > limite) marca = true;
    } else if (a != 0) {
        marca = true;
    }
    saida.push_back(antes.isNull() ? Cell(0.0) : antes);
    saida.push_back(core::round2(a - b));
    saida.push_back(previsto);
}

// "17.147.246,86", "-0,50": the amount a statement stored as text; nothing for anything else.
std::optional<double> valorEmTexto(const std::string& texto) {
    std::string numero;
    const std::size_t virgula = texto.find(',');
    if (virgula == std::string::npos || texto.size() - virgula != 3) return std::nullopt;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if ((c == '-' && i == 0) || (c >= '0' && c <= '9'))
            numero += c;
        else if (c == '.' && i < virgula)
            continue;
        else if (c == ',' && i == virgula)
            numero += '.';
        else
            return std::nullopt;
    }
    if (numero.empty() || numero == "-" || numero.front() == '.') return std::nullopt;
    return std::strtod(numero.c_str(), nullptr);
}

// The text fields whose every filled value, in both periods, is an amount in the Brazilian
// format (some statements store their figures so): they are compared as amounts.
std::set<std::string> valoresEmTexto(const ConjuntoQuadro& atual, const ConjuntoQuadro* anterior) {
    std::set<std::string> campos;
    const auto& defs = atual.dados->fieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].type != FieldType::Text) continue;
        bool algum = false, todos = true;
        for (const ConjuntoQuadro* c : {&atual, anterior}) {
            if (!c) continue;
            const int j = c->dados->fieldIndex(defs[i].name);
            if (j < 0) continue;
            for (const auto& linha : c->dados->visibleRows()) {
                const std::string texto = linha[static_cast<std::size_t>(j)].asString();
                if (texto.empty()) continue;
                algum = true;
                todos = todos && valorEmTexto(texto).has_value();
            }
        }
        if (algum && todos) campos.insert(defs[i].name);
    }
    return campos;
}

// The row set with `campos` turned from text into amounts (empty text: no amount).
ConjuntoQuadro comoValores(const ConjuntoQuadro& conjunto, const std::set<std::string>& campos) {
    auto defs = conjunto.dados->fieldDefs();
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (campos.count(defs[i].name)) {
            defs[i].type = FieldType::Double;
            indices.push_back(i);
        }
    auto linhas = conjunto.dados->visibleRows();
    for (auto& linha : linhas)
        for (std::size_t i : indices) {
            const auto valor = valorEmTexto(linha[i].asString());
            linha[i] = valor ? Cell(*valor) : Cell();
        }
    auto dados = std::make_unique<rowset::RowSet>(conjunto.dados->name());
    dados->assign(std::move(defs), std::move(linhas));
    return {conjunto.nome, std::move(dados), conjunto.colunasTexto};
}

// Whether an amount column accumulates over the year (what was collected, spent, moved). A
// forecast, an appropriation or a balance does not: it has no pace, and its figure is expected
// to stay as it was.
bool acumula(const std::string& titulo) {
    for (const char* estoque : {"Previsão", "Prev.", "Dotação", "Saldo"})
        if (titulo.rfind(estoque, 0) == 0) return false;
    return true;
}

// The fields in the order a person reads them: each compared amount followed by its earlier
// figure, movement and prediction, the mark last.
void ordenaColunas(std::vector<rowset::FieldDef>& defs, std::vector<Linha>& linhas,
                   std::size_t originais, const std::vector<std::string>& valores) {
    std::vector<std::size_t> ordem;
    for (std::size_t i = 0; i < originais; ++i) {
        ordem.push_back(i);
        for (std::size_t k = 0; k < valores.size(); ++k)
            if (valores[k] == defs[i].name)
                for (std::size_t n = 0; n < 3; ++n) ordem.push_back(originais + 3 * k + n);
    }
    ordem.push_back(defs.size() - 1);
    auto reordena = [&ordem](auto& v) {
        std::remove_reference_t<decltype(v)> novo;
        for (std::size_t i : ordem) novo.push_back(std::move(v[i]));
        v = std::move(novo);
    };
    reordena(defs);
    for (Linha& linha : linhas) reordena(linha);
}

ConjuntoQuadro comparaConjunto(const ConjuntoQuadro& atual, const ConjuntoQuadro* anterior,
                               const Ritmo& ritmo, double limite) {
    const auto colunas = colunasDe(atual);
    const auto& defsAtual = atual.dados->fieldDefs();
    std::vector<rowset::FieldDef> defs = defsAtual;
    std::vector<statements::ColunaTexto> textos;
    std::vector<std::string> valores;  // the compared fields
    std::vector<Ritmo> ritmos;         // and the pace of each
    for (const auto& c : colunas) {
        textos.push_back({c.campo, c.titulo});
        if (c.tipo != TipoColuna::Valor) continue;
        valores.push_back(c.campo);
        ritmos.push_back(acumula(c.titulo) ? ritmo : Ritmo{});
        for (const auto& [campo, titulo] : {std::pair{campoAnterior(c.campo), " - Anterior"},
                                            std::pair{campoDiferenca(c.campo), " - Movimento"},
                                            std::pair{campoPrevisto(c.campo), " - Previsto"}}) {
            defs.push_back({campo, FieldType::Double});
            textos.push_back({campo, c.titulo + titulo});
        }
    }
    defs.push_back({kCampoDestaque, FieldType::Text, 1});
    textos.push_back({kCampoDestaque, "Destaque"});

    LinhasAnteriores antes(anterior);
    std::vector<std::pair<const Linha*, const Linha*>> pares;
    const auto linhasAtuais = atual.dados->visibleRows();
    pares.reserve(linhasAtuais.size());
    for (const auto& agora : linhasAtuais)
        pares.emplace_back(&agora, antes.toma(identidade(agora, defsAtual)));
    for (const Linha* antiga : antes.naoUsadas()) pares.emplace_back(nullptr, antiga);

    auto monta = [&](const Linha* agora, const Linha* antiga) {
        Linha saida(defsAtual.size());
        for (std::size_t i = 0; i < defsAtual.size(); ++i) {
            const int j = antes.indice(defsAtual[i].name);
            saida[i] = agora    ? (*agora)[i]
                       : j >= 0 ? (*antiga)[static_cast<std::size_t>(j)]
                                : Cell();
            if (!agora && defsAtual[i].type == FieldType::Double) saida[i] = Cell();
        }
        bool marca = false;
        for (std::size_t k = 0; k < valores.size(); ++k) {
            const std::string& campo = valores[k];
            const std::size_t i = static_cast<std::size_t>(atual.dados->fieldIndex(campo));
            const int j = antes.indice(campo);
            const Cell agoraValor = agora ? (*agora)[i] : Cell();
            const Cell antesValor =
                antiga && j >= 0 ? (*antiga)[static_cast<std::size_t>(j)] : Cell();
            // An amount the earlier period lacks counts as 0 there; on a caption line both stay empty.
            comparaValor(agora && agoraValor.isNull() ? Cell()
                         : agoraValor.isNull()        ? Cell(0.0)
                                                      : agoraValor,
                         antesValor, ritmos[k], limite, saida, marca);
        }
        saida.push_back(marca ? Cell("*") : Cell());
        return saida;
    };

    std::vector<Linha> linhas;
    linhas.reserve(pares.size());
    for (const auto& [agora, antiga] : pares) linhas.push_back(monta(agora, antiga));
    ordenaColunas(defs, linhas, defsAtual.size(), valores);

    auto dados = std::make_unique<rowset::RowSet>(atual.nome);
    dados->assign(std::move(defs), std::move(linhas));
    return {atual.nome, std::move(dados), std::move(textos)};
}

int trimestreDe(const db::Date& data) { return (data.month + 2) / 3; }

}  // namespace

std::string campoAnterior(const std::string& campo) { return campo + "_ANT"; }
std::string campoDiferenca(const std::string& campo) { return campo + "_DIF"; }
std::string campoPrevisto(const std::string& campo) { return campo + "_PREV"; }

ResultadoQuadro comparaQuadros(const ResultadoQuadro& atual, const ResultadoQuadro& anterior,
                               double limite) {
    ResultadoQuadro r;
    r.quadro = atual.quadro;
    r.titulo = atual.titulo + " - Comparação com " + core::TextoData(anterior.de) + " até " +
               core::TextoData(anterior.ate);
    r.de = atual.de;
    r.ate = atual.ate;
    r.unidade = atual.unidade;
    const int agora = trimestreDe(atual.ate);
    const int antes = std::max(trimestreDe(anterior.ate), 1);
    const Ritmo ritmo{static_cast<double>(agora) / antes, static_cast<double>(antes)};
    for (const auto& conjunto : atual.conjuntos) {
        const ConjuntoQuadro* outro = nullptr;
        for (const auto& c : anterior.conjuntos)
            if (c.nome == conjunto.nome) outro = &c;
        const auto campos = valoresEmTexto(conjunto, outro);
        const ConjuntoQuadro agora = comoValores(conjunto, campos);
        const std::optional<ConjuntoQuadro> antes =
            outro ? std::optional(comoValores(*outro, campos)) : std::nullopt;
        r.conjuntos.push_back(comparaConjunto(agora, antes ? &*antes : nullptr, ritmo, limite));
    }
    r.labels = atual.labels;
    r.labels.emplace_back("Período anterior",
                          core::TextoData(anterior.de) + " até " + core::TextoData(anterior.ate));
    r.labels.emplace_back("Limite de variação", statements::formataValorBR(limite) + " %");
    return r;
}

}  // namespace edumetra::exports

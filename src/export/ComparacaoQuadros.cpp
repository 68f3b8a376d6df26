#include "export/ComparacaoQuadros.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/funcoes.h"
#include "export/ColunasQuadro.h"
#include "statements/Exportacao.h"

namespace edumetra::exportacao {

namespace {

using rowset::Cell;
using rowset::FieldType;
using statements::ConjuntoQuadro;
using statements::ResultadoQuadro;
using Linha = std::vector<Cell>;

std::string textoData(const db::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", d.day, d.month, d.year);
    return texto;
}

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
        for (std::size_t i = 0; i < linhas_.size(); ++i) porChave_[identidade(linhas_[i], defs_)].push_back(i);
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

// Amount, earlier amount, difference and change of one column of one line; `marca` is set
// when the change exceeds the threshold.
void comparaValor(const Cell& agora, const Cell& antes, double limite, Linha& saida, bool& marca) {
    if (agora.isNull() && antes.isNull()) {
        saida.insert(saida.end(), {Cell(), Cell(), Cell()});
        return;
    }
    const double a = agora.asDouble();
    const double b = antes.asDouble();
    const double diferenca = core::round2(a - b);
    Cell variacao;
    if (b != 0) {
        const double v = core::round2(diferenca / std::fabs(b) * 100.0);
        variacao = v;
        if (std::fabs(v) > limite) marca = true;
    } else if (diferenca != 0) {
        marca = true;
    }
    saida.push_back(antes.isNull() ? Cell(0.0) : antes);
    saida.push_back(diferenca);
    saida.push_back(variacao);
}

ConjuntoQuadro comparaConjunto(const ConjuntoQuadro& atual, const ConjuntoQuadro* anterior, double limite) {
    const auto colunas = colunasDe(atual);
    const auto& defsAtual = atual.dados->fieldDefs();
    std::vector<rowset::FieldDef> defs = defsAtual;
    std::vector<statements::ColunaTexto> textos;
    std::vector<std::string> valores;  // the compared fields
    for (const auto& c : colunas) {
        textos.push_back({c.campo, c.titulo});
        if (c.tipo != TipoColuna::Valor) continue;
        valores.push_back(c.campo);
        for (const auto& [campo, titulo] : {std::pair{campoAnterior(c.campo), "Anterior"},
                                            std::pair{campoDiferenca(c.campo), "Diferença"},
                                            std::pair{campoVariacao(c.campo), "Variação %"}}) {
            defs.push_back({campo, FieldType::Double});
            textos.push_back({campo, titulo});
        }
    }
    defs.push_back({kCampoDestaque, FieldType::Text, 1});
    textos.push_back({kCampoDestaque, "Destaque"});

    LinhasAnteriores antes(anterior);
    auto monta = [&](const Linha* agora, const Linha* antiga) {
        Linha saida(defsAtual.size());
        for (std::size_t i = 0; i < defsAtual.size(); ++i) {
            const int j = antes.indice(defsAtual[i].name);
            saida[i] = agora ? (*agora)[i] : j >= 0 ? (*antiga)[static_cast<std::size_t>(j)] : Cell();
            if (!agora && defsAtual[i].type == FieldType::Double) saida[i] = Cell();
        }
        bool marca = false;
        for (const auto& campo : valores) {
            const std::size_t i = static_cast<std::size_t>(atual.dados->fieldIndex(campo));
            const int j = antes.indice(campo);
            const Cell agoraValor = agora ? (*agora)[i] : Cell();
            const Cell antesValor = antiga && j >= 0 ? (*antiga)[static_cast<std::size_t>(j)] : Cell();
            // An amount the earlier period lacks counts as 0 there; on a caption line both stay empty.
            comparaValor(agora && agoraValor.isNull() ? Cell() : agoraValor.isNull() ? Cell(0.0) : agoraValor,
                         antesValor, limite, saida, marca);
        }
        saida.push_back(marca ? Cell("*") : Cell());
        return saida;
    };

    std::vector<Linha> linhas;
    for (const auto& agora : atual.dados->visibleRows())
        linhas.push_back(monta(&agora, antes.toma(identidade(agora, defsAtual))));
    for (const Linha* antiga : antes.naoUsadas()) linhas.push_back(monta(nullptr, antiga));

    auto dados = std::make_unique<rowset::RowSet>(atual.nome);
    dados->assign(std::move(defs), std::move(linhas));
    return {atual.nome, std::move(dados), std::move(textos)};
}

}  // namespace

std::string campoAnterior(const std::string& campo) { return campo + "_ANT"; }
std::string campoDiferenca(const std::string& campo) { return campo + "_DIF"; }
std::string campoVariacao(const std::string& campo) { return campo + "_DIF_PER"; }

ResultadoQuadro comparaQuadros(const ResultadoQuadro& atual, const ResultadoQuadro& anterior, double limite) {
    ResultadoQuadro r;
    r.quadro = atual.quadro;
    r.titulo = atual.titulo + " - Comparação com " + textoData(anterior.de) + " até " + textoData(anterior.ate);
    r.de = atual.de;
    r.ate = atual.ate;
    r.unidade = atual.unidade;
    for (const auto& conjunto : atual.conjuntos) {
        const ConjuntoQuadro* outro = nullptr;
        for (const auto& c : anterior.conjuntos)
            if (c.nome == conjunto.nome) outro = &c;
        r.conjuntos.push_back(comparaConjunto(conjunto, outro, limite));
    }
    r.labels = atual.labels;
    r.labels.emplace_back("Período anterior", textoData(anterior.de) + " até " + textoData(anterior.ate));
    r.labels.emplace_back("Limite de variação", statements::formataValorBR(limite) + " %");
    return r;
}

}  // namespace edumetra::exportacao

#include "insight/ConferenciaIdentidades.h"

#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <variant>

#include "statements/CatalogoQuadros.h"
#include "statements/FormatoValor.h"

namespace edumetra::insight {

namespace {

using statements::ResultadoQuadro;

// Two figures that differ by less than half a cent are equal (both are rounded to cents).
constexpr double kTolerancia = 0.005;

// One side of an identity: the sum of a column over the rows of a row set passing a filter.
struct Lado {
    const char* quadro;
    const char* conjunto;
    std::string filtro;
    const char* coluna;
    std::string descricao;
};

struct Identidade {
    const char* codigo;
    std::string explicacao;
    Lado a, b;
};

double celula(const rowset::Cell& c) {
    if (c.isNull()) return 0;
    if (std::holds_alternative<std::string>(c.data())) return valorDeTexto(c.asString());
    return c.asDouble();
}

double soma(const ResultadoQuadro& r, const Lado& lado) {
    const rowset::RowSet* conjunto = r.conjunto(lado.conjunto);
    if (!conjunto) return 0;
    rowset::RowSet copia(conjunto->name());
    copia.copyFrom(*conjunto);
    copia.setFilter(lado.filtro);
    copia.setFiltered(true);
    const int campo = copia.fieldIndex(lado.coluna);
    double total = 0;
    for (const auto& linha : copia.visibleRows())
        total += celula(linha[static_cast<std::size_t>(campo)]);
    return total;
}

const char* const kTotalQ1 = "QUADRO 1, TOTAL DE RECEITAS, arrecadado";

// Quadro 5 against Quadro 2, and the statements that take Quadro 1's total.
std::vector<Identidade> identidadesDasBases() {
    return {
        {"IDENTIDADE_FUNDEB_Q5_Q2",
         "As receitas do FUNDEB do QUADRO 5 (linha I, impostos e transferências de impostos, "
         "principal) devem ser "
         "as transferências do FUNDEB do QUADRO 2 (seção FUNDEB, transferências, sem as "
         "complementações da União); "
         "a linha I só conta os códigos exatamente 17515001 e 1715.",
         {"5", "cdsQ5A", "ORDEM = 1", "VALOR2", "QUADRO 5, linha I, arrecadado"},
         {"2", "cdsQ2",
          "QUADRO = 2 AND SEQ = 3 AND NOT (CODRE = '171550*' OR CODRE = '171551*' OR CODRE = "
          "'171552*')",
          "ACUMULADO", "QUADRO 2, FUNDEB, transferências arrecadadas"}},
        {"IDENTIDADE_BASE_Q6_Q1",
         "A base do QUADRO 6 (próprios, transferências da União e do Estado) deve ser o total de "
         "receitas do "
         "QUADRO 1 (linha 50), sobre o qual se mede o mínimo de 25 %.",
         {"6", "cdsQ6A", "ORDEM = 1 OR (ORDEM = 2 AND SUBGRUPO = 'RECEITAS')", "VALOR2",
          "QUADRO 6, receitas de impostos, até o período"},
         {"1", "cdsQ1", "SEQ = 50", "ACUMULADO", kTotalQ1}},
        {"IDENTIDADE_RECEITA_Q7_Q1",
         "A receita arrecadada do QUADRO 7 (repasse decendial) deve ser o total de receitas do "
         "QUADRO 1 (linha 50).",
         {"7", "cdsQ8", "SEQ = 1", "VALOR", "QUADRO 7, Valor da Receita Arrecadada"},
         {"1", "cdsQ1", "SEQ = 50", "ACUMULADO", kTotalQ1}},
        {"IDENTIDADE_RESUMO_Q8_Q1",
         "O total da receita de impostos do QUADRO 8 deve ser o total de receitas do QUADRO 1 "
         "(linha 50).",
         {"8", "cdsQ9A1", "SEQ = 3", "VALOR", "QUADRO 8, Total da Receita de Impostos"},
         {"1", "cdsQ1", "SEQ = 50", "ACUMULADO", kTotalQ1}},
    };
}

// Quadro 8's lines against the lines of Quadros 5, 5.1 and 6 they copy or add.
std::vector<Identidade> identidadesDoResumo() {
    std::vector<Identidade> lista;
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k + 1);
        lista.push_back(
            {"IDENTIDADE_RESUMO_Q8_Q5",
             "As receitas do FUNDEB do QUADRO 8 devem ser as do QUADRO 5, linha a linha.",
             {"8", "cdsQ9A1", "SEQ = " + std::to_string(10 + k), "VALOR",
              "QUADRO 8, FUNDEB, linha " + n},
             {"5", "cdsQ5A", "ORDEM = " + n, "VALOR2", "QUADRO 5, receitas, linha " + n}});
    }
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        lista.push_back(
            {"IDENTIDADE_RESUMO_Q8_Q51",
             "O FUNDEF do QUADRO 8 deve ser o do QUADRO 5.1, linha a linha.",
             {"8", "cdsQ9A2", "SEQ = " + std::to_string(30 + k), "VALOR",
              "QUADRO 8, FUNDEF, linha " + n},
             {"5.1", "cdsQ51A", "ORDEM = " + n, "VALOR", "QUADRO 5.1, receitas, linha " + n}});
    }
    for (const char* coluna : {"EMPENHADO", "LIQUIDADO", "PAGO"}) {
        const std::string c = coluna;
        lista.push_back({"IDENTIDADE_RESUMO_Q8_Q6",
                         "A aplicação de recursos próprios do QUADRO 8 deve ser a soma das "
                         "despesas líquidas do "
                         "QUADRO 6 (linhas 30, 31 e 32).",
                         {"8", "cdsQ9B", "ORDEM = 1", coluna, "QUADRO 8, Recursos Próprios, " + c},
                         {"6", "cdsQ6C", "ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32", coluna,
                          "QUADRO 6, despesas líquidas, " + c}});
        lista.push_back({"IDENTIDADE_RESUMO_Q8_Q5",
                         "O total do FUNDEB aplicado no QUADRO 8 (mínimo de 90 %) deve ser a linha "
                         "40 do QUADRO 5.",
                         {"8", "cdsQ9B", "ORDEM = 4", coluna, "QUADRO 8, FUNDEB TOTAL, " + c},
                         {"5", "cdsQ5C", "ORDEM = 40", coluna,
                          "QUADRO 5, despesas líquidas (linha 40), " + c}});
    }
    return lista;
}

std::vector<Identidade> identidades() {
    std::vector<Identidade> lista = identidadesDasBases();
    for (auto& id : identidadesDoResumo()) lista.push_back(std::move(id));
    return lista;
}

// The statement computed in the context once; nothing when it fails (the failure becomes a
// finding of its own).
class Quadros {
public:
    explicit Quadros(statements::ContextoCalculo& contexto) : contexto_(contexto) {}

    const ResultadoQuadro* resultado(const std::string& entrada, std::vector<Achado>& achados) {
        auto it = calculados_.find(entrada);
        if (it != calculados_.end()) return it->second ? &*it->second : nullptr;
        std::optional<ResultadoQuadro> r;
        try {
            r = statements::calculaQuadro(*statements::quadroCatalogo(entrada), contexto_);
        } catch (const statements::CalculoInterrompido&) {
            throw;
        } catch (const std::exception& e) {
            achados.push_back({"QUADRO_NAO_CALCULADO",
                               Gravidade::ImpedeCalculo,
                               "O QUADRO " + entrada + " não pode ser calculado: " + e.what(),
                               {entrada},
                               {},
                               0,
                               0,
                               {}});
        }
        it = calculados_.emplace(entrada, std::move(r)).first;
        return it->second ? &*it->second : nullptr;
    }

private:
    statements::ContextoCalculo& contexto_;
    std::map<std::string, std::optional<ResultadoQuadro>> calculados_;
};

std::string valorTexto(double v) { return statements::formataValorBR(std::round(v * 100) / 100); }

}  // namespace

double valorDeTexto(const std::string& texto) {
    std::string numero;
    for (char c : texto) {
        if (c == '.') continue;
        numero += c == ',' ? '.' : c;
    }
    if (numero.empty()) return 0;
    try {
        return std::stod(numero);
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<Achado> confereIdentidades(statements::ContextoCalculo& contexto) {
    std::vector<Achado> achados;
    Quadros quadros(contexto);
    for (auto& id : identidades()) {
        const ResultadoQuadro* ra = quadros.resultado(id.a.quadro, achados);
        const ResultadoQuadro* rb = quadros.resultado(id.b.quadro, achados);
        if (!ra || !rb) continue;
        const double a = soma(*ra, id.a);
        const double b = soma(*rb, id.b);
        if (std::fabs(a - b) < kTolerancia) continue;
        Achado achado{id.codigo,
                      Gravidade::AlteraValores,
                      std::move(id.explicacao),
                      {id.a.quadro, id.b.quadro},
                      {},
                      0,
                      a - b,
                      {{id.a.quadro, id.a.descricao, a}, {id.b.quadro, id.b.descricao, b}}};
        achado.explicacao += " " + id.a.descricao + ": " + valorTexto(a) + "; " + id.b.descricao +
                             ": " + valorTexto(b) + "; diferença: " + valorTexto(a - b) + ".";
        achados.push_back(std::move(achado));
    }
    return achados;
}

}  // namespace edumetra::insight

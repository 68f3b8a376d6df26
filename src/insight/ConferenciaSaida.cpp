#include "insight/ConferenciaSaida.h"

#include <cmath>

#include "core/funcoes.h"
#include "export/SaidaCsv.h"
#include "export/SaidaJson.h"
#include "export/TextoExibicao.h"
#include "insight/SaidaDetalhamento.h"
#include "statements/FormatoValor.h"

namespace edumetra::insight {

namespace {

using rowset::Cell;
using rowset::FieldType;

double centavos(double v) { return std::round(v * 100) / 100; }

std::string json(const std::string& texto) {
    return exports::valorJson(Cell(texto), FieldType::Text);
}
std::string json(double v) { return exports::valorJson(Cell(centavos(v)), FieldType::Double); }

std::string quadros(const Achado& a) {
    std::string s;
    for (const auto& q : a.quadros) s += (s.empty() ? "" : ", ") + q;
    return s;
}

std::string dataJson(const db::Date& d) { return exports::valorJson(Cell(d), FieldType::Date); }

void achadoJson(std::ostream& out, const Achado& a) {
    out << "{\"codigo\": " << json(a.codigo)
        << ", \"gravidade\": " << json(std::string(textoGravidade(a.gravidade)))
        << ", \"explicacao\": " << json(a.explicacao) << ", \"quadros\": [";
    for (std::size_t i = 0; i < a.quadros.size(); ++i) out << (i ? ", " : "") << json(a.quadros[i]);
    out << "], \"quantidade\": " << a.quantidade << ", \"valor\": " << json(a.valor)
        << ", \"figuras\": [";
    for (std::size_t i = 0; i < a.figuras.size(); ++i)
        out << (i ? ", " : "") << "{\"quadro\": " << json(a.figuras[i].quadro)
            << ", \"descricao\": " << json(a.figuras[i].descricao)
            << ", \"valor\": " << json(a.figuras[i].valor) << "}";
    out << "], \"lancamentos\": ";
    escreveLancamentosJson(out, a.lancamentos);
    out << '}';
}

}  // namespace

std::string resumoConferencia(const Conferencia& c) {
    const std::size_t n = c.achados.size();
    return std::to_string(n) + (n == 1 ? " achado: " : " achados: ") +
           std::to_string(c.conta(Gravidade::ImpedeCalculo)) + " impede o cálculo, " +
           std::to_string(c.conta(Gravidade::AlteraValores)) + " altera valores, " +
           std::to_string(c.conta(Gravidade::Aviso)) + " aviso.";
}

void escreveConferenciaTexto(std::ostream& out, const Conferencia& c) {
    out << "CONFERÊNCIA DO DIÁRIO E DOS QUADROS - " << core::TextoData(c.de) << " a "
        << core::TextoData(c.ate) << "\n"
        << resumoConferencia(c) << "\n";
    for (std::size_t i = 0; i < c.achados.size(); ++i) {
        const Achado& a = c.achados[i];
        out << "\n"
            << i + 1 << ". [" << textoGravidade(a.gravidade) << "] " << a.codigo
            << " (quadros: " << quadros(a) << ")\n"
            << exports::textoSemControle(a.explicacao) << "\n";
        if (a.figuras.empty())
            out << "Lançamentos: " << a.quantidade
                << "; valor: " << statements::formataValorBR(centavos(a.valor)) << "\n";
        if (!a.lancamentos.empty()) escreveLancamentosTexto(out, a.lancamentos);
    }
}

void escreveConferenciaJson(std::ostream& out, const Conferencia& c) {
    out << "{\"de\": " << dataJson(c.de) << ", \"ate\": " << dataJson(c.ate)
        << ", \"resumo\": {\"impede o cálculo\": " << c.conta(Gravidade::ImpedeCalculo)
        << ", \"altera valores\": " << c.conta(Gravidade::AlteraValores)
        << ", \"aviso\": " << c.conta(Gravidade::Aviso) << "}, \"achados\": [";
    for (std::size_t i = 0; i < c.achados.size(); ++i) {
        out << (i ? ",\n  " : "\n  ");
        achadoJson(out, c.achados[i]);
    }
    out << (c.achados.empty() ? "]}\n" : "\n]}\n");
}

void escreveConferenciaCsv(std::ostream& out, const Conferencia& c) {
    out << exports::kBomUtf8 << "codigo;gravidade;quadros;quantidade;valor;explicacao\n";
    for (const Achado& a : c.achados)
        out << exports::valorCsv(Cell(a.codigo), FieldType::Text) << ';'
            << exports::valorCsv(Cell(textoGravidade(a.gravidade)), FieldType::Text) << ';'
            << exports::valorCsv(Cell(quadros(a)), FieldType::Text) << ';' << a.quantidade << ';'
            << exports::valorCsv(Cell(centavos(a.valor)), FieldType::Double) << ';'
            << exports::valorCsv(Cell(a.explicacao), FieldType::Text) << '\n';
}

statements::ResultadoQuadro conferenciaComoQuadro(const Conferencia& c) {
    statements::ResultadoQuadro r;
    r.quadro = "Conferência";
    r.titulo = "Diário e quadros antes do envio - " + resumoConferencia(c);
    r.de = c.de;
    r.ate = c.ate;
    r.unidade = c.unidade;
    std::vector<std::vector<Cell>> achados, lancamentos;
    for (std::size_t i = 0; i < c.achados.size(); ++i) {
        const Achado& a = c.achados[i];
        const auto n = static_cast<std::int32_t>(i + 1);
        achados.push_back({Cell(n), Cell(a.codigo), Cell(textoGravidade(a.gravidade)),
                           Cell(quadros(a)), Cell(static_cast<std::int32_t>(a.quantidade)),
                           Cell(centavos(a.valor)), Cell(a.explicacao)});
        for (const auto& l : a.lancamentos)
            lancamentos.push_back({Cell(n), Cell(l.data),
                                   l.numero ? Cell(static_cast<std::int32_t>(*l.numero)) : Cell(),
                                   Cell(l.conta), Cell(l.codigo), Cell(l.historico),
                                   Cell(centavos(l.debito)), Cell(centavos(l.credito)),
                                   Cell(centavos(l.valor))});
    }
    // A printed page says so rather than staying blank.
    if (achados.empty())
        achados.push_back(
            {Cell(), Cell(), Cell(), Cell(), Cell(), Cell(), Cell(resumoConferencia(c))});
    auto rsAchados = std::make_unique<rowset::RowSet>("achados");
    rsAchados->assign({{"ACHADO", FieldType::Integer},
                       {"CODIGO", FieldType::Text, 40},
                       {"GRAVIDADE", FieldType::Text, 20},
                       {"QUADROS", FieldType::Text, 40},
                       {"QUANTIDADE", FieldType::Integer},
                       {"VALOR", FieldType::Double},
                       {"EXPLICACAO", FieldType::Text, 1000}},
                      std::move(achados));
    r.conjuntos.push_back({"achados",
                           std::move(rsAchados),
                           {{"ACHADO", "Achado"},
                            {"CODIGO", "Código"},
                            {"GRAVIDADE", "Gravidade"},
                            {"QUADROS", "Quadros"},
                            {"QUANTIDADE", "Lançamentos"},
                            {"VALOR", "Valor"},
                            {"EXPLICACAO", "Explicação"}}});
    if (lancamentos.empty()) return r;
    auto rsLancamentos = std::make_unique<rowset::RowSet>("lancamentos");
    rsLancamentos->assign({{"ACHADO", FieldType::Integer},
                           {"DATA", FieldType::Date},
                           {"LANCAMENTO", FieldType::Integer},
                           {"CONTA", FieldType::Text, 15},
                           {"CODIGO", FieldType::Text, 13},
                           {"HISTORICO", FieldType::Text, 200},
                           {"DEBITO", FieldType::Double},
                           {"CREDITO", FieldType::Double},
                           {"VALOR", FieldType::Double}},
                          std::move(lancamentos));
    r.conjuntos.push_back({"lancamentos",
                           std::move(rsLancamentos),
                           {{"ACHADO", "Achado"},
                            {"DATA", "Data"},
                            {"LANCAMENTO", "Lançamento"},
                            {"CONTA", "Conta"},
                            {"CODIGO", "Código"},
                            {"HISTORICO", "Histórico"},
                            {"DEBITO", "Débito"},
                            {"CREDITO", "Crédito"},
                            {"VALOR", "Valor"}}});
    return r;
}

}  // namespace edumetra::insight

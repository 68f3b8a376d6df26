#include "insight/SaidaPainel.h"

#include <cmath>
#include <cstdio>

#include "export/SaidaJson.h"
#include "statements/FormatoValor.h"

namespace edumetra::insight {

namespace {

using rowset::Cell;
using rowset::FieldType;

std::string json(const std::string& s) { return exports::valorJson(Cell(s), FieldType::Text); }

std::string json(std::optional<double> v) {
    return exports::valorJson(v ? Cell(std::round(*v * 100) / 100) : Cell(), FieldType::Double);
}

}  // namespace

std::string textoPercentual(std::optional<double> v) {
    if (!v) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", *v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s + " %";
}

std::string textoValor(std::optional<double> v) {
    return v ? statements::formataValorBR(std::round(*v * 100) / 100) : std::string("-");
}

void escrevePainelTexto(std::ostream& out, const Painel& painel) {
    out << "Mínimos legais do exercício de " << painel.exercicio << " (janeiro a " << painel.mes
        << "/" << painel.exercicio << ")\n\n";
    out << "Indicador\tMínimo\tAtual\tProjeção\tSituação\tFalta aplicar até 31/12\tPor mês\n";
    for (const auto& i : painel.indicadores)
        out << i.titulo << '\t' << textoPercentual(i.minimo) << '\t'
            << textoPercentual(i.percentual) << '\t' << textoPercentual(i.projecao) << '\t'
            << textoSituacao(i.situacao) << '\t' << textoValor(i.falta) << '\t'
            << textoValor(i.ritmoMensal) << '\n';
    out << '\n' << explicacaoProjecao(painel) << '\n';
}

void escrevePainelJson(std::ostream& out, const Painel& painel) {
    out << "{\"exercicio\": " << painel.exercicio << ", \"mes\": " << painel.mes
        << ", \"perfilAnterior\": " << (painel.perfilAnterior ? "true" : "false")
        << ", \"explicacao\": " << json(explicacaoProjecao(painel)) << ", \"indicadores\": [";
    for (std::size_t k = 0; k < painel.indicadores.size(); ++k) {
        const auto& i = painel.indicadores[k];
        out << (k ? ",\n  {" : "\n  {") << "\"chave\": " << json(i.chave)
            << ", \"titulo\": " << json(i.titulo) << ", \"minimo\": " << json(i.minimo)
            << ", \"percentual\": " << json(i.percentual) << ", \"projecao\": " << json(i.projecao)
            << ", \"situacao\": " << json(std::string(textoSituacao(i.situacao)))
            << ", \"mensal\": [";
        for (std::size_t m = 0; m < i.mensal.size(); ++m)
            out << (m ? ", " : "") << json(i.mensal[m]);
        out << "], \"falta\": " << json(i.falta) << ", \"ritmoMensal\": " << json(i.ritmoMensal)
            << "}";
    }
    out << "\n]}\n";
}

}  // namespace edumetra::insight

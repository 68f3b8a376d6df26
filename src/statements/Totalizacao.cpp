#include "statements/Totalizacao.h"

#include <stdexcept>

#include "core/funcoes.h"

namespace edumetra::statements {

namespace {

std::vector<double> somaLinhas(rowset::RowSet& cds, std::string_view keyField,
                               const std::string& operand,
                               const std::vector<std::string>& amountFields) {
    cds.setFilter(std::string(keyField) + " = " + operand);
    cds.setFiltered(true);
    std::vector<double> somas(amountFields.size(), 0.0);
    for (cds.first(); !cds.eof(); cds.next())
        for (std::size_t i = 0; i < amountFields.size(); ++i)
            somas[i] += cds.value(amountFields[i]).asDouble();  // null counts as 0
    return somas;
}

void combina(std::vector<double>& totais, const std::vector<double>& somas, char operador) {
    if (operador == '/') {
        const bool baseZero = somas.front() == 0.0;
        for (std::size_t i = 0; i < totais.size(); ++i)
            totais[i] = baseZero || somas[i] == 0.0 ? 0.0 : totais[i] / somas[i];
        return;
    }
    for (std::size_t i = 0; i < totais.size(); ++i) {
        if (operador == '+')
            totais[i] += somas[i];
        else if (operador == '-')
            totais[i] -= somas[i];
        else
            totais[i] *= somas[i];
    }
}

}  // namespace

void totalizaLinha(rowset::RowSet& cds, std::string_view keyField, int keyValue,
                   std::string_view formula, const std::vector<std::string>& amountFields) {
    std::vector<double> totais(amountFields.size(), 0.0);
    std::string operando;
    for (char c : formula) {
        if (c != '+' && c != '-' && c != '*' && c != '/') {
            operando += c;
            continue;
        }
        if (operando.empty())
            throw std::invalid_argument("Fórmula de total sem linha antes do operador: " +
                                        std::string(formula));
        combina(totais, somaLinhas(cds, keyField, operando, amountFields), c);
        operando.clear();
    }
    cds.setFiltered(false);
    cds.setFilter("");
    if (!cds.locate(keyField, {rowset::Cell(static_cast<std::int32_t>(keyValue))})) return;
    cds.edit();
    for (std::size_t i = 0; i < amountFields.size(); ++i)
        cds.setValue(amountFields[i], core::round2(totais[i]));
    cds.post();
}

}  // namespace edumetra::statements

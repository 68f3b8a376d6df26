/*
 * Reads a workbook by running a Python script on it and parsing the tab-separated lines it prints.
 * A "folha" line records a sheet's place and page settings, a "celula" line adds a cell to the
 * sheet it names. A sheet's line has to come before its cells, because it assigns a fresh
 * FolhaLida with no cells under that name.
 */
#include "ArquivoPlanilha.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/Process.h"

namespace edumetra::exports::test {

namespace {

std::vector<std::string> campos(const std::string& linha) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream in(linha);
    while (std::getline(in, parte, '\t')) partes.push_back(parte);
    // getline yields nothing after a final tab, so a cell with an empty value would fall short of
    // its eight fields and be skipped.
    if (!linha.empty() && linha.back() == '\t') partes.emplace_back();
    return partes;
}

}  // namespace

PlanilhaLida lePlanilha(const std::filesystem::path& arquivo) {
    const auto lida = fixtures::runProcess(PYTHON3, {LE_PLANILHA, arquivo.string()});
    if (lida.status != 0)
        throw std::runtime_error("le_planilha.py falhou para " + arquivo.string() + ": " +
                                 lida.err);
    const std::string& texto = lida.out;
    PlanilhaLida planilha;
    std::istringstream in(texto);
    std::string linha;
    while (std::getline(in, linha)) {
        const auto c = campos(linha);
        if (c.size() >= 6 && c[0] == "folha") {
            planilha.ordem.push_back(c[1]);
            planilha.folhas[c[1]] = FolhaLida{c[2], c[3], c[4], c[5], {}};
        } else if (c.size() >= 8 && c[0] == "celula") {
            planilha.folhas[c[1]].celulas[{std::stoi(c[2]), std::stoi(c[3])}] =
                CelulaLida{c[4], c[5], c[6] == "1", c[7]};
        }
    }
    return planilha;
}

}  // namespace edumetra::exports::test

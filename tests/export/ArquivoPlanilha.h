#pragma once
// An XLSX workbook read back through openpyxl (le_planilha.py): the cells of each sheet with
// their type, number format and weight, and each sheet's page settings.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace edumetra::exports::test {

struct CelulaLida {
    std::string tipo;     // openpyxl's data type: "n" number, "s" text
    std::string formato;  // number format
    bool negrito = false;
    std::string valor;  // numbers as Python's repr()
};

struct FolhaLida {
    std::string congelada;   // e.g. "A7"
    std::string orientacao;  // "landscape"
    std::string areaImpressao;
    std::string ajustePaginas;                          // "1/0": one page wide, any number tall
    std::map<std::pair<int, int>, CelulaLida> celulas;  // (row, column) from 0

    const CelulaLida* celula(int linha, int coluna) const {
        const auto it = celulas.find({linha, coluna});
        return it == celulas.end() ? nullptr : &it->second;
    }
};

// Sheets in workbook order by name; the order itself in `ordem`.
struct PlanilhaLida {
    std::vector<std::string> ordem;
    std::map<std::string, FolhaLida> folhas;
};

PlanilhaLida lePlanilha(const std::filesystem::path& arquivo);

}  // namespace edumetra::exports::test

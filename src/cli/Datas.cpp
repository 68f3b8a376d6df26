#include "cli/Datas.h"

#include <cstdio>
#include <regex>

#include "core/funcoes.h"

namespace edumetra::cli {

std::optional<db::Date> lerData(const std::string& texto) {
    static const std::regex formato(R"((\d{2})/(\d{2})/(\d{4}))");
    std::smatch m;
    if (!std::regex_match(texto, m, formato)) return std::nullopt;
    db::Date d{std::stoi(m[3]), std::stoi(m[2]), std::stoi(m[1])};
    if (!core::DataValida(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

std::string textoData(const db::Date& data) { return core::TextoData(data); }

db::Date inicioTrimestre(int ano, int trimestre) { return {ano, 3 * (trimestre - 1) + 1, 1}; }

db::Date fimTrimestre(int ano, int trimestre) {
    const int mes = 3 * trimestre;
    return {ano, mes, core::UltimoDiaMes(ano, mes)};
}

}  // namespace edumetra::cli

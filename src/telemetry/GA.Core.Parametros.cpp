#include "telemetry/GA.Core.Parametros.h"

#include <cctype>

namespace edumetra::telemetry {

Parametros& Parametros::adiciona(std::string nome, std::string valor) {
    if (!valor.empty()) itens_.emplace_back(std::move(nome), std::move(valor));
    return *this;
}

std::string Parametros::texto() const {
    std::string r;
    for (const auto& [nome, valor] : itens_) {
        if (!r.empty()) r += '&';
        r += nome + '=' + valor;
    }
    return r;
}

namespace {

bool hexadecimal(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool codifica(unsigned char c) {
    if (c <= 0x20 || c >= 0x7F) return true;  // blank, control characters, beyond ASCII
    return std::string_view("*<>#%\"{}|\\^[]`").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

}  // namespace

std::string CodificaConsulta(std::string_view consulta) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(consulta.size());
    for (std::size_t i = 0; i < consulta.size(); ++i) {
        const auto c = static_cast<unsigned char>(consulta[i]);
        const bool escapeExistente = c == '%' && i + 2 < consulta.size() &&
                                     hexadecimal(consulta[i + 1]) && hexadecimal(consulta[i + 2]);
        if (!codifica(c) || escapeExistente) {
            r += static_cast<char>(c);
            continue;
        }
        r += '%';
        r += kHex[c >> 4];
        r += kHex[c & 0x0F];
    }
    return r;
}

}  // namespace edumetra::telemetry

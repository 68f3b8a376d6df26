#include "core/TextoResumido.h"

namespace edumetra::core {

namespace {

bool continuacaoUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string TextoResumido(std::string_view texto, std::size_t limite) {
    std::string saida;
    std::size_t caracteres = 0;
    std::size_t i = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (!continuacaoUtf8(c)) {
            if (caracteres == limite) break;
            ++caracteres;
        }
        saida += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    if (i < texto.size()) saida += "… (" + std::to_string(texto.size()) + " bytes)";
    return saida;
}

}  // namespace edumetra::core

#pragma once
// A seeded mutation loop for the parsers that read outside text: each case is a valid input
// of the parser changed by a few random edits (bytes flipped, inserted, deleted, repeated,
// or tokens of the format spliced in). The seed is fixed, so a failure repeats; the failing
// input is printed so that it can become a regression case of its own.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace edumetra::fixtures {

class Mutador {
public:
    Mutador(std::vector<std::string> sementes, std::vector<std::string> fichas,
            std::uint32_t semente = 20)
        : sementes_(std::move(sementes)), fichas_(std::move(fichas)), gerador_(semente) {}

    // A new case: one of the seeds with one to eight edits.
    std::string proximo() {
        std::string texto = sementes_[sorteio(sementes_.size())];
        const std::size_t edicoes = 1 + sorteio(8);
        for (std::size_t i = 0; i < edicoes; ++i) edita(texto);
        return texto;
    }

private:
    std::size_t sorteio(std::size_t limite) {
        return limite == 0 ? 0
                           : std::uniform_int_distribution<std::size_t>(0, limite - 1)(gerador_);
    }

    void edita(std::string& texto) {
        const std::size_t posicao = sorteio(texto.size() + 1);
        switch (sorteio(6)) {
        case 0:  // flip a byte
            if (!texto.empty()) texto[sorteio(texto.size())] ^= static_cast<char>(1u << sorteio(8));
            break;
        case 1:  // insert a random byte
            texto.insert(posicao, 1, static_cast<char>(sorteio(256)));
            break;
        case 2:  // delete a run
            if (posicao < texto.size()) texto.erase(posicao, 1 + sorteio(8));
            break;
        case 3:  // repeat a run
            if (posicao < texto.size())
                texto.insert(posicao, texto.substr(posicao, 1 + sorteio(16)));
            break;
        default:  // splice a token of the format
            if (!fichas_.empty()) texto.insert(posicao, fichas_[sorteio(fichas_.size())]);
            break;
        }
    }

    std::vector<std::string> sementes_;
    std::vector<std::string> fichas_;
    std::mt19937 gerador_;
};

// Printable form of a failing case (control and non-ASCII bytes as \xNN).
inline std::string casoLegivel(std::string_view texto) {
    static const char* const hex = "0123456789abcdef";
    std::string saida;
    for (unsigned char c : texto) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            saida += static_cast<char>(c);
        } else {
            saida += "\\x";
            saida += hex[c >> 4];
            saida += hex[c & 15];
        }
    }
    return saida;
}

}  // namespace edumetra::fixtures

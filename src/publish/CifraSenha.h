#pragma once
// The keyed cipher of the user table SENHA (columns CODIGO and PERMISSAO).
//
// Format of a stored value: base64 of the 16-byte synthetic IV followed by the ciphertext,
// AES-128-SIV (RFC 5297) with the column name ("CODIGO" or "PERMISSAO") as associated data
// and, for PERMISSAO, the user's code as a second element: a permission copied into another
// user's row does not decipher there. Rows written before the code was bound (the column name
// alone) are recognised as such and refused until rewritten (edumetra-cli usuario).
// The 32-byte SIV key is PBKDF2-HMAC-SHA256 of the installation key, salt "EDUMETRA/SENHA",
// 20000 iterations. The same key and text always give the same value, so a user is found by
// the enciphered form of the code.
//
// The installation key (4 characters) is a setting: environment EDUMETRA_CHAVE_CIFRA, else
// NUVA.INI section "EDUMETRA", key "ChaveCifra". There is no built-in default.

#include <array>
#include <string>
#include <string_view>

#include "core/Ambiente.h"

namespace edumetra::publish {

// The installation key; throws core::ErroConfiguracao when it is missing or not 4 characters.
std::string ChaveCifraInstalacao(const core::Ambiente& ambiente = core::AmbienteDoProcesso());

class CifraSenha {
public:
    // Throws core::ErroConfiguracao for a key that is not 4 characters.
    explicit CifraSenha(std::string_view chave);

    // vinculo: the second element of associated data (the user's code for PERMISSAO); empty:
    // none.
    std::string cifra(std::string_view texto, std::string_view coluna,
                      std::string_view vinculo = {}) const;
    // Throws std::runtime_error when the value was not enciphered with this key, column and
    // vinculo.
    std::string decifra(std::string_view valor, std::string_view coluna,
                        std::string_view vinculo = {}) const;

private:
    std::array<unsigned char, 32> chave_{};
};

}  // namespace edumetra::publish

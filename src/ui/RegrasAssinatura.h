#pragma once
// Rules of the signature configuration that need no window: the entity code taken from an
// entry of the entity list, its normal form, the role list and the TABEMPRESA columns of
// each role.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace edumetra::ui {

// The role boxes' entries, in order; a block's stored role is the position in this list.
inline constexpr std::array<const char*, 6> kPapeisAssinatura = {
    "", "AUTORIDADE", "CONTADOR", "TESOUREIRO", "AUTORIZADOR DE DESPESA", "SECRETÁRIO DE FINANÇAS"};

// The entity code: its digits without leading zeros; "0" when there are none
// ("07" -> "7", "" -> "0", "0123" -> "123").
std::string normalizaCodigoEmpresa(std::string_view texto);

// The code an entity list entry begins with: the text before the first " - " (the whole
// text without it), normalised ("0 - CONSOLIDADO" -> "0", "123 - CAMARA" -> "123").
std::string codigoDaEntrada(std::string_view entrada);

// Whether a CPF typed in a signature block is a real one: eleven digits (dots, dash and blanks
// between them allowed), not all the same, whose last two are its check digits. A blank CPF
// is no CPF and is accepted.
bool cpfAceito(std::string_view texto);

// The TABEMPRESA columns holding name, office and CPF of the official of a role.
struct ColunasPapel {
    std::string nome;
    std::string cargo;
    std::string cpf;
};

// The columns of a role of the list; nothing for the empty entry or an unknown text.
std::optional<ColunasPapel> colunasDoPapel(std::string_view papel);

}  // namespace edumetra::ui

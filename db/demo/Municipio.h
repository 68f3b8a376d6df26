#pragma once
// The registers of the municipio profile: the demo municipality's catalogue grown to the size
// of a real one. Every education series of the catalogue is spread over several budget lines,
// the other functions of government (health, administration, social assistance, works, the
// pension fund ...) get their own, and the revenue table gains the fees, contributions,
// services and transfers a town collects besides its taxes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "db/demo/Catalogue.h"

namespace edumetra::demo {

// A budget line (DESDIS) and what its commitments carry.
struct Ficha {
    int ficha = 0;
    int ug = 1;
    std::string funcao, subfuncao, programa, catec;
    int modalidade = 90;
    std::string fongrupo, vingrupo, vincodigo;
    std::int64_t anual = 0;  // cents committed in the year
    int peso = 1;            // share of the commitments
    bool classificadaNoDiario =
        true;  // false: the ledger leaves function, sub-function and category empty
    bool pessoal() const { return catec.starts_with("3.1"); }
};

// A revenue code outside the catalogue's (fees, contributions, services, transfers).
struct ReceitaMunicipio {
    std::string codre, nome;
    int ug = 1;
    std::string fongrupo, vingrupo, vincodigo;
    std::int64_t anual = 0;  // cents collected in the year
    int peso = 1;            // share of the revenue entries
};

struct PlanoMunicipio {
    std::vector<Ficha> fichas;               // the catalogue's own lines first (FICHA 1 ...)
    std::vector<ReceitaMunicipio> receitas;  // besides the catalogue's
};

// The same plan on every call.
const PlanoMunicipio& planoMunicipio();

// The entities the profile adds to the catalogue's, and the classification codes its budget
// lines and revenues use that the catalogue's tables lack.
std::span<const Entidade> entidadesMunicipio();
std::span<const Codigo> subfuncoesMunicipio();
std::span<const Codigo> categoriasMunicipio();
std::span<const Vinculo> vinculosMunicipio();

}  // namespace edumetra::demo

#pragma once
// The columns of the ledger's sums each statement's queries read (filter, join, group or
// select): a computation groups the ledger only on what its entries need. A statement that
// embeds another reads the embedded one's columns too; a query changed to read another column
// must name it here, or it reads NULL from the sums (the both-ways test finds it).

#include "statements/SomasDiario.h"

namespace edumetra::statements::colunas {

const somas::Colunas& quadro1();    // TEnsinoQ1
const somas::Colunas& quadro2();    // TEnsinoQ2
const somas::Colunas& quadro3();    // TEnsinoQ3
const somas::Colunas& quadro4();    // TEnsinoQ4
const somas::Colunas& decendial();  // the ten-day transfers of TEnsinoQ8 (which embeds TEnsinoQ1)

// The union of the sets.
somas::Colunas uniao(std::initializer_list<const somas::Colunas*> conjuntos);

}  // namespace edumetra::statements::colunas

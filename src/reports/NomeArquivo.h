#pragma once
// The file name a statement's printout suggests, so that quarters and periods never overwrite
// each other: "QUADRO 1 - 2º trimestre 2024", or for other dates
// "QUADRO 1 - 01-01-2024 a 15-02-2024". No extension.

#include <string>

#include "platform/db/Value.h"

namespace edumetra::reports {

// `nome` is what precedes the period ("QUADRO 1", "Quadros").
std::string NomeArquivoDoPeriodo(const std::string& nome, const db::Date& de, const db::Date& ate);

}  // namespace edumetra::reports

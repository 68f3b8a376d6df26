#pragma once
// How long the program waits for the database server before it tells the user why it cannot
// go on, from NUVA.INI:
//   [NUVA] TempoConexao             seconds to wait for a server to answer a connection (15)
//   [EDUMETRA] TempoEsperaPublicacao seconds a publication waits for another workstation that
//                                    is publishing for the same entity (15)
// Whole numbers from 1 to 3600; a blank key takes the default.

#include "core/IniFile.h"

namespace edumetra::core {

inline constexpr int kTempoConexaoPadrao = 15;
inline constexpr int kTempoEsperaPublicacaoPadrao = 15;

// Throw ErroConfiguracao (Portuguese, naming the key) for a value that is not such a number.
int TempoConexao(const IniFile& nuva);
int TempoEsperaPublicacao(const IniFile& nuva);

}  // namespace edumetra::core

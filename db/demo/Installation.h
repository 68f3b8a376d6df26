#pragma once
// Layout of a local installation: NUVA.INI in the installation folder and the
// fiscal year's database in ARQ<ano>/NUVA<ano>.FDB beneath it.

#include <filesystem>

namespace edumetra::demo {

std::filesystem::path iniPath(const std::filesystem::path& dir);
std::filesystem::path databasePath(const std::filesystem::path& dir, int ano);

// Local mode with slashes: Caminho_Base_Dados is the absolute folder `base` (the folder
// the installation will have, `dir` when omitted) with its closing '/', Servidor empty and
// SO_Servidor "LINUX". The file is readable by its owner only: the program later keeps
// the cipher key of the user table in it.
void writeIni(const std::filesystem::path& dir, int ano, const std::filesystem::path& base = {});

}  // namespace edumetra::demo

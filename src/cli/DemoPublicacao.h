#pragma once
// What the demo installation needs to publish: an installation cipher key in NUVA.INI and two
// users in SENHA, code "1" with the right to publish and code "2" without it.

#include <filesystem>

namespace edumetra::cli {

// ini: the demo's NUVA.INI; banco: its database file (embedded). The key is drawn at random.
void preparaPublicacaoDemo(const std::filesystem::path& ini, const std::filesystem::path& banco);

}  // namespace edumetra::cli

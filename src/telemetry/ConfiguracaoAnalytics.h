#pragma once
// The installation's analytics settings and the client's geographic keys, all in section
// "analytics" of NUVA.INI.
//
//   endereco        collection address (default https://www.google-analytics.com);
//                   environment EDUMETRA_ANALYTICS_URL overrides it
//   id_propriedade  measurement id; empty (the default) turns reporting off;
//                   environment EDUMETRA_ANALYTICS_ID overrides it
//   produto         product name sent with the version (default "Edumetra");
//                   environment EDUMETRA_ANALYTICS_PRODUTO overrides it
//   cidade, estado, pais, first_open   written by the client on its first run

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "core/IniFile.h"

namespace edumetra::telemetry {

inline constexpr const char* kSecaoAnalytics = "analytics";
inline constexpr const char* kProdutoPadrao = "Edumetra";

struct ConfiguracaoAnalytics {
    std::string endereco;
    std::string idPropriedade;
    std::string produto;

    bool ligada() const { return !idPropriedade.empty(); }
};

ConfiguracaoAnalytics LerConfiguracaoAnalytics(const core::IniFile& nuva);

struct Geografia {
    std::string cidade, estado, pais;
    bool primeiraAbertura = true;
};

// The entity's city and state, asked only when a key is missing.
using FonteEntidade = std::function<std::pair<std::string, std::string>()>;

// Reads cidade, estado, pais and first_open, writing each that is missing: the entity's
// city and state, "Brasil", and "N" (that run is then the first one). first_open "S" also
// makes the run a first one. A file that cannot be read leaves the places empty and the
// run a first one; one that cannot be written is left as it was.
Geografia LerGeografia(const std::filesystem::path& arquivoIni, const FonteEntidade& entidade);

}  // namespace edumetra::telemetry

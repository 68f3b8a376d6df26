#include "cli/Versao.h"

#include <CLI/CLI.hpp>

#include "core/funcoes.h"

namespace edumetra::cli {

void registraVersao(CLI::App& app) {
    app.set_version_flag("--version", "edumetra-cli " + core::VersaoExe(),
                         "Mostra a versão e termina");
}

}  // namespace edumetra::cli

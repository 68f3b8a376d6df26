#pragma once
// "edumetra-cli --version": the program's name and version on standard output, status 0.

namespace CLI {
class App;
}

namespace edumetra::cli {

// "edumetra-cli 1.0.0.1"
void registraVersao(CLI::App& app);

}  // namespace edumetra::cli

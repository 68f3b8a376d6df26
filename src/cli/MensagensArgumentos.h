#pragma once
// Portuguese for the command-line parser: its help texts and its error messages.

#include <string>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace edumetra::cli {

// Help flag, group names and labels of the help text in Portuguese. Call before the
// subcommands are added: they copy the help flag and option defaults of their parent.
void traduzAjuda(CLI::App& app);

// The help flag of every subcommand among the Portuguese options (call once they are added).
void traduzAjudaDosComandos(CLI::App& app);

// One Portuguese line for a parser error, with the values it names cut to a readable length.
std::string mensagemArgumentos(const CLI::ParseError& erro);

}  // namespace edumetra::cli

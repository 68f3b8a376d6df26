#pragma once
// Portuguese for the command-line parser: its help texts and its error messages.

#include <functional>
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

// One Portuguese line for a parser error, with the values it names cut to a readable length;
// a missing command names every command of `app`.
std::string mensagemArgumentos(const CLI::ParseError& erro, const CLI::App& app);

// A check for an option read into an unsigned number: the parser would take "-3" for a huge
// number; this refuses any value that is not a whole number from `minimo` on.
std::function<std::string(std::string&)> inteiroAPartirDe(const std::string& opcao,
                                                          unsigned long minimo);

}  // namespace edumetra::cli

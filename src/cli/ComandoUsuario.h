#pragma once
#include <string>

namespace CLI {
class App;
}

namespace edumetra::cli {

struct OpcoesUsuario {
    std::string codigo;
    std::string nome;
    std::string cpf;
    std::string permissao;
    std::string pastaIni;
};

// "usuario CÓDIGO --nome NOME --permissao TEXTO [--cpf CPF] [--ini DIR]": writes the user to
// SENHA with code and permission enciphered under the installation's key (partition NUVA_DB).
void registraComandoUsuario(CLI::App& app, OpcoesUsuario& opcoes);

}  // namespace edumetra::cli

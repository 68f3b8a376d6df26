#include "cli/MensagensArgumentos.h"

#include <CLI/CLI.hpp>
#include <vector>

#include "core/TextoResumido.h"

namespace edumetra::cli {

namespace {

// The part of the parser's English message after `marcador`, or empty.
std::string depoisDe(const std::string& texto, const std::string& marcador) {
    const auto pos = texto.find(marcador);
    return pos == std::string::npos ? std::string() : texto.substr(pos + marcador.size());
}

// The option or argument name that opens the parser's message ("--ini: 1 required ...").
std::string nomeInicial(const std::string& texto, const std::string& separador) {
    const auto pos = texto.find(separador);
    return pos == std::string::npos ? std::string() : texto.substr(0, pos);
}

std::string curto(const std::string& texto) { return core::TextoResumido(texto, 60); }

// "quadro, todos, ... ou usuario", in the order the commands were registered.
std::string listaDeComandos(const CLI::App& app) {
    std::vector<std::string> nomes;
    for (const CLI::App* comando : app.get_subcommands([](const CLI::App*) { return true; }))
        nomes.push_back(comando->get_name());
    std::string lista;
    for (std::size_t i = 0; i < nomes.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == nomes.size() ? " ou " : ", ") + nomes[i];
    return lista;
}

std::string mensagemObrigatorio(const std::string& texto, const CLI::App& app) {
    if (texto.rfind("A subcommand", 0) == 0)
        return "Informe um comando: " + listaDeComandos(app) + ".";
    const auto nome = nomeInicial(texto, " is required");
    if (!nome.empty()) return "Falta o argumento obrigatório " + curto(nome) + ".";
    return "Faltam argumentos obrigatórios.";
}

std::string mensagemConversao(const std::string& texto) {
    const auto resto = depoisDe(texto, "Could not convert: ");
    const auto igual = resto.find(" = ");
    if (igual != std::string::npos)
        return "Valor inválido para " + curto(resto.substr(0, igual)) + ": " +
               curto(resto.substr(igual + 3)) + " (informe um número inteiro).";
    return "Valor inválido em um dos argumentos.";
}

}  // namespace

void traduzAjuda(CLI::App& app) {
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    auto formato = app.get_formatter();
    formato->label("Usage", "Uso");
    formato->label("OPTIONS", "OPÇÕES");
    formato->label("SUBCOMMAND", "COMANDO");
    formato->label("SUBCOMMANDS", "COMANDOS");
    formato->label("REQUIRED", "OBRIGATÓRIO");
    formato->label("Positionals", "Argumentos");
    formato->label("TEXT", "TEXTO");
    formato->label("INT", "INTEIRO");
    formato->label("UINT", "INTEIRO");
    formato->label("FLOAT", "NÚMERO");
    formato->label("Env", "Ambiente");
    formato->label("Needs", "Exige");
    formato->label("Excludes", "Exclui");
}

void traduzAjudaDosComandos(CLI::App& app) {
    for (CLI::App* comando : app.get_subcommands([](CLI::App*) { return true; }))
        if (CLI::Option* ajuda = comando->get_help_ptr()) ajuda->group("Opções");
}

std::function<std::string(std::string&)> inteiroAPartirDe(const std::string& opcao,
                                                          unsigned long minimo) {
    return [opcao, minimo](std::string& valor) -> std::string {
        const bool digitos = !valor.empty() && valor.size() <= 18 &&
                             valor.find_first_not_of("0123456789") == std::string::npos;
        if (digitos && std::stoul(valor) >= minimo) return {};
        return "Valor inválido para " + opcao + ": " + curto(valor) +
               " (informe um número inteiro a partir de " + std::to_string(minimo) + ").";
    };
}

std::string mensagemArgumentos(const CLI::ParseError& erro, const CLI::App& app) {
    const std::string texto = erro.what();
    std::string mensagem;
    if (dynamic_cast<const CLI::RequiredError*>(&erro)) {
        mensagem = mensagemObrigatorio(texto, app);
    } else if (dynamic_cast<const CLI::ValidationError*>(&erro)) {
        // The program's own checks say it all in Portuguese after the option's name.
        const auto separador = texto.find(": ");
        mensagem = separador == std::string::npos ? "Valor inválido em um dos argumentos."
                                                  : texto.substr(separador + 2);
    } else if (dynamic_cast<const CLI::ExtrasError*>(&erro)) {
        mensagem = "Argumento não esperado: " + curto(depoisDe(texto, "expected: ")) + ".";
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&erro)) {
        const auto nome = nomeInicial(texto, ":");
        mensagem = nome.empty() ? "Falta o valor de uma opção."
                                : "Falta o valor da opção " + curto(nome) + ".";
    } else if (dynamic_cast<const CLI::ConversionError*>(&erro)) {
        mensagem = mensagemConversao(texto);
    } else {
        mensagem = "Argumentos inválidos.";
    }
    return mensagem + " Use --help para ver as opções.";
}

}  // namespace edumetra::cli

#pragma once
// The rules that turn an error nobody caught into the message box the user sees: which
// caption, icon and text, and whether the main connection is to be reopened. A pure
// function, so every rule can be checked without windows or a database.

#include <string>

namespace edumetra::errors {

// Where the error came from, in the order the handler tests them.
enum class OrigemErro {
    AcessoDados,    // the data-access layer that runs the program's SQL
    BancoDados,     // any other database or record-set error
    Conversao,      // text that is not a valid number or date
    AcessoMemoria,  // invalid memory access
    Usuario,        // the program's own message for the user, shown as it stands
    Outro,
};

// What a database error means, when its error code says it (not its text).
enum class CondicaoBanco {
    Nenhuma,
    ConexaoPerdida,
    RegistroBloqueado,
    ViolacaoChave,
    RegistroReferenciado,
    TabelaDesconhecida,
    ColunaDesconhecida,
};

struct ErroTraduzivel {
    OrigemErro origem = OrigemErro::Outro;
    std::string mensagem;  // the error's own text, M
    CondicaoBanco condicao = CondicaoBanco::Nenhuma;
    bool depurador = false;  // a debugger is attached to the process
};

enum class IconeCaixa { Informacao, Aviso, Erro };

struct CaixaErro {
    bool mostra = true;  // false: nothing is shown
    std::string titulo = "Atenção";
    IconeCaixa icone = IconeCaixa::Informacao;
    std::string texto;              // line breaks are carriage returns ("\r")
    bool reconecta = false;         // close and reopen the main connection afterwards
    bool mostraParametros = false;  // first list the main connection's parameters

    bool operator==(const CaixaErro&) const = default;
};

inline constexpr const char* kTextoFalhaConexao = "FALHA DE CONEXÃO. TENTE NOVAMENTE!!";

CaixaErro TraduzErro(const ErroTraduzivel& erro);

}  // namespace edumetra::errors

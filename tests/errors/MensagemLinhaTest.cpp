// The one-line message of the command line for real Firebird errors and for the program's
// own: Portuguese first, the engine's English text only as the detail, never two lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/ErroUsuario.h"
#include "errors/MensagemLinha.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::errors {
namespace {

// Gives the line the command line would print for what the action throws. An action that does not
// throw fails the test and gives an empty string.
std::string mensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        return errors::MensagemDeUmaLinha(std::current_exception());
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(MensagemLinha, ErrosDoBancoEmPortuguesComODetalheDoMotor) {
    fixtures::TempDatabase banco;
    auto& c = banco.connection();
    c.executeScript(
        "create table T (ID integer not null primary key, NOME varchar(5), N integer);"
        "insert into T values (1, 'UM', 1);");
    const auto sql = [&c](const std::string& texto) {
        // Returns the statement as an action to run later. The text is captured by copy because
        // the parameter is gone by the time `mensagemDe` calls it; the connection outlives the
        // test's actions, so a reference will do.
        return [&c, texto] {
            // There is no commit, since each statement is expected to fail. The transaction ends
            // when the exception leaves this scope.
            db::Transaction tr = c.begin();
            db::execute(tr, texto);
        };
    };
    // Each row breaks one rule of table T: 'MUITO LONGO' has 11 characters for a varchar(5), 'X1'
    // is no integer, and ID 1 is taken. The misspelt "selec" has no sentence of its own and falls
    // back to the general one plus the detail.
    const struct {
        std::string sql;
        std::string inicio;   // the Portuguese sentence
        std::string detalhe;  // in the detail, or empty when there is none
    } casos[] = {
        {"select * from LOGOS",
         "A tabela LOGOS não foi encontrada na base de dados: atualize a estrutura", ""},
        {"select MEXER from T",
         "O campo MEXER não foi encontrado na base de dados: atualize a estrutura", ""},
        {"insert into T values (2, 'MUITO LONGO', 1)",
         "Um texto é maior do que o campo da base de dados aceita.",
         "(detalhe: arithmetic exception, numeric overflow, or string truncation; string right "
         "truncation"},
        {"update T set N = 'X1'", "Um valor da base de dados não é um número ou data válido.",
         "(detalhe: conversion error from string \"X1\")"},
        {"insert into T values (1, 'DOIS', 1)",
         "Não foi possível gravar: o registro já existe (violação de chave).",
         "(detalhe: violation of PRIMARY or UNIQUE KEY constraint"},
        {"selec 1 from rdb$database", "Erro na base de dados.", "(detalhe: Token unknown"},
    };
    for (const auto& caso : casos) {
        const std::string m = mensagemDe(sql(caso.sql));
        EXPECT_EQ(m.rfind(caso.inicio, 0), 0u) << caso.sql << "\n" << m;
        EXPECT_EQ(m.find('\n'), std::string::npos) << m;
        // The engine opens many messages with this general heading, which tells the user nothing,
        // so it must be left out of the detail.
        EXPECT_EQ(m.find("Dynamic SQL Error"), std::string::npos) << m;
        // An empty `detalhe` is a demand, not a gap: the sentence already names the table or
        // field, so no detail may follow.
        if (caso.detalhe.empty()) {
            EXPECT_EQ(m.find("detalhe"), std::string::npos) << m;
        } else
            EXPECT_NE(m.find(caso.detalhe), std::string::npos) << m;
    }
}

TEST(MensagemLinha, ErrosDoProgramaEDoSistema) {
    // The line break inside the message becomes one space, which keeps the output to a single
    // line.
    EXPECT_EQ(mensagemDe([] { throw core::ErroUsuario("Trimestre inválido: 5\n(use 1 a 4)."); }),
              "Trimestre inválido: 5 (use 1 a 4).");
    // The path and a Portuguese reason are kept, while "open", the text given to the exception, is
    // dropped.
    EXPECT_EQ(mensagemDe([] {
                  throw std::filesystem::filesystem_error(
                      "open", "/sem/lugar/saida.csv",
                      std::make_error_code(std::errc::no_space_on_device));
              }),
              "Erro de arquivo: /sem/lugar/saida.csv: não há espaço no disco.");
    // This and the next case both throw `invalid_argument`. The library's bare "stoi" is turned
    // into a sentence and kept as detail, while a text the program wrote itself passes unchanged.
    EXPECT_EQ(mensagemDe([] { (void)std::stoi("abc"); }),
              "Data ou número inválido (detalhe: stoi).");
    EXPECT_EQ(mensagemDe([] {
                  throw std::invalid_argument("O número de lançamentos deve ser maior que zero.");
              }),
              "O número de lançamentos deve ser maior que zero.");
    // An int is not a `std::exception` and has no text to show, so the fixed sentence is used.
    EXPECT_EQ(mensagemDe([] { throw 42; }), "Erro desconhecido.");
}

}  // namespace
}  // namespace edumetra::errors

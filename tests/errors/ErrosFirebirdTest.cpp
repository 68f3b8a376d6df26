// Real Firebird errors from a real database land on the rule that means the same, chosen
// by the error code.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors/ClassificaErro.h"
#include "errors/RegrasExcecao.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::errors {
namespace {

using errors::CondicaoBanco;

class ErrosFirebird : public ::testing::Test {
protected:
    void SetUp() override {
        banco.connection().executeScript(
            "create table PAI (ID integer not null primary key, NOME varchar(20));"
            "create table FILHO (ID integer not null primary key, PAI integer references PAI (ID));"
            "insert into PAI values (1, 'UM');"
            "insert into FILHO values (10, 1);");
    }

    // The box for what the action throws.
    errors::CaixaErro caixaDe(const std::function<void()>& acao, CondicaoBanco esperada) {
        try {
            acao();
        } catch (...) {
            const auto erro = errors::ClassificaErro(std::current_exception());
            EXPECT_EQ(erro.origem, errors::OrigemErro::AcessoDados);
            EXPECT_EQ(erro.condicao, esperada) << erro.mensagem;
            return errors::TraduzErro(erro);
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    void executa(const std::string& sql) { banco.execute(sql); }

    fixtures::TempDatabase banco;
};

TEST_F(ErrosFirebird, KeyViolationLockConflictAndReferencesGiveTheirBoxes) {
    const auto chave = caixaDe([&] { executa("insert into PAI values (1, 'DE NOVO')"); },
                               CondicaoBanco::ViolacaoChave);
    EXPECT_EQ(chave.texto.rfind("Violação de chave primária! Código já existe! Verifique! \r", 0),
              0u)
        << chave.texto;
    EXPECT_NE(chave.texto.find("PRIMARY or UNIQUE KEY"), std::string::npos);

    const auto referencia = caixaDe([&] { executa("delete from PAI where ID = 1"); },
                                    CondicaoBanco::RegistroReferenciado);
    EXPECT_EQ(referencia.texto.rfind("Não é possivel deletar este registro.", 0), 0u);

    // A snapshot that began before another transaction changed the row cannot change it.
    db::Connection outra = db::Connection::open(banco.params());
    auto antiga = outra.begin(db::Isolation::Snapshot);
    executa("update PAI set NOME = 'NOVO' where ID = 1");
    const auto bloqueio =
        caixaDe([&] { db::execute(antiga, "update PAI set NOME = 'VELHO' where ID = 1", {}); },
                CondicaoBanco::RegistroBloqueado);
    EXPECT_EQ(bloqueio.texto,
              "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
              "Verifique, ou tente mais tarde.");
}

TEST_F(ErrosFirebird, UnknownTableAndColumnNameTheObjectInTheStructureBox) {
    const auto tabela =
        caixaDe([&] { executa("select * from CADFOO"); }, CondicaoBanco::TabelaDesconhecida);
    EXPECT_EQ(tabela.titulo, "ERRO DE ESTRUTURA");
    EXPECT_EQ(
        tabela.texto.rfind("A Tabela \"CADFOO\" não foi encontrada no banco de dados !! \r", 0), 0u)
        << tabela.texto;

    const auto coluna =
        caixaDe([&] { executa("select NOMEX from PAI"); }, CondicaoBanco::ColunaDesconhecida);
    EXPECT_EQ(coluna.titulo, "ERRO DE ESTRUTURA");
    EXPECT_EQ(coluna.texto.rfind("O Campo \"NOMEX\" não foi encontrado na tabela !! \r", 0), 0u)
        << coluna.texto;
}

}  // namespace
}  // namespace edumetra::errors

// The rules from an error's origin and text to the box, one row per rule and edge case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/RegrasExcecao.h"

namespace edumetra::errors {
namespace {

const std::string Q = "\"";
const std::string CR = "\r";
const std::string kComo = "Como: " + Q + "Módulo Principal" + Q + "- Menu " + Q + "Utilitarios" +
                          Q + "-" + Q + "Atualização da Base de Dados" + Q + " !!!";

struct Caso {
    const char* nome;
    OrigemErro origem;
    std::string mensagem;
    std::string texto;
    std::string titulo = "Atenção";
    IconeCaixa icone = IconeCaixa::Informacao;
    bool reconecta = false;
    bool parametros = false;
    CondicaoBanco condicao = CondicaoBanco::Nenhuma;
};

const auto A = OrigemErro::AcessoDados;
const auto B = OrigemErro::BancoDados;
const auto O = OrigemErro::Outro;

std::vector<Caso> casos() {
    const std::string campoNaoEncontrado =
        "O Campo " + Q + "NOME" + Q + " não foi encontrado na tabela cdsCliente!! " + CR +
        "Atualize a estrutura dos arquivos!!!" + CR + kComo + CR + CR +
        "Caso a atualização não resolver o problema, atualize a " + Q + "Definição das tabelas" +
        Q + "-" + Q + "TABDEF" + Q + " pelo " + Q + "ATUALIZADOR AUTOMÁTICO" + Q +
        " ou pela internet no site.";
    const std::string tipoCampo = "O Tipo do Campo " + Q + "VALOR" + Q + " foi modificado !!  " +
                                  CR + "Atualize a estrutura dos arquivos!!!" + CR + "Entre no " +
                                  Q + "Módulo Principal" + Q + "- Menu " + Q + "Utilitarios" + Q +
                                  "-" + Q + "Correção da Base de Dados" + Q + " - " + Q +
                                  "Correção da Estrutura" + Q + "!!!" + CR + CR +
                                  "Caso a atualização não resolver o problema, atualize a " + Q +
                                  "Definição das tabelas" + Q + " pela internet no site.";
    const std::string emUso = "Acesso ao registro foi negado." + CR + CR +
                              "O mesmo esta em uso por outro usuário." + CR + CR +
                              "Verifique, ou tente mais tarde.";
    const std::string referenciado = "Não é possivel deletar este registro." + CR +
                                     "Está sendo utilizado em outro(s) cadastro(s)." + CR + CR +
                                     "Verifique e tente novamente...";
    const auto tabela = [&](const std::string& n) {
        return "A Tabela " + Q + n + Q + " não foi encontrada no banco de dados !! " + CR +
               "Atualize a estrutura dos arquivos!!!" + CR + kComo + CR + CR +
               "Caso a atualização não resolver o problema, atualize a " + Q +
               "Definição das tabelas" + Q + "-" + Q + "TABDEF" + Q +
               " pelo atualizador automático ou pela internet no site. ";
    };
    const auto coluna = [&](const std::string& n) {
        return "O Campo " + Q + n + Q + " não foi encontrado na tabela !! " + CR +
               "Atualize a estrutura dos arquivos!!!" + CR + kComo + CR + CR +
               "Caso a atualização não resolver o problema, atualize a " + Q +
               "Definição das tabelas" + Q + "-" + Q + "TABDEF" + Q + " através do módulo " + Q +
               "atualizador automático via internet" + Q + " ou pelo site.";
    };
    const std::string dll =
        "[FireDAC] Cannot load vendor library [fbclient.dll]. Wrong ARCHITECTURE";
    const std::string semConexao = "Unable to complete network request to host \"srv\".";
    return {
        {"vendor library, any case", A, dll,
         "DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão "
         "e 32 bits (x86)." +
             CR + CR + dll,
         "Atenção", IconeCaixa::Erro},
        {"vendor library only for the data-access layer", B, dll, dll},
        {"field not found names field and record set", A, "cdsCliente: Field 'NOME' not found",
         campoNaoEncontrado, "ERRO DE ESTRUTURA"},
        {"field of another type", B, "cdsX: Field 'VALOR' is not of the expected type", tipoCampo,
         "ERRO DE ESTRUTURA"},
        {"exactly Key violation", A, "Key violation",
         "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção",
         IconeCaixa::Aviso},
        {"longer message with Key violation", A, "Key violation. Table X",
         "Violação de chave primária! Código já existe! Verifique! " + CR +
             "Key violation. Table X"},
        {"master with details", B, "Master has detail records. Cannot delete or modify.",
         referenciado},
        {"invalid date", B, "'32/13/2024' is not a valid date",
         "Data inválida, favor redigitá-la."},
        {"required field keeps its quotes", A, "Field 'NOME' must have a value",
         "O Campo 'NOME' deve ser preenchido!!"},
        {"record locked", A, "Record locked by another user", emUso},
        {"record deleted", B, "Record/Key deleted",
         "Este registro foi excluído por outro usuário!!"},
        {"field value required", A, "Field value required. Field: NOME",
         "O Campo NOME deve ser preenchido!!"},
        {"closed dataset", B, "Cannot perform this operation on a closed dataset",
         "Um Arquivo utilizado por esta janela não está Aberto!!"},
        {"no printer", B, "There is no default printer currently selected",
         "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
        {"table does not exist", B, "Table does not exist. File: CADX.DB",
         "O Arquivo não existe. -> CADX.DB"},
        {"not in edit mode", B, "Dataset not in edit or insert mode",
         "O Arquivo não está em modo edição ou inserção!!"},
        {"focus", B, "Cannot focus a disabled or invisible window",
         "Não é possível focar uma janela invisível ou inexistente!!"},
        {"empty dataset", B, "Cannot perform this operation on an empty dataset",
         "Operação inválida em uma tabela vazia!!"},
        {"circular", B, "Circular datalinks are not allowed", "Ocorreu um Circular Datalink!!"},
        {"floating point", B, "'1,2,3' is not a valid floating point value",
         "Número inválido favor redigitá-lo!"},
        {"invalid input", B, "Invalid input value.  Use escape key to abandon changes",
         "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o "
         "conteúdo anterior"},
        {"range, renamed field", B,
         "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
         "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  "
         "deve estar entre  "
         "<0>  e  <100%>"},
        {"range, field holding 'to'", B,
         "-5 is not a valid value for field 'Desconto'. The allowed range is 0 to 50",
         "O Valor Informado de: <-5%> é Inválido!!  O Valor do Campo  <Desconto>  deve estar entre "
         " <0>  e  <50%>"},
        {"lost connection, data-access layer: reopen, no list", A, semConexao,
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + semConexao, "Atenção", IconeCaixa::Informacao,
         true, false},
        {"lost connection, database layer: list and reopen", B,
         "unable to complete network request",
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request", "Atenção",
         IconeCaixa::Informacao, true, true},
        {"any other database text unchanged", A, "arithmetic exception", "arithmetic exception"},
        {"generic unknown table without line feed", O, "Table unknown CADFOO", tabela("CADFOO"),
         "ERRO DE ESTRUTURA"},
        {"generic unknown table up to the line feed", O, "Table unknown CADFOO\nAt line 1",
         tabela("CADFOO"), "ERRO DE ESTRUTURA"},
        {"generic unknown column", O, "Column unknown\nX.NOME\nAt line 1, column 8",
         coluna("X.NOME"), "ERRO DE ESTRUTURA"},
        {"generic lost connection lists the parameters", O, semConexao,
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + semConexao, "Atenção", IconeCaixa::Informacao,
         true, true},
        {"generic otherwise", O, "algo falhou",
         "O seguinte erro ocorreu..." + CR + "Erro:algo falhou"},
        {"the program's own message as it stands", OrigemErro::Usuario,
         "Partição inválida recebida do sistema: abc",
         "Partição inválida recebida do sistema: abc"},
        {"conversion", OrigemErro::Conversao, "stoi",
         "Data ou Número Inválido." + CR +
             " Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro "
             "Ocorreu:stoi"},
        // Database errors recognised by their Firebird code, whatever their text.
        {"code: lost connection", A, "Error reading data from the connection.",
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Error reading data from the connection.", "Atenção",
         IconeCaixa::Informacao, true, false, CondicaoBanco::ConexaoPerdida},
        {"code: lock conflict", A, "deadlock\nupdate conflicts with concurrent update", emUso,
         "Atenção", IconeCaixa::Informacao, false, false, CondicaoBanco::RegistroBloqueado},
        {"code: unique key", A,
         "violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"",
         "Violação de chave primária! Código já existe! Verifique! " + CR +
             "violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"",
         "Atenção", IconeCaixa::Informacao, false, false, CondicaoBanco::ViolacaoChave},
        {"code: foreign key", A, "violation of FOREIGN KEY constraint", referenciado, "Atenção",
         IconeCaixa::Informacao, false, false, CondicaoBanco::RegistroReferenciado},
        {"code: table unknown", A,
         "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-CADFOO\n-At line 1",
         tabela("CADFOO"), "ERRO DE ESTRUTURA", IconeCaixa::Informacao, false, false,
         CondicaoBanco::TabelaDesconhecida},
        {"code: column unknown", A,
         "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NOMEX\n-At line 1",
         coluna("NOMEX"), "ERRO DE ESTRUTURA", IconeCaixa::Informacao, false, false,
         CondicaoBanco::ColunaDesconhecida},
    };
}

TEST(RegrasExcecao, EachRuleGivesItsBox) {
    for (const auto& c : casos()) {
        SCOPED_TRACE(c.nome);
        const CaixaErro caixa = TraduzErro({c.origem, c.mensagem, c.condicao});
        EXPECT_TRUE(caixa.mostra);
        EXPECT_EQ(caixa.texto, c.texto);
        EXPECT_EQ(caixa.titulo, c.titulo);
        EXPECT_EQ(caixa.icone, c.icone);
        EXPECT_EQ(caixa.reconecta, c.reconecta);
        EXPECT_EQ(caixa.mostraParametros, c.parametros);
    }
}

TEST(RegrasExcecao, NothingShownForAnEmptyDatabaseMessageOrAMemoryFaultWithoutDebugger) {
    EXPECT_FALSE(TraduzErro({OrigemErro::AcessoDados, ""}).mostra);
    EXPECT_FALSE(TraduzErro({OrigemErro::AcessoMemoria, "Access violation"}).mostra);
    const auto comDepurador =
        TraduzErro({OrigemErro::AcessoMemoria, "Access violation", CondicaoBanco::Nenhuma, true});
    EXPECT_TRUE(comDepurador.mostra);
    EXPECT_EQ(comDepurador.texto,
              "Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o "
              "módulo que "
              "você está operando\r e contate seu representante...\r\rAccess violation");
}

}  // namespace
}  // namespace edumetra::errors

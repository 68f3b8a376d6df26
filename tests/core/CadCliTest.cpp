#include "core/classe.cadcli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/Schema.h"
#include "platform/db/Statement.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

using fixtures::TempFolder;

// A fresh database of the suite's schema, opened embedded, with helpers that
// write and read it in their own committed transactions.
class CadCliTeste : public ::testing::Test {
protected:
    CadCliTeste() : conexao(schema::createDatabase(parametros())) {}

    db::ConnectParams parametros() const {
        db::ConnectParams p;
        p.database = (pasta.path() / "NUVA2024.FDB").string();
        return p;
    }

    void executa(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        auto tr = conexao.begin();
        db::execute(tr, sql, valores);
        tr.commit();
    }

    db::Value valor(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        auto tr = conexao.begin();
        db::Statement consulta(tr, sql);
        for (std::size_t i = 0; i < valores.size(); ++i) consulta.bind(i, valores[i]);
        consulta.execute();
        db::Value resultado;
        if (consulta.next()) {
            resultado = consulta[0];
            consulta.closeCursor();
        }
        tr.commit();
        return resultado;
    }

    void versao(int nroscript) {
        executa("INSERT INTO VERSAO (NROSCRIPT) VALUES (?)", {nroscript});
    }

    // A registration row of partition db (null: unpartitioned) with entity name clnt1.
    void cadastro(db::Value db, const std::string& clnt1, int empresa = 1) {
        executa("INSERT INTO CADCLI (DB, CLNT1, EMPRESA, CHAVE) VALUES (?, ?, ?, ?)",
                {db, clnt1, empresa, "CHAVE " + clnt1});
    }

    std::string contexto() {
        return valor("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE").toString();
    }

    TempFolder pasta;
    db::Connection conexao;
};

TEST_F(CadCliTeste, Version15343IsUnpartitionedWhateverPartitionIsGiven) {
    versao(15343);
    cadastro(nullptr, "PREFEITURA UNICA");
    TCadCli cadcli(conexao);
    cadcli.refreshConnection(3);

    EXPECT_FALSE(cadcli.EstruturaDB());
    EXPECT_EQ(cadcli.NROSCRIPT(), 15343);
    EXPECT_EQ(cadcli.GetDB(), -1);
    EXPECT_EQ(cadcli.DB(), -1);
    EXPECT_EQ(cadcli.FiltraDB("A", "WHERE"), "");
    EXPECT_EQ(cadcli.FiltraDB("", "AND"), "");
    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA UNICA");
    EXPECT_EQ(cadcli.Empresa(), "1");
}

TEST_F(CadCliTeste, PartitionConditionTexts) {
    versao(15344);
    cadastro(3, "PARTICAO TRES");
    cadastro(7, "PARTICAO SETE");
    TCadCli cadcli(conexao);
    EXPECT_TRUE(cadcli.EstruturaDB());
    EXPECT_EQ(cadcli.GetDB(), -1);
    EXPECT_EQ(cadcli.FiltraDB("A", "WHERE"), "");  // partitioned, but no partition chosen yet

    struct Caso {
        int particao;
        const char* alias;
        const char* tpFiltro;
        const char* esperado;
    };
    const Caso casos[] = {
        {3, "", "AND", "  AND DB = 3 "},
        {7, "A", "WHERE", "  WHERE A.DB = 7 "},
        {7, " cc ", " and ", "  and cc.DB = 7 "},
        {3, "   ", "", " DB = 3 "},
        {0, "B", "", " B.DB = 0 "},
    };
    for (const Caso& caso : casos) {
        cadcli.refreshConnection(caso.particao);
        EXPECT_EQ(cadcli.FiltraDB(caso.alias, caso.tpFiltro), caso.esperado)
            << "partition " << caso.particao << ", alias '" << caso.alias << "'";
    }
}

TEST_F(CadCliTeste, EachPartitionSeesItsOwnRegistrationAndSessionContext) {
    versao(15344);
    cadastro(3, "PARTICAO TRES", 30);
    cadastro(7, "PARTICAO SETE", 70);
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (30, 'A', 2)");
    executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (70, 'B', 5)");

    TCadCli cadcli(conexao);
    EXPECT_EQ(contexto(), "-1");

    cadcli.refreshConnection(3);
    EXPECT_EQ(contexto(), "3");
    EXPECT_EQ(cadcli.GetDB(), 3);
    EXPECT_EQ(cadcli.CLNT1(), "PARTICAO TRES");
    EXPECT_EQ(cadcli.Empresa(), "30");
    EXPECT_EQ(cadcli.EmpresaTipo(), "2");
    EXPECT_EQ(cadcli.CHAVE(), "CHAVE PARTICAO TRES");

    cadcli.refreshConnection(7);
    EXPECT_EQ(contexto(), "7");
    EXPECT_EQ(cadcli.CLNT1(), "PARTICAO SETE");
    EXPECT_EQ(cadcli.Empresa(), "70");
    EXPECT_EQ(cadcli.EmpresaTipo(), "5");

    cadcli.refreshConnection(-1);
    EXPECT_EQ(contexto(), "-1");
    EXPECT_EQ(cadcli.GetDB(), -1);
}

TEST_F(CadCliTeste, ADatabaseWithoutTheContextProcedureStillLoads) {
    executa("DROP PROCEDURE SET_CONTEXTO");
    versao(15344);
    cadastro(3, "TRES");
    TCadCli cadcli(conexao, 3);
    EXPECT_EQ(cadcli.CLNT1(), "TRES");
    EXPECT_EQ(contexto(), "");
}

TEST_F(CadCliTeste, LoadsTheRegistrationRow) {
    executa(
        "INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER, EST, CID, CIDADE_IBGE, CICLO_PPA, "
        "CONTROLE_RESERVA, SEMXML, PCASP, CARREGA_XML, ORDCRE, ORCAMENTO) "
        "VALUES ('PREFEITURA DE TESTE', 'RUA A, 1', '12.345.678/0001-90', '2024', 'SP', "
        "'TESTE', '3550308', 2022, 'S', 'S', 'S', 'S', 'S', NULL)");
    TCadCli cadcli(conexao);

    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA DE TESTE");
    EXPECT_EQ(cadcli.ENDERECO(), "RUA A, 1");
    EXPECT_EQ(cadcli.CNPJ(), "12.345.678/0001-90");
    EXPECT_EQ(cadcli.Exercicio(), "2024");
    EXPECT_EQ(cadcli.Estado(), "SP");
    EXPECT_EQ(cadcli.CIDADE(), "TESTE");
    EXPECT_EQ(cadcli.Cidade_IBGE(), "3550308");
    EXPECT_EQ(cadcli.CICLO_PPA(), 2022);
    EXPECT_TRUE(cadcli.CONTROLE_RESERVA());
    EXPECT_TRUE(cadcli.SEMXML());
    EXPECT_TRUE(cadcli.PCASP());
    EXPECT_TRUE(cadcli.CARREGAXML());
    EXPECT_TRUE(cadcli.GeraOrdemCreditoAutomatico());
    EXPECT_TRUE(cadcli.Implantado());   // a null ORCAMENTO counts as implanted
    EXPECT_EQ(cadcli.NROSCRIPT(), -1);  // VERSAO is empty
}

TEST_F(CadCliTeste, FlagsOtherThanSAreFalseAndOtherBudgetStatesAreNotImplanted) {
    executa(
        "INSERT INTO CADCLI (CLNT1, SEMXML, PCASP, CARREGA_XML, ORDCRE, ORCAMENTO) "
        "VALUES ('X', 'N', 's', NULL, ' ', 'ELABORACAO')");
    TCadCli cadcli(conexao);
    EXPECT_FALSE(cadcli.SEMXML());
    EXPECT_FALSE(cadcli.PCASP());
    EXPECT_FALSE(cadcli.CARREGAXML());
    EXPECT_FALSE(cadcli.GeraOrdemCreditoAutomatico());
    EXPECT_FALSE(cadcli.CONTROLE_RESERVA());
    EXPECT_EQ(cadcli.CICLO_PPA(), 0);
    EXPECT_FALSE(cadcli.Implantado());
}

TEST_F(CadCliTeste, AddsMissingColumnsOnFirstLoad) {
    executa("ALTER TABLE CADCLI DROP CICLO_PPA");
    executa("ALTER TABLE TABEMPRESA DROP TIPO");
    cadastro(nullptr, "ANTIGA");

    TCadCli cadcli(conexao);

    const std::string tipo =
        "SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?";
    constexpr int kInteger = 8;
    EXPECT_EQ(valor(tipo, {"CADCLI", "CICLO_PPA"}).asInt(), kInteger);
    EXPECT_EQ(valor(tipo, {"TABEMPRESA", "TIPO"}).asInt(), kInteger);
    EXPECT_EQ(cadcli.CLNT1(), "ANTIGA");
    EXPECT_EQ(cadcli.CICLO_PPA(), 0);
    cadcli.SetCampo("CICLO_PPA", "2026");
    EXPECT_EQ(cadcli.GetCampo("CICLO_PPA"), "2026");
}

TEST_F(CadCliTeste, ParametersAreReadOnceUntilClosed) {
    executa(
        "INSERT INTO CONFIG_NUVA (MODULO, PARAMETRO, VALOR) VALUES ('ENSINO', 'QUADRO2', '  C  ')");
    TCadCli cadcli(conexao);

    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("ENSINO", "QUADRO2"), "C");
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("NAOEXISTE", "QUADRO2"), "");
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("ENSINO", "OUTRO"), "");

    executa("INSERT INTO CONFIG_NUVA (MODULO, PARAMETRO, VALOR) VALUES ('ENSINO', 'OUTRO', 'X')");
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("ENSINO", "OUTRO"), "");  // still the rows read first
    cadcli.FECHA_CDS_PARAMETRO();
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("ENSINO", "OUTRO"), "X");
}

TEST_F(CadCliTeste, GetCampoOfAMissingColumnRaisesThePortugueseError) {
    cadastro(nullptr, "X");
    TCadCli cadcli(conexao);
    try {
        cadcli.GetCampo("NAO_EXISTE");
        FAIL() << "no error";
    } catch (const ErroCampoCadcli& erro) {
        EXPECT_STREQ(erro.what(),
                     "Campo: NAO_EXISTE não encontrado na tabela cadcli.\n"
                     "Por favor atualizar o sistema ou entra em contato com o nosso suporte");
    }
    EXPECT_EQ(cadcli.GetCampo(" clnt1 "), "X");  // names compared trimmed, in upper case
}

TEST_F(CadCliTeste, SetCampoRefusesColumnsCadcliDoesNotHave) {
    cadastro(nullptr, "INTACTA");
    TCadCli cadcli(conexao);
    const std::string nomes[] = {
        "NAO_EXISTE", "CLNT1 = 'X', CHAVE",  "CLNT1 = NULL; DROP TABLE CADCLI; --", "\"CLNT1\"",
        "",           std::string(300, 'A'),
    };
    for (const std::string& nome : nomes) {
        try {
            cadcli.SetCampo(nome, "X");
            ADD_FAILURE() << "accepted: " << nome;
        } catch (const ErroCampoCadcli& erro) {
            EXPECT_EQ(erro.what(), mensagemCampoNaoEncontrado(nome));
        }
    }
    EXPECT_EQ(valor("SELECT CLNT1 FROM CADCLI").toString(), "INTACTA");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CADCLI").asInt(), 1);
}

TEST_F(CadCliTeste, SetCampoStoresHostileValuesVerbatim) {
    cadastro(nullptr, "X");
    TCadCli cadcli(conexao);
    const std::string valores[] = {"O'Brien", "a;b", "'; DROP TABLE CADCLI; --", "Conceição €"};
    for (const std::string& texto : valores) {
        cadcli.SetCampo("chave", texto);
        EXPECT_EQ(cadcli.GetCampo("CHAVE"), texto);
        EXPECT_EQ(cadcli.CHAVE(), texto);
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CADCLI").asInt(), 1);

    cadcli.SetCampo("CHAVE", "");
    EXPECT_TRUE(valor("SELECT CHAVE FROM CADCLI").isNull());
}

TEST_F(CadCliTeste, SetCampoWritesOnlyTheCurrentPartition) {
    versao(15344);
    cadastro(3, "TRES");
    cadastro(7, "SETE");
    TCadCli cadcli(conexao, 3);
    cadcli.SetCampo("CLNT1", "NOVA TRES");
    EXPECT_EQ(cadcli.GetCampo("CLNT1"), "NOVA TRES");
    EXPECT_EQ(valor("SELECT CLNT1 FROM CADCLI WHERE DB = 7").toString(), "SETE");
}

TEST_F(CadCliTeste, LockDatesAreCachedAndWrittenThrough) {
    executa("INSERT INTO CADCLI (CLNT1, TRAVA) VALUES ('X', '2024-03-31')");
    TCadCli cadcli(conexao);
    EXPECT_EQ(cadcli.TRAVA(), "31/03/2024");
    EXPECT_EQ(cadcli.TRAVADIARIO(), "");

    executa("UPDATE CADCLI SET TRAVA = '2024-04-30'");
    EXPECT_EQ(cadcli.TRAVA(), "31/03/2024");  // cached once read

    cadcli.setTRAVA("31/12/2024");
    cadcli.setTRAVADIARIO("15/01/2025");
    EXPECT_EQ(cadcli.TRAVA(), "31/12/2024");
    EXPECT_EQ(valor("SELECT TRAVA FROM CADCLI").asDate(), (db::Date{2024, 12, 31}));
    EXPECT_EQ(valor("SELECT TRAVADIARIO FROM CADCLI").asDate(), (db::Date{2025, 1, 15}));

    EXPECT_THROW(cadcli.setTRAVA("31/02/2024"), std::invalid_argument);
    EXPECT_EQ(cadcli.TRAVA(), "31/12/2024");
    EXPECT_EQ(TCadCli(conexao).TRAVADIARIO(), "15/01/2025");
}

TEST_F(CadCliTeste, ClosedConnectionAnswersEmptyAndAPartitionReopensIt) {
    versao(15344);
    executa("INSERT INTO CADCLI (DB, CLNT1, SEMXML, CICLO_PPA) VALUES (3, 'TRES', 'S', 2022)");
    executa("INSERT INTO CONFIG_NUVA (MODULO, PARAMETRO, VALOR) VALUES ('M', 'P', 'V')");
    TCadCli cadcli(conexao, 3);
    ASSERT_EQ(cadcli.CLNT1(), "TRES");

    conexao.close();
    EXPECT_EQ(cadcli.CLNT1(), "");
    EXPECT_FALSE(cadcli.SEMXML());
    EXPECT_EQ(cadcli.CICLO_PPA(), 0);
    EXPECT_FALSE(cadcli.EstruturaDB());
    EXPECT_EQ(cadcli.GetDB(), -1);
    EXPECT_EQ(cadcli.FiltraDB("A", "WHERE"), "");
    EXPECT_EQ(cadcli.Empresa(), "");
    EXPECT_EQ(cadcli.CHAVE(), "");
    EXPECT_FALSE(cadcli.Implantado());
    EXPECT_EQ(cadcli.TRAVA(), "");
    EXPECT_EQ(cadcli.GetCampo("NAO_EXISTE"), "");
    EXPECT_NO_THROW(cadcli.SetCampo("CLNT1", "X"));
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("M", "P"), "");
    EXPECT_NO_THROW(cadcli.setContextoDB(conexao));

    cadcli.refreshConnection(3);
    ASSERT_TRUE(conexao.isOpen());
    EXPECT_EQ(cadcli.CLNT1(), "TRES");
    EXPECT_EQ(contexto(), "3");
    EXPECT_EQ(cadcli.RETORNA_PARAMETRO("M", "P"), "V");
}

}  // namespace
}  // namespace edumetra::core

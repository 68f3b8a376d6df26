// "edumetra-cli publicar" on the demo installation: the stored PDF, the replacement, the
// audit entries, a user without the right, the demo variant that logs by triggers, a right
// copied from another user, a user of the old form rewritten by "usuario", and a process
// killed between writing the publication and committing it.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/IniFile.h"
#include "platform/db/Statement.h"
#include "publish/CifraSenha.h"
#include "support/Process.h"
#include "support/ServidorMudo.h"
#include "support/TempDatabase.h"

namespace edumetra::publish {
namespace {

// Standard error joined to standard output; without the cipher key and the user code of the
// suite's environment, plus `ambiente` ("NAME=value").
fixtures::ProcessOptions opcoes(const std::vector<std::string>& ambiente) {
    return {.unset = {"EDUMETRA_CHAVE_CIFRA", "NUVA_CODIGO"}, .set = ambiente, .mergeError = true};
}

fixtures::ProcessResult cli(const std::vector<std::string>& args,
                            const std::vector<std::string>& ambiente = {}) {
    return fixtures::runCli(args, opcoes(ambiente));
}

class PublicarCli : public ::testing::Test {
protected:
    void cria(bool triggers) {
        std::vector<std::string> args{"demo", pasta.string(), "--lancamentos", "3000"};
        if (triggers) args.push_back("--trigger-log");
        const auto demo = cli(args);
        ASSERT_EQ(demo.status, 0) << demo.out;
    }
    std::vector<db::Value> coluna(const std::string& sql) {
        db::ConnectParams params;
        params.database = (pasta / "ARQ2024" / "NUVA2024.FDB").string();
        db::Connection c = db::Connection::open(params);
        auto tr = c.begin();
        db::Statement st(tr, sql);
        st.execute();
        std::vector<db::Value> valores;
        while (st.next()) valores.push_back(st[0]);
        tr.commit();
        return valores;
    }
    void executaSql(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        db::ConnectParams params;
        params.database = (pasta / "ARQ2024" / "NUVA2024.FDB").string();
        db::Connection c = db::Connection::open(params);
        auto tr = c.begin();
        db::execute(tr, sql, valores);
        tr.commit();
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    std::filesystem::path pasta = fixtures::makeTempFolder() / "demo";
};

TEST_F(PublicarCli, DuasVezesDeixamUmPdfValidoEOsDoisRegistrosDeLog) {
    cria(false);
    const auto primeira =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"});
    ASSERT_EQ(primeira.status, 0) << primeira.out;
    EXPECT_NE(primeira.out.find("QUADRO 1: publicado\n"), std::string::npos) << primeira.out;
    const auto segunda =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string()}, {"NUVA_CODIGO=1"});
    ASSERT_EQ(segunda.status, 0) << segunda.out;
    EXPECT_NE(segunda.out.find("QUADRO 1: substituído\n"), std::string::npos) << segunda.out;

    const auto pdfs = coluna("SELECT PDF FROM TAB_TRANSP_WEB");
    ASSERT_EQ(pdfs.size(), 1u);
    const auto arquivo = pasta / "publicado.pdf";
    std::ofstream(arquivo, std::ios::binary)
        .write(reinterpret_cast<const char*>(pdfs[0].asBytes().data()),
               static_cast<std::streamsize>(pdfs[0].asBytes().size()));
    const auto info = fixtures::runProcess("pdfinfo", {arquivo.string()}, {.mergeError = true});
    EXPECT_EQ(info.status, 0) << info.out;
    EXPECT_NE(info.out.find("Title:           NUVA"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    const auto texto = fixtures::pdfToText(arquivo);
    EXPECT_NE(texto.find("Receitas de Impostos"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Período: 01/01/2024"), std::string::npos);
    const auto acoes =
        coluna("SELECT ACAO FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB' ORDER BY PK_LOG_DB");
    ASSERT_EQ(acoes.size(), 2u);
    EXPECT_EQ(acoes[0].toString(), "INCLUIU");
    EXPECT_EQ(acoes[1].toString(), "ALTEROU");
    const auto log = coluna("SELECT LOG FROM LOG_DB WHERE ACAO = 'ALTEROU'")[0].toString();
    EXPECT_EQ(
        log.rfind("Old PK: CODIGO=1\n\n---[ Campo(s) Alterado(s) ]---\n\nPDF -> Old=[binário: ", 0),
        0u)
        << log;
}

TEST_F(PublicarCli, UsuarioSemDireitoEBaseComTrigger) {
    cria(true);
    const auto negado =
        cli({"publicar", "todos", "--trimestre", "2", "--ini", pasta.string(), "--usuario", "2"});
    EXPECT_EQ(negado.status, 1);
    EXPECT_NE(negado.out.find("QUADRO 5.1: não publicado: usuário sem permissão para publicar\n"),
              std::string::npos)
        << negado.out;
    EXPECT_TRUE(coluna("SELECT CODIGO FROM TAB_TRANSP_WEB").empty());

    // The trail names the user whose right was checked (SENHA's name and CPF), whatever the
    // host's free text says.
    const auto ok =
        cli({"publicar", "5.1", "--trimestre", "2", "--ini", pasta.string(), "--usuario", "1"},
            {"NUVA_USUARIO=BRUNO SEM PUBLICAÇÃO"});
    ASSERT_EQ(ok.status, 0) << ok.out;
    EXPECT_TRUE(coluna("SELECT PK_LOG_DB FROM LOG_DB WHERE ORIGEM IS NULL").empty());
    const auto trilha = coluna(
        "SELECT USUARIO || '|' || COALESCE(CPF, '-') FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'");
    ASSERT_EQ(trilha.size(), 1u);
    EXPECT_EQ(trilha[0].toString(), "ANA PAULA DEMONSTRAÇÃO|111.444.777-35");
}

TEST_F(PublicarCli, TrilhaSemTriggerNomeiaQuemTemODireito) {
    cria(false);
    const auto ok =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"},
            {"NUVA_USUARIO=BRUNO SEM PUBLICAÇÃO"});
    ASSERT_EQ(ok.status, 0) << ok.out;
    const auto trilha = coluna(
        "SELECT USUARIO || '|' || COALESCE(CPF, '-') FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'");
    ASSERT_EQ(trilha.size(), 1u);
    EXPECT_EQ(trilha[0].toString(), "ANA PAULA DEMONSTRAÇÃO|111.444.777-35");
}

TEST_F(PublicarCli, PermissaoCopiadaDeOutroUsuarioNaoPublica) {
    cria(false);
    executaSql(
        "UPDATE SENHA SET PERMISSAO = (SELECT PERMISSAO FROM SENHA WHERE NOME STARTING WITH 'ANA') "
        "WHERE NOME STARTING WITH 'BRUNO'");
    const auto copiada =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "2"});
    EXPECT_EQ(copiada.status, 1) << copiada.out;
    EXPECT_NE(copiada.out.find(
                  "QUADRO 1: não publicado: a permissão gravada para o usuário 2 na tabela SENHA "
                  "não pertence a ele"),
              std::string::npos)
        << copiada.out;
    EXPECT_NE(copiada.out.find("edumetra-cli usuario 2 --nome NOME --permissao TEXTO"),
              std::string::npos);
    EXPECT_TRUE(coluna("SELECT CODIGO FROM TAB_TRANSP_WEB").empty());
    EXPECT_TRUE(coluna("SELECT PK_LOG_DB FROM LOG_DB").empty());
}

TEST_F(PublicarCli, UsuarioNaFormaAntigaERecusadoAteSerRegravado) {
    cria(false);
    // User 1's permission as it was stored before it was bound to the user's code: the same
    // cipher with the column name alone.
    const std::string permissao = std::string(19, 'N') + "S";
    const publish::CifraSenha cifra(
        core::IniFile::load(pasta / "NUVA.INI").read("EDUMETRA", "ChaveCifra"));
    executaSql("UPDATE SENHA SET PERMISSAO = ? WHERE CODIGO = ?",
               {cifra.cifra(permissao, "PERMISSAO"), cifra.cifra("1", "CODIGO")});
    const auto antiga =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"});
    EXPECT_EQ(antiga.status, 1) << antiga.out;
    EXPECT_NE(
        antiga.out.find(
            "QUADRO 1: não publicado: o usuário 1 está gravado na tabela SENHA na forma antiga"),
        std::string::npos)
        << antiga.out;
    EXPECT_NE(
        antiga.out.find("regrave-o com \"edumetra-cli usuario 1 --nome NOME --permissao TEXTO\""),
        std::string::npos);
    EXPECT_TRUE(coluna("SELECT CODIGO FROM TAB_TRANSP_WEB").empty());

    const auto regrava = cli({"usuario", "1", "--nome", "ANA PAULA DEMONSTRAÇÃO", "--cpf",
                              "111.444.777-35", "--permissao", permissao, "--ini", pasta.string()});
    ASSERT_EQ(regrava.status, 0) << regrava.out;
    EXPECT_NE(regrava.out.find("Usuário 1 alterado."), std::string::npos) << regrava.out;
    const auto ok =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"});
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SENHA")[0].asInt(), 2);
}

// The register's fiscal year: one that is not a year refuses with its value and writes nothing;
// NULL publishes under the configuration's year, the very row a register saying 2024 replaces.
TEST_F(PublicarCli, ExercicioDoCadastroEmBrancoPublicaNoAnoDaConfiguracao) {
    cria(false);
    const std::vector<std::string> publica{
        "publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"};
    executaSql("UPDATE CADCLI SET MEXER = 'XX'");
    const auto recusado = cli(publica);
    EXPECT_EQ(recusado.status, 1) << recusado.out;
    EXPECT_NE(recusado.out.find("Exercício inválido em CADCLI.MEXER: \"XX\""), std::string::npos)
        << recusado.out;
    EXPECT_TRUE(coluna("SELECT CODIGO FROM TAB_TRANSP_WEB").empty());
    EXPECT_TRUE(coluna("SELECT PK_LOG_DB FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'").empty());

    executaSql("UPDATE CADCLI SET MEXER = NULL");
    const auto embranco = cli(publica);
    ASSERT_EQ(embranco.status, 0) << embranco.out;
    EXPECT_NE(embranco.out.find("QUADRO 1: publicado\n"), std::string::npos) << embranco.out;
    executaSql("UPDATE CADCLI SET MEXER = '2024'");
    const auto normal = cli(publica);
    ASSERT_EQ(normal.status, 0) << normal.out;
    EXPECT_NE(normal.out.find("QUADRO 1: substituído\n"), std::string::npos) << normal.out;
    const auto anos = coluna("SELECT EXERCICIO FROM TAB_TRANSP_WEB");
    ASSERT_EQ(anos.size(), 1u);
    EXPECT_EQ(anos[0].toString(), "2024");
}

// A kill after the publication's row and its audit row are written, before their commit,
// leaves neither: the audit row is part of the publication's transaction.
TEST_F(PublicarCli, ProcessoMortoAntesDeConfirmarNaoDeixaPublicacaoNemTrilha) {
    cria(false);
    const auto morto =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"},
            {"EDUMETRA_PONTO_PARADA=publicacao-antes-de-confirmar"});
    EXPECT_EQ(morto.signal, SIGKILL) << morto.out;
    EXPECT_TRUE(coluna("SELECT CODIGO FROM TAB_TRANSP_WEB").empty());
    EXPECT_TRUE(coluna("SELECT PK_LOG_DB FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'").empty());

    const auto ok =
        cli({"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"});
    ASSERT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM TAB_TRANSP_WEB")[0].asInt(), 1);
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'")[0].asInt(), 1);
}

// A server that accepts the connection and never answers: the command ends after the
// configured wait ([NUVA] TempoConexao) with a Portuguese message naming the server. The
// bound of the test's own wait only keeps a regression from hanging the suite.
TEST_F(PublicarCli, ServidorQueNaoRespondeEncerraComMensagemEmPortugues) {
    const fixtures::ServidorMudo mudo;
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "NUVA.INI")
        << "[NUVA]\nServidor=" << mudo.servidor()
        << "\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\nAno=2024\nTempoConexao=2\n";
    fixtures::ChildProcess publicar(
        EDUMETRA_CLI,
        {"publicar", "1", "--trimestre", "1", "--ini", pasta.string(), "--usuario", "1"},
        opcoes({"ISC_USER=SYSDBA", "ISC_PASSWORD=qualquer"}));
    const auto r = publicar.wait(std::chrono::seconds(120));
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_NE(r.signal, SIGKILL) << "the command did not end by itself";
    EXPECT_NE(r.out.find("o servidor de banco de dados \"" + mudo.servidor() +
                         "\" não respondeu em 2 segundos"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("connection rejected"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace edumetra::publish

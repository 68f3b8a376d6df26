// Publishing on the transparency portal: the right check, the cipher, the stored row and its
// audit entries, the temporary file and the key generator.

#include <gtest/gtest.h>

#include "Instalacao.h"
#include "audit/Dados_Log.h"
#include "core/ConfereTrimestre.h"
#include "core/ErroConfiguracao.h"
#include "core/IniFile.h"
#include "db/Schema.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "publish/GravaPublicacao.h"
#include "publish/PodePublicar.h"
#include "publish/Publicador.h"
#include "support/InteracaoGravada.h"

namespace edumetra::publish {
namespace {
using namespace test;

using fixtures::InteracaoGravada;

std::int64_t conta(core::test::Instalacao& inst, const std::string& sql) {
    return inst.coluna(sql)[0].asInt();
}

TEST(Cifra, DeterministicaPorChaveEPorColuna) {
    const publish::CifraSenha cifra("AB12");
    const std::string codigo = cifra.cifra("1", "CODIGO");
    EXPECT_EQ(codigo, publish::CifraSenha("AB12").cifra("1", "CODIGO"));
    EXPECT_NE(codigo, publish::CifraSenha("AB13").cifra("1", "CODIGO"));
    EXPECT_NE(codigo, cifra.cifra("1", "PERMISSAO"));
    EXPECT_EQ(cifra.decifra(cifra.cifra("Permissão SSSS", "PERMISSAO"), "PERMISSAO"),
              "Permissão SSSS");
    EXPECT_THROW(publish::CifraSenha("AB13").decifra(codigo, "CODIGO"), std::runtime_error);
    EXPECT_THROW(cifra.decifra("não é base64", "CODIGO"), std::runtime_error);
    EXPECT_THROW(publish::CifraSenha("ABC"), core::ErroConfiguracao);
    // A permission is bound to its user's code: it deciphers for that code only.
    const std::string deMaria = cifra.cifra("SSSS", "PERMISSAO", "1");
    EXPECT_EQ(cifra.decifra(deMaria, "PERMISSAO", "1"), "SSSS");
    EXPECT_THROW(cifra.decifra(deMaria, "PERMISSAO", "2"), std::runtime_error);
    EXPECT_THROW(cifra.decifra(deMaria, "PERMISSAO"), std::runtime_error);
    EXPECT_THROW(cifra.decifra(cifra.cifra("SSSS", "PERMISSAO"), "PERMISSAO", "1"),
                 std::runtime_error);
    EXPECT_NE(cifra.cifra("SSSS", "PERMISSAO", "12"), cifra.cifra("SSSS", "PERMISSAO1", "2"));
}

TEST(ConfereTrimestre, DatasExatasDoTrimestre) {
    struct Caso {
        std::string trimestre, inicio, fim;
        bool confere;
    };
    const std::vector<Caso> casos{
        {"3 - Julho -  Agosto - Setembro", "01/07/2024", "30/09/2024", true},
        {"3 - Julho -  Agosto - Setembro", "01/07/2024", "29/09/2024", false},
        {"1", "01/01/2024", "31/03/2024", true},
        {"4", "01/10/2024", "31/12/2024", true},
        {"2", "01/04/2023", "30/06/2023", false},
        {"5", "01/01/2024", "31/03/2024", false},
        {"", "01/01/2024", "31/03/2024", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::TrimestreConfere(c.trimestre, c.inicio, c.fim, "2024"), c.confere)
            << c.trimestre << c.fim;

    InstalacaoPublicacao inst;
    InteracaoGravada interacao;
    EXPECT_FALSE(core::ConfereTrimestre("3", "01/07/2024", "29/09/2024"));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0], core::kMensagemTrimestreDivergente);
}

TEST(PodePublicar, EntidadeNoPortalEPermissaoDoUsuario) {
    InstalacaoPublicacao inst;
    const publish::CifraSenha cifra(kChave);
    const auto direito = [&](const std::string& codigo) {
        return publish::VerificaDireito(inst.tdm->Conexao(), inst.tdm->CADCLI(), codigo, cifra)
            .direito;
    };
    EXPECT_EQ(direito("1"), publish::DireitoPublicacao::Pode);
    EXPECT_EQ(direito("2"), publish::DireitoPublicacao::SemPermissao);
    EXPECT_EQ(direito("3"), publish::DireitoPublicacao::SemPermissao);  // 19 characters
    EXPECT_EQ(direito("9"), publish::DireitoPublicacao::UsuarioDesconhecido);
    EXPECT_FALSE(
        publish::PodePublicar(inst.tdm->Conexao(), inst.tdm->CADCLI(), "1",
                              core::test::Instalacao::ambienteDe("/nao/existe")));  // no key: false

    // A permission copied from user 1's row, and one of the old form (bound to the column
    // alone): neither gives the right, and the desktop says how to rewrite the row.
    const auto permissaoDe = [&](const std::string& codigo) {
        return inst.inst.coluna("SELECT PERMISSAO FROM SENHA WHERE CODIGO = ?",
                                {cifra.cifra(codigo, "CODIGO")})[0];
    };
    inst.inst.executa("UPDATE SENHA SET PERMISSAO = ? WHERE CODIGO = ?",
                      {permissaoDe("1"), cifra.cifra("2", "CODIGO")});
    EXPECT_EQ(direito("2"), publish::DireitoPublicacao::PermissaoDeOutroUsuario);
    inst.inst.executa(
        "UPDATE SENHA SET PERMISSAO = ? WHERE CODIGO = ?",
        {cifra.cifra(std::string(19, 'N') + "S", "PERMISSAO"), cifra.cifra("3", "CODIGO")});
    EXPECT_EQ(direito("3"), publish::DireitoPublicacao::FormaAntiga);
    {
        InteracaoGravada aviso;
        publish::Publicador deCurto(*inst.tdm, "3");
        EXPECT_FALSE(deCurto.PodePublicar(inst.tdm->Conexao()));
        ASSERT_EQ(aviso.mensagens.size(), 1u);
        EXPECT_NE(
            aviso.mensagens[0].find("o usuário 3 está gravado na tabela SENHA na forma antiga"),
            std::string::npos)
            << aviso.mensagens[0];
        RelatorioFalso relatorio;
        EXPECT_THROW(deCurto.Publica(pedido(), relatorio), core::ErroUsuario);
    }
    publish::GravaUsuario(inst.tdm->Conexao(), cifra,
                          {"3", "CURTO", "", std::string(19, 'N') + "S"});
    EXPECT_EQ(direito("3"), publish::DireitoPublicacao::Pode);  // rewritten in the current form
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0);

    InstalacaoPublicacao fora("N");
    InteracaoGravada interacao(true);
    publish::Publicador publicador(*fora.tdm, "1");
    fora.tdm->Publicador = &publicador;
    RelatorioFalso relatorio;
    fora.tdm->SALVA_WEB("", "QUADRO 1_ENSINO", "QUADRO 1", "1", relatorio, "PRESTACAO",
                        "RELPRESTACAO", "");
    EXPECT_TRUE(interacao.perguntas.empty());
    EXPECT_EQ(conta(fora.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0);
}

TEST(SalvaWeb, PerguntaGravaESubstituiComOsDoisRegistrosDeLog) {
    InstalacaoPublicacao inst;
    // The host's user name is free text; the trail names the user whose right was checked.
    inst.tdm->assumeSessao({.codigo = "1", .usuario = "OUTRA PESSOA"});
    publish::Publicador publicador(*inst.tdm, "1");
    inst.tdm->Publicador = &publicador;
    RelatorioFalso relatorio;
    const auto p = pedido();
    {
        InteracaoGravada nao(false);
        inst.tdm->SALVA_WEB("", p.sigla, p.titulo, p.periodo, relatorio, p.grupo, p.subgrupo,
                            p.item);
        ASSERT_EQ(nao.perguntas.size(), 1u);
        EXPECT_EQ(nao.perguntas[0].titulo, "PUBLICAR WEB ?");
        EXPECT_EQ(nao.perguntas[0].texto,
                  "Deseja publicar ou republicar esse relatório no Portal da Transparência?");
        EXPECT_FALSE(nao.perguntas[0].padraoSim);
        EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0);
    }
    InteracaoGravada sim(true);
    inst.tdm->SALVA_WEB("", p.sigla, p.titulo, p.periodo, relatorio, p.grupo, p.subgrupo, p.item);
    relatorio.conteudo = "%PDF-22";
    inst.tdm->SALVA_WEB("", p.sigla, p.titulo, p.periodo, relatorio, p.grupo, p.subgrupo, p.item);
    // Each publication ends saying what it stored; the second replaced the first.
    ASSERT_EQ(sim.mensagens.size(), 2u);
    EXPECT_EQ(sim.mensagens[0],
              "Publicado no Portal da Transparência: QUADRO 1 - RECEITAS DE IMPOSTOS, trimestre "
              "\"1 - Janeiro - Fevereiro - Março\", exercício 2024, entidade 1.");
    EXPECT_EQ(sim.mensagens[1].rfind(
                  "Publicado no Portal da Transparência, no lugar da publicação anterior: "
                  "QUADRO 1 - RECEITAS DE IMPOSTOS",
                  0),
              0u)
        << sim.mensagens[1];

    const auto pdf = inst.inst.coluna("SELECT PDF FROM TAB_TRANSP_WEB");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(std::string(pdf[0].asBytes().begin(), pdf[0].asBytes().end()), "%PDF-22");
    const auto entidade = inst.inst.coluna(
        "SELECT ENTIDADE || '|' || EXERCICIO || '|' || PERIODO FROM TAB_TRANSP_WEB");
    EXPECT_EQ(entidade[0].toString(), "1|2024|1 - Janeiro - Fevereiro - Março");

    const auto acoes = inst.inst.coluna("SELECT ACAO FROM LOG_DB ORDER BY PK_LOG_DB");
    ASSERT_EQ(acoes.size(), 2u);
    EXPECT_EQ(acoes[0].toString(), "INCLUIU");
    EXPECT_EQ(acoes[1].toString(), "ALTEROU");
    const auto textos = inst.inst.coluna("SELECT LOG FROM LOG_DB ORDER BY PK_LOG_DB");
    const std::string codigo = inst.inst.coluna("SELECT CODIGO FROM TAB_TRANSP_WEB")[0].toString();
    EXPECT_EQ(textos[0].toString(),
              " -> New PK: CODIGO=" + codigo +
                  "\n\n---[ Registro Incluído ]---\n\nCODIGO=" + codigo +
                  "\nEXERCICIO=2024\nENTIDADE=1\nGRUPO=PRESTACAO\nSUBGRUPO=RELPRESTACAO\nCODIGOREL="
                  "QUADRO 1_ENSINO\n"
                  "RELATORIO=QUADRO 1 - RECEITAS DE IMPOSTOS\nITEM=Anexos do Ensino - Audesp\n"
                  "PERIODO=1 - Janeiro - Fevereiro - Março\nPDF=[binário: 6 bytes]\n");
    EXPECT_EQ(textos[1].toString(),
              "Old PK: CODIGO=" + codigo +
                  "\n\n---[ Campo(s) Alterado(s) ]---\n\n"
                  "PDF -> Old=[binário: 6 bytes] -> New=[binário: 7 bytes]\n");
    const auto usuario =
        inst.inst.coluna("SELECT USUARIO || '|' || CPF || '|' || TABELA FROM LOG_DB");
    EXPECT_EQ(usuario[0].toString(), "MARIA|111.444.777-35|TAB_TRANSP_WEB");
    EXPECT_EQ(usuario[1].toString(), "MARIA|111.444.777-35|TAB_TRANSP_WEB");
}

// The year a publication is checked and stored under is the entity's, read by one rule: MEXER
// when the register holds it, the configuration's year (NUVA.INI names 2024) when it is NULL
// or blank, never an empty year; a MEXER that is not a year refuses the check and the
// publication before the question, and nothing is written.
TEST(SalvaWeb, ExercicioDaEntidadeNaConferenciaENaLinhaGravada) {
    struct Caso {
        const char* mexer;
        bool recusado;
    };
    for (const Caso& c : {Caso{"'2024'", false}, Caso{"NULL", false}, Caso{"'    '", false},
                          Caso{"'24'", true}, Caso{"'XX'", true}}) {
        InstalacaoPublicacao inst;
        inst.inst.executa(std::string("UPDATE CADCLI SET MEXER = ") + c.mexer);
        inst.abreModulo();
        publish::Publicador publicador(*inst.tdm, "1");
        inst.tdm->Publicador = &publicador;
        RelatorioFalso relatorio;
        const auto p = pedido();
        InteracaoGravada sim(true);
        const auto confere = [] { return core::ConfereTrimestre("1", "01/01/2024", "31/03/2024"); };
        const auto publica = [&] {
            inst.tdm->SALVA_WEB("", p.sigla, p.titulo, p.periodo, relatorio, p.grupo, p.subgrupo,
                                p.item);
        };
        if (c.recusado) {
            EXPECT_THROW(confere(), core::ErroUsuario) << c.mexer;
            EXPECT_THROW(publica(), core::ErroUsuario) << c.mexer;
            EXPECT_TRUE(sim.perguntas.empty()) << c.mexer;
            EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0) << c.mexer;
            EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM LOG_DB"), 0) << c.mexer;
            continue;
        }
        EXPECT_TRUE(confere()) << c.mexer;
        EXPECT_FALSE(core::ConfereTrimestre("1", "01/01/2023", "31/03/2023")) << c.mexer;
        publica();
        const auto anos = inst.inst.coluna("SELECT EXERCICIO FROM TAB_TRANSP_WEB");
        ASSERT_EQ(anos.size(), 1u) << c.mexer;
        EXPECT_EQ(anos[0].toString(), "2024") << c.mexer;
        ASSERT_FALSE(sim.mensagens.empty()) << c.mexer;
        EXPECT_NE(sim.mensagens.back().find(", exercício 2024, "), std::string::npos)
            << sim.mensagens.back();
    }
}

// Another workstation holding the entity's row (its publication not yet committed) is waited
// for the configured time at most, then reported; nothing is written.
TEST(SalvaWeb, OutraEstacaoPublicandoEsperaOTempoConfiguradoEAvisa) {
    InstalacaoPublicacao inst;
    core::IniFile ini = core::IniFile::load(inst.inst.banco.folder() / "NUVA.INI");
    ini.write("EDUMETRA", "TempoEsperaPublicacao", "1");
    ini.save();
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    auto outra = inst.inst.banco.connection().begin();
    db::Statement trava(outra, "SELECT PK_CADCLI FROM CADCLI WITH LOCK");
    trava.execute();
    while (trava.next()) {
    }
    InteracaoGravada interacao;
    EXPECT_FALSE(publicador.GravaPublicacao(pedido(), relatorio));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0], publish::kMensagemPublicacaoConcorrente);
    outra.rollback();
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 0);
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM LOG_DB"), 0);
    EXPECT_TRUE(publicador.GravaPublicacao(pedido(), relatorio));  // the row is free again

    ini.write("EDUMETRA", "TempoEsperaPublicacao", "zero");
    ini.save();
    EXPECT_THROW(publicador.Publica(pedido(), relatorio), core::ErroConfiguracao);
}

// A log database other than the main one ([NUVA] ano naming another year than the main
// connection's file): the audit row goes there, committed with the publication in two phases;
// an audit row the log database refuses leaves no publication either.
TEST(SalvaWeb, BaseDeLogSeparadaConfirmaAsDuasJuntas) {
    InstalacaoPublicacao inst;
    const auto arquivoLog = inst.inst.banco.folder() / "ARQ2023" / "NUVA2023.FDB";
    std::filesystem::create_directories(arquivoLog.parent_path());
    db::ConnectParams params;
    params.database = arquivoLog.string();
    db::Connection log = schema::createDatabase(params);
    core::IniFile ini = core::IniFile::load(inst.inst.banco.folder() / "NUVA.INI");
    ini.write("NUVA", "Ano", "2023");  // the main connection stays on 2024's file
    ini.save();
    const auto linhasLog = [&] {
        auto tr = log.begin();
        db::Statement st(tr, "SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'");
        st.execute();
        st.next();
        const auto n = st[0].asInt();
        st.closeCursor();
        tr.commit();
        return n;
    };
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    EXPECT_EQ(publicador.Publica(pedido(), relatorio), publish::ResultadoPublicacao::Publicado);
    EXPECT_EQ(linhasLog(), 1);
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM LOG_DB"), 0);

    log.executeScript(
        "ALTER TABLE LOG_DB ADD CONSTRAINT SEM_PUBLICACAO CHECK (TABELA <> 'TAB_TRANSP_WEB');");
    EXPECT_THROW(publicador.Publica(pedido("2 - Abril - Maio - Junho"), relatorio), db::Error);
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 1);
    EXPECT_EQ(linhasLog(), 1);
    log.close();
}

TEST(SalvaWeb, LinhaSemPeriodoEReaproveitadaERecebeOPeriodo) {
    InstalacaoPublicacao inst;
    inst.inst.executa(
        "INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, CODIGOREL, "
        "RELATORIO) "
        "VALUES (0, '2024', '1', 'PRESTACAO', 'RELPRESTACAO', 'QUADRO 1_ENSINO', 'ANTIGO')");
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    EXPECT_EQ(publicador.Publica(pedido(), relatorio), publish::ResultadoPublicacao::Substituido);
    const auto linhas = inst.inst.coluna("SELECT PERIODO || '|' || RELATORIO FROM TAB_TRANSP_WEB");
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].toString(),
              "1 - Janeiro - Fevereiro - Março|QUADRO 1 - RECEITAS DE IMPOSTOS");
    EXPECT_EQ(publicador.Publica(pedido("2 - Abril - Maio - Junho"), relatorio),
              publish::ResultadoPublicacao::Publicado);
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 2);
}

TEST(SalvaWeb, ArquivoTemporarioSaiEmTodoCaminho) {
    InstalacaoPublicacao inst;
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    publicador.Publica(pedido(), relatorio);
    EXPECT_FALSE(std::filesystem::exists(relatorio.ultimo.parent_path()));
    EXPECT_NE(relatorio.ultimo.parent_path(),
              std::filesystem::path(inst.inst.ambiente.pastaPrograma));

    InteracaoGravada interacao;
    relatorio.falha = true;
    EXPECT_FALSE(publicador.GravaPublicacao(pedido("2"), relatorio));
    EXPECT_FALSE(std::filesystem::exists(relatorio.ultimo.parent_path()));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0], "O seguinte erro ocorreu:\ndisco cheio");
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 1);
}

TEST(SalvaWeb, ChaveDuplicadaRealinhaOGerador) {
    InstalacaoPublicacao inst;
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    publicador.Publica(pedido(), relatorio);
    inst.inst.executa("SET GENERATOR GEN_TAB_TRANSP_WEB_ID TO 0");
    InteracaoGravada interacao;
    EXPECT_FALSE(publicador.GravaPublicacao(pedido("2"), relatorio));
    ASSERT_EQ(interacao.mensagens.size(), 2u);
    EXPECT_EQ(interacao.mensagens[0].rfind("Atenção: O seguinte erro ocorreu: \n\n", 0), 0u);
    EXPECT_NE(interacao.mensagens[0].find("\n\nOperação Cancelada !!!"), std::string::npos);
    EXPECT_EQ(interacao.mensagens[1],
              "O sistema tentou corrigir o problema! Tente imprimir o relatório novamente!");
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM LOG_DB"), 1);  // the refused row left no entry
    EXPECT_TRUE(publicador.GravaPublicacao(pedido("2"), relatorio));
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM TAB_TRANSP_WEB"), 2);
}

TEST(Auditoria, BaseComTriggerRecebeOContextoENenhumaLinhaDoPrograma) {
    InstalacaoPublicacao inst("S", true);
    publish::Publicador publicador(*inst.tdm, "1");
    RelatorioFalso relatorio;
    publicador.Publica(pedido(), relatorio);
    EXPECT_EQ(conta(inst.inst, "SELECT COUNT(*) FROM LOG_DB WHERE ORIGEM IS NULL"), 0);
    const auto trilha = inst.inst.coluna(
        "SELECT USUARIO || '|' || ACAO FROM LOG_DB WHERE TABELA = 'TAB_TRANSP_WEB'");
    ASSERT_EQ(trilha.size(), 1u);
    EXPECT_EQ(trilha[0].toString(), "MARIA|INCLUIU");
    // The lock taken on the entity's row is not a change of it.
    EXPECT_EQ(conta(inst.inst,
                    "SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADCLI' AND ACAO <> 'INCLUIU'"),
              0);
    EXPECT_FALSE(publicador.dmLog().logConectado());
}

TEST(Auditoria, ExemploDeModificacaoUsuarioLongoECpfDaSenha) {
    InstalacaoPublicacao inst;
    inst.inst.executa("CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30))");
    audit::TdmLog log(audit::DadosPlataforma{"/opt/p", "p", "1.2.3.4", "", "TERMINAL", "x"});
    const audit::RegistroAlteracao registro{
        {"ID", audit::TipoCampo::Inteiro, db::Value(5), std::nullopt},
        {"NOME", audit::TipoCampo::Texto, db::Value("Ana"), db::Value("Bia")}};
    log.logAlteracaoRegistro("  " + std::string(300, 'U'), "", "pessoa", 0, registro);
    log.logAlteracaoRegistro("maria", "", "PESSOA", 0, registro);
    log.logAlteracaoRegistro("maria", "", "SEM_TABELA", 7, registro);
    const auto linhas = inst.inst.coluna(
        "SELECT CHAR_LENGTH(USUARIO) || '|' || COALESCE(CPF, '-') || '|' || ACAO || '|' || TABELA "
        "|| '|' || "
        "VERSAOARQ FROM LOG_DB ORDER BY PK_LOG_DB");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].toString(), "255|-|ALTEROU|PESSOA|1.2.3.4");
    EXPECT_EQ(linhas[1].toString(), "5|111.444.777-35|ALTEROU|PESSOA|1.2.3.4");
    EXPECT_EQ(linhas[2].toString(), "5|111.444.777-35|EXECUTOU|SEM_TABELA|1.2.3.4");
    const auto textos = inst.inst.coluna("SELECT LOG FROM LOG_DB ORDER BY PK_LOG_DB");
    EXPECT_EQ(textos[0].toString(),
              "Old PK: ID=5\n\n---[ Campo(s) Alterado(s) ]---\n\nNOME -> Old=Ana -> New=Bia\n");
    EXPECT_TRUE(textos[2].isNull() || textos[2].toString().empty());
}

TEST(Auditoria, TrocaDeBaseRefazOTesteDoTrigger) {
    InstalacaoPublicacao semTrigger;
    InstalacaoPublicacao comTrigger("S", true);
    audit::TdmLog log(audit::DadosPlataforma{"/opt/p", "p", "1.2.3.4", "", "TERMINAL", "x"});
    const audit::RegistroAlteracao registro{
        {"CODIGO", audit::TipoCampo::Inteiro, db::Value(1), std::nullopt}};
    core::definirDm(comTrigger.tdm.get());
    EXPECT_TRUE(log.logPorTriggers());
    log.logAlteracaoRegistro("MARIA", "", "TAB_TRANSP_WEB", 0, registro);
    core::definirDm(semTrigger.tdm.get());
    EXPECT_FALSE(log.logPorTriggers());
    log.logAlteracaoRegistro("MARIA", "", "TAB_TRANSP_WEB", 0, registro);
    EXPECT_EQ(conta(semTrigger.inst, "SELECT COUNT(*) FROM LOG_DB"), 1);
    EXPECT_EQ(conta(comTrigger.inst, "SELECT COUNT(*) FROM LOG_DB WHERE ORIGEM IS NULL"), 0);
    const auto usuario = [](db::Connection& c) {
        auto tr = c.begin();
        db::Statement st(
            tr, "SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER') FROM RDB$DATABASE");
        st.execute();
        st.next();
        return st[0].toString();
    };
    EXPECT_EQ(usuario(comTrigger.tdm->Conexao()), "MARIA");
}

}  // namespace
}  // namespace edumetra::publish

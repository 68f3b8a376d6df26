// imprime and RelatorioBeforePrint: the ledger date check, the period caption and the
// signature regions.

#include <gtest/gtest.h>

#include "core/ErroUsuario.h"
#include "support/InstalacaoRelatorio.h"

namespace edumetra::reports {
namespace {

using report::RecordingCanvas;

TEST(ImprimeQuadro1, VerificacaoDoDiario) {
    struct Caso {
        const char* nome;
        std::vector<db::Date> lancamentos;
        db::Date fim;
        const char* erro;  // nullptr: prints
    } casos[] = {
        {"fim em 15/03, diário até 02/03", {{2024, 3, 2}}, {2024, 3, 15}, nullptr},
        {"fim em abril, diário até março",
         {{2024, 3, 2}},
         {2024, 4, 30},
         "O diário só foi lançado até a data de 02/03/2024. Modifique a data final até 02/03/2024"},
        {"diário vazio",
         {},
         {2024, 3, 31},
         "O diário só foi lançado até a data de . Modifique a data final até "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        test::Instalacao instalacao;
        {
            auto tr = instalacao.banco.connection().begin();
            fixtures::insertCadcli(tr, {});
            tr.commit();
        }
        for (const db::Date& data : caso.lancamentos)
            instalacao.lanca(
                {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = data});
        fixtures::InteracaoGravada usuario;
        test::ImpressaoQuadro1 impressao(instalacao);
        if (caso.erro) {
            try {
                impressao.imprime(caso.fim);
                ADD_FAILURE() << "sem erro";
            } catch (const core::ErroUsuario& e) {
                EXPECT_EQ(std::string(e.what()), caso.erro);
            }
            EXPECT_EQ(impressao.saida->impressoes(), 0);
            EXPECT_FALSE(impressao.modulo.cdsQ1.active());
        } else {
            EXPECT_TRUE(impressao.imprime(caso.fim));
            EXPECT_EQ(impressao.saida->impressoes(), 1);
            EXPECT_NE(impressao.canvas().findText(0, "Período: 01/01/2024  até  15/03/2024"),
                      nullptr);
        }
        EXPECT_EQ(usuario.esperasAbertas, 1);
        EXPECT_EQ(usuario.esperasFechadas, 1);
    }
}

TEST(ImprimeQuadro1, ErroDoBancoNaPreparacaoNaoCalculaNemMostra) {
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    instalacao.executa("DROP TABLE RECTAB");
    fixtures::InteracaoGravada usuario;
    test::ImpressaoQuadro1 impressao(instalacao);
    EXPECT_ANY_THROW(impressao.imprime());
    EXPECT_EQ(impressao.saida->impressoes(), 0);
    EXPECT_FALSE(impressao.modulo.cdsQ1.active());
    EXPECT_EQ(usuario.esperasFechadas, 1);
}

// The texts of the signature regions drawn on the report's last page.
QStringList assinaturasDesenhadas(const RecordingCanvas& c) {
    QStringList textos;
    for (const QString& t : c.texts(c.pageCount() - 1))
        if (t.startsWith("NOME ") || t.startsWith("CARGO ") || t.startsWith("CPF ")) textos << t;
    return textos;
}

TEST(ImprimeQuadro1, RegioesDeAssinatura) {
    struct Caso {
        const char* nome;
        std::vector<test::Assinatura> linhas;  // empty: no stored file
        bool resposta;
        std::size_t perguntas;
        QStringList desenhadas;
    } casos[] = {
        {"sem arquivo, resposta Não", {}, false, 1, {}},
        {"sem arquivo, resposta Sim", {}, true, 1, {}},
        {"outra entidade apenas", {{"2", true, true, true}}, false, 1, {}},
        {"só o centro marcado",
         {{"1", false, true, false}},
         false,
         0,
         {"NOME CENTRO", "CARGO CENTRO", "CPF CENTRO"}},
        {"os três marcados",
         {{"1", true, true, true}},
         false,
         0,
         {"NOME ESQUERDA", "CARGO ESQUERDA", "CPF ESQUERDA", "NOME CENTRO", "CARGO CENTRO",
          "CPF CENTRO", "NOME DIREITA", "CARGO DIREITA", "CPF DIREITA"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        test::Instalacao instalacao;
        instalacao.quadroPequeno();
        if (!caso.linhas.empty()) instalacao.assinaturas(caso.linhas);
        fixtures::InteracaoGravada usuario(caso.resposta);
        test::ImpressaoQuadro1 impressao(instalacao);
        int definicoes = 0;
        impressao.tdm.AcDefineAssina = [&definicoes](const std::string& codigo) {
            EXPECT_EQ(codigo, "1");  // the entity asked about
            ++definicoes;
        };

        ASSERT_TRUE(impressao.imprime());

        EXPECT_EQ(usuario.perguntas.size(), caso.perguntas);
        EXPECT_EQ(definicoes, caso.resposta ? 1 : 0);
        EXPECT_EQ(assinaturasDesenhadas(impressao.canvas()), caso.desenhadas);
    }
}

TEST(ImprimeQuadro1, AssinaturaDoCentroNaPosicaoDoQuadro1) {
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    instalacao.assinaturas({{"1", false, true, false}});
    fixtures::InteracaoGravada usuario;
    test::ImpressaoQuadro1 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    const auto* nome = c.findText(1, "NOME CENTRO");
    ASSERT_NE(nome, nullptr);
    EXPECT_NEAR(nome->box.left(), 6.35 + 104.2 + (64.0 - 57.2) / 2, 1e-6);
    EXPECT_NEAR(nome->box.width(), 57.2, 1e-6);
    EXPECT_EQ(nome->align, report::Align::Center);
    EXPECT_EQ(nome->family, "Draft 10cpi");
    const auto* cpf = c.findText(1, "CPF CENTRO");
    EXPECT_NEAR(cpf->box.top() - nome->box.top(), 14.8 - 7.2, 1e-6);
}

TEST(ImprimeQuadro1, PerguntaAssinaturaAntesDaEsperaQueNomeiaOQuadroEOPasso) {
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    fixtures::InteracaoGravada usuario(false);
    test::ImpressaoQuadro1 impressao(instalacao);
    ASSERT_TRUE(impressao.imprime());
    const std::vector<std::string> esperados = {
        "pergunta: Definir Assinaturas?",
        "espera",
        "cancelar oferecido",
        "linha: QUADRO 1 - passo 1 de 4: verificando o diário",
        "linha: QUADRO 1 - passo 2 de 4: preparando",
        "linha: QUADRO 1 - passo 3 de 4: somando os lançamentos do diário",
        "linha: QUADRO 1 - passo 4 de 4: calculando",
        "fim da espera"};
    EXPECT_EQ(usuario.eventos, esperados);
}

// "Cancelar" in the wait window stops the computation: no report, no message, and a next
// print computes in full.
TEST(ImprimeQuadro1, CancelarNaEsperaNaoMostraNemDeixaNadaPelaMetade) {
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    fixtures::InteracaoGravada usuario(false);
    for (const char* passo : {"passo 2 de 4", "passo 4 de 4"}) {
        SCOPED_TRACE(passo);
        usuario.cancelaNaLinha = passo;
        test::ImpressaoQuadro1 impressao(instalacao);
        EXPECT_FALSE(impressao.imprime());
        EXPECT_EQ(impressao.saida->impressoes(), 0);
        EXPECT_TRUE(usuario.mensagens.empty());
    }
    usuario.cancelaNaLinha.clear();
    test::ImpressaoQuadro1 impressao(instalacao);
    EXPECT_TRUE(impressao.imprime());
    EXPECT_EQ(impressao.saida->impressoes(), 1);
}

// Answering "Sim" and defining the signatures there prints them in the same report.
TEST(ImprimeQuadro1, AssinaturasDefinidasNaRespostaSaemNoRelatorio) {
    test::Instalacao instalacao;
    instalacao.quadroPequeno();
    fixtures::InteracaoGravada usuario(true);
    test::ImpressaoQuadro1 impressao(instalacao);
    impressao.tdm.AcDefineAssina = [&instalacao](const std::string& codigo) {
        instalacao.assinaturas({{codigo, false, true, false}});
    };
    ASSERT_TRUE(impressao.imprime());
    EXPECT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_EQ(assinaturasDesenhadas(impressao.canvas()),
              QStringList({"NOME CENTRO", "CARGO CENTRO", "CPF CENTRO"}));
}

// Without the question (command line): the stored signatures silently, a message only for an
// entity that has none.
TEST(ImprimeQuadro1, SemPerguntaUsaAsGuardadasEAvisaQuandoNaoHa) {
    for (const bool comAssinatura : {true, false}) {
        SCOPED_TRACE(comAssinatura ? "com assinatura" : "sem assinatura");
        test::Instalacao instalacao;
        instalacao.quadroPequeno();
        if (comAssinatura) instalacao.assinaturas({{"1", true, false, false}});
        fixtures::InteracaoGravada usuario(true);
        test::ImpressaoQuadro1 impressao(instalacao);
        impressao.modulo.PerguntaAssinatura = false;
        ASSERT_TRUE(impressao.imprime());
        EXPECT_TRUE(usuario.perguntas.empty());
        if (comAssinatura) {
            EXPECT_TRUE(usuario.mensagens.empty());
            EXPECT_EQ(assinaturasDesenhadas(impressao.canvas()),
                      QStringList({"NOME ESQUERDA", "CARGO ESQUERDA", "CPF ESQUERDA"}));
        } else {
            ASSERT_EQ(usuario.mensagens.size(), 1u);
            EXPECT_EQ(usuario.mensagens[0],
                      "Entidade 1 sem assinaturas definidas: o relatório sai sem assinaturas.");
            EXPECT_TRUE(assinaturasDesenhadas(impressao.canvas()).isEmpty());
        }
    }
}

}  // namespace
}  // namespace edumetra::reports

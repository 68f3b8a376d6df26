// After the preview of a quarter: the date check, the question "PUBLICAR WEB ?" and the PDF
// stored for the portal, through the report module as the period dialog calls it.

#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "platform/db/Statement.h"
#include "publish/Publicador.h"
#include "publish/Usuarios.h"
#include "support/InstalacaoRelatorio.h"

namespace edumetra::reports {

namespace {

class PublicacaoAposVisualizacao : public ::testing::Test {
protected:
    PublicacaoAposVisualizacao() {
        ::unsetenv("EDUMETRA_CHAVE_CIFRA");
        instalacao.quadroPequeno();
        instalacao.assinaturas({{"1", false, true, false}});
        instalacao.executa("UPDATE CADCLI SET TRANSP_WEB = 'S', EMPRESA = 1");
        core::IniFile ini = core::IniFile::load(instalacao.pasta() / "NUVA.INI");
        ini.write("EDUMETRA", "ChaveCifra", "Q7z2");
        ini.save();
        publish::GravaUsuario(instalacao.banco.connection(), publish::CifraSenha("Q7z2"),
                              {"1", "MARIA", "", std::string(19, 'N') + "S"});
        impressao = std::make_unique<test::Impressao<TdmQuadroEnsino1>>(instalacao, "1");
        publicador = std::make_unique<publish::Publicador>(impressao->tdm, "1");
        impressao->tdm.Publicador = publicador.get();
    }

    std::int64_t publicacoes() {
        auto tr = impressao->tdm.Conexao().begin();
        db::Statement st(
            tr, "SELECT COUNT(*) FROM TAB_TRANSP_WEB WHERE SUBSTRING(PDF FROM 1 FOR 5) = '%PDF-'");
        st.execute();
        st.next();
        return st[0].asInt();
    }

    test::Instalacao instalacao;
    std::unique_ptr<test::Impressao<TdmQuadroEnsino1>> impressao;
    std::unique_ptr<publish::Publicador> publicador;
};

}  // namespace

TEST_F(PublicacaoAposVisualizacao, TrimestreExatoPerguntaEGuardaOPdf) {
    fixtures::InteracaoGravada interacao(true);
    ASSERT_TRUE(impressao->modulo.imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31},
                                          true, "1 - Janeiro - Fevereiro - Março"));
    ASSERT_EQ(interacao.perguntas.size(), 1u);
    EXPECT_EQ(interacao.perguntas[0].titulo, "PUBLICAR WEB ?");
    EXPECT_EQ(publicacoes(), 1);
    EXPECT_EQ(impressao->saida->impressoes(), 1);  // the preview; the PDF is drawn apart from it
}

TEST_F(PublicacaoAposVisualizacao, DatasForaDoTrimestreOuSemTrimestreNadaPublicam) {
    fixtures::InteracaoGravada interacao(true);
    ASSERT_TRUE(impressao->modulo.imprime("01/01/2024", "20/03/2024", {2024, 1, 1}, {2024, 3, 20},
                                          true, "1 - Janeiro - Fevereiro - Março"));
    ASSERT_TRUE(impressao->imprime());  // no quarter chosen
    EXPECT_TRUE(interacao.perguntas.empty());
    EXPECT_EQ(publicacoes(), 0);
}

}  // namespace edumetra::reports

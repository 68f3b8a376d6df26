// The publication's record names the key the database stored, and its private folder is
// one of the temporaries an interruption removes.

#include <gtest/gtest.h>

#include "Instalacao.h"
#include "core/TemporariosPendentes.h"
#include "publish/ArquivoTemporario.h"
#include "publish/Publicador.h"
#include "support/InteracaoGravada.h"

namespace edumetra::publish {
namespace {
using namespace test;

using fixtures::InteracaoGravada;

TEST(SalvaWeb, TriggerQueSempreDaAChaveEONumeroDoRegistro) {
    InstalacaoPublicacao inst;
    // This trigger overwrites whatever CODIGO the insert carries and advances the generator by 10.
    // A key worked out beforehand would differ from the stored one, so the audit text is right
    // only if it uses the key read back from the row.
    inst.inst.executa(
        "ALTER TRIGGER TAB_TRANSP_WEB_BI AS BEGIN NEW.CODIGO = GEN_ID(GEN_TAB_TRANSP_WEB_ID, 10); "
        "END");
    publish::Publicador publicador(*inst.tdm, "1");
    inst.tdm->Publicador = &publicador;
    RelatorioFalso relatorio;
    const auto p = pedido();
    InteracaoGravada sim(true);
    inst.tdm->SALVA_WEB("", p.sigla, p.titulo, p.periodo, relatorio, p.grupo, p.subgrupo, p.item);
    const auto codigos = inst.inst.coluna("SELECT CODIGO FROM TAB_TRANSP_WEB");
    ASSERT_EQ(codigos.size(), 1u);
    const std::string codigo = codigos[0].toString();
    const auto textos = inst.inst.coluna("SELECT LOG FROM LOG_DB");
    ASSERT_EQ(textos.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // text begins with this heading.
    EXPECT_EQ(textos[0].toString().rfind(" -> New PK: CODIGO=" + codigo + "\n\n", 0), 0u)
        << textos[0].toString();
    EXPECT_NE(textos[0].toString().find("\nCODIGO=" + codigo + "\n"), std::string::npos)
        << textos[0].toString();
}

TEST(ArquivoTemporario, PastaDoPdfSaiNaInterrupcao) {
    std::filesystem::path pasta;
    {
        publish::ArquivoTemporario temporario("QUADRO 1.PDF");
        pasta = temporario.caminho().parent_path();
        ASSERT_TRUE(std::filesystem::is_directory(pasta));
        // Removes the folder while its owner is still alive. The destructor then runs at the end
        // of the block with the folder already gone, and must neither fail nor bring it back.
        core::removeTemporariosPendentes();
        EXPECT_FALSE(std::filesystem::exists(pasta));
    }
    EXPECT_FALSE(std::filesystem::exists(pasta));
}

}  // namespace
}  // namespace edumetra::publish

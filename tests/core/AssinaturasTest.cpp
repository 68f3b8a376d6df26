/*
 * Checks the step that finds an entity's signatures before a report and, when there are none, asks
 * whether to define them. The code is stripped of leading zeros, the signature file is looked up
 * and imported if needed, and the set is filtered to that entity. With no row for the entity, a No
 * answers true with an empty set, while a Yes calls the definition callback and answers false.
 * InteracaoGravada gives the preset answer and records each question, so it must be alive before
 * the call.
 */
#include "core/BaseDados.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ErroUsuario.h"
#include "platform/rowset/DataPacket.h"
#include "support/Instalacao.h"
#include "support/InteracaoGravada.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

using fixtures::InteracaoGravada;
using test::Instalacao;

// Compared character by character, including the space before the first line break. The entity
// appears as "7" even when "007" was asked for.
constexpr const char* kTextoPergunta =
    "Relatório sem Assinatura definida para a Entidade: \"7\" \n"
    "Deseja definir as assinaturas agora?\n\n"
    "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.";

class VerificaAssinatura : public ::testing::Test {
protected:
    // The signature file as the configuration leaves it in the data folder: a lower-case
    // name, rows of entities 12 and 3.
    void deixaArquivoNaPastaDeDados() {
        rowset::RowSet cds;
        Tdm::DefineCamposAssinatura(cds);
        cds.createDataSet();
        // Two entities share the file, so a test can tell a filtered set from one that merely
        // holds a single row.
        for (const char* codigo : {"12", "3"}) {
            cds.append();
            cds.setValue("COD_EMPRESA", codigo);
            cds.setValue("FAZ_CENTRO", true);
            cds.setValue("NOME_CENTRO", std::string("CONTADOR ") + codigo);
            cds.post();
        }
        fixtures::writeFile(inst.pastaDados() / "assinatura_relatorio_ensino.xml",
                            rowset::toXml(cds));
    }
    std::size_t arquivosGuardados() {
        return inst.coluna("SELECT NOMEARQUIVO FROM XMLFORFILES").size();
    }

    Instalacao inst;
    Tdm modulo{inst.ambiente};
    int chamadasDefine = 0;
    std::string entidadeDefine;
    VerificaAssinatura() {
        // The callback only records the call and its code, so the tests can see whether the
        // definition was requested and for which entity.
        modulo.AcDefineAssina = [this](const std::string& codigo) {
            ++chamadasDefine;
            entidadeDefine = codigo;
        };
    }
};

TEST_F(VerificaAssinatura, SemArquivoPerguntaENaoSegueSemAssinaturas) {
    InteracaoGravada usuario(false);

    EXPECT_TRUE(modulo.VerificaAssinatura("7"));

    ASSERT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_EQ(usuario.perguntas[0].titulo, "Definir Assinaturas?");
    EXPECT_EQ(usuario.perguntas[0].texto, kTextoPergunta);
    // The question offers No as its default answer.
    EXPECT_FALSE(usuario.perguntas[0].padraoSim);
    EXPECT_EQ(chamadasDefine, 0);
    // The set is open with its 16 fields and no rows, so it can be read even though nothing was
    // stored.
    EXPECT_TRUE(modulo.CdsAssinatura().active());
    EXPECT_EQ(modulo.CdsAssinatura().recordCount(), 0u);
    EXPECT_EQ(modulo.CdsAssinatura().fieldDefs().size(), 16u);
    EXPECT_EQ(arquivosGuardados(), 0u);
}

TEST_F(VerificaAssinatura, SimAbreADefinicaoEResponde_false) {
    InteracaoGravada usuario(true);
    EXPECT_FALSE(modulo.VerificaAssinatura("007"));
    ASSERT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_EQ(usuario.perguntas[0].texto, kTextoPergunta);
    EXPECT_EQ(chamadasDefine, 1);
    EXPECT_EQ(entidadeDefine, "7");  // the definition opens on the entity asked about
}

TEST_F(VerificaAssinatura, EntidadeComLinhaNaoPerguntaEFicaFiltrada) {
    InteracaoGravada usuario(true);
    deixaArquivoNaPastaDeDados();

    // "012" must find the row "12", imported from the data folder during this same call.
    EXPECT_TRUE(modulo.VerificaAssinatura("012"));

    EXPECT_TRUE(usuario.perguntas.empty());
    EXPECT_EQ(chamadasDefine, 0);
    auto& cds = modulo.CdsAssinatura();
    // allRows() ignores the filter and shows both rows, while recordCount() counts only the one
    // that passes it.
    EXPECT_EQ(cds.allRows().size(), 2u);
    EXPECT_TRUE(cds.filtered());
    // The leading space is part of the expected filter text.
    EXPECT_EQ(cds.filter(), " COD_EMPRESA = '12'");
    ASSERT_EQ(cds.recordCount(), 1u);
    EXPECT_EQ(cds.value("NOME_CENTRO").asString(), "CONTADOR 12");
    EXPECT_TRUE(cds.value("FAZ_CENTRO").asBool());
    EXPECT_EQ(arquivosGuardados(), 1u);
    EXPECT_TRUE(
        std::filesystem::exists(inst.pastaDados() / "_IMPORTADO_assinatura_relatorio_ensino.xml"));

    // Another entity of the same file, stored now: found without question.
    EXPECT_TRUE(modulo.VerificaAssinatura("3"));
    // The reference still points to the module's own set, now filtered to the other entity.
    EXPECT_EQ(cds.value("NOME_CENTRO").asString(), "CONTADOR 3");
    EXPECT_TRUE(usuario.perguntas.empty());
}

TEST_F(VerificaAssinatura, CodigoEmBrancoOuNaoNumerico) {
    InteracaoGravada usuario(true);
    // A blank code answers false without a question and without an error.
    EXPECT_FALSE(modulo.VerificaAssinatura("  "));
    // "1A" and "1.5" start with a digit but are refused too: the whole code must be numeric, and
    // the error quotes it.
    for (const char* codigo : {"ABC", "1A", "1.5"}) {
        try {
            modulo.VerificaAssinatura(codigo);
            ADD_FAILURE() << codigo << " aceito";
        } catch (const ErroUsuario& e) {
            EXPECT_NE(std::string(e.what()).find(codigo), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(usuario.perguntas.empty());
}

}  // namespace
}  // namespace edumetra::core

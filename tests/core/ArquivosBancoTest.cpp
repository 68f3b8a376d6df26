/*
 * Checks how Tdm keeps row sets as XML files in the table XMLFORFILES, and how a file found in the
 * data folder moves into that table. The tests save, load or check through a path, then read the
 * table and the folder directly to see what was really written. Only the file name in upper case
 * is the key; the folder part is dropped. The existence check is not a mere query, since it also
 * imports the disk file and renames it with a prefix. Failures must surface as ErroUsuario and
 * leave the stored file or the loaded row set as it was.
 */
#include "core/BaseDados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "platform/rowset/DataPacket.h"
#include "support/Instalacao.h"
#include "support/TempFolder.h"

namespace edumetra::core {
namespace {

namespace fs = std::filesystem;
using test::Instalacao;

// Signature rows of two entities.
void preencheAssinaturas(rowset::RowSet& cds, const std::string& nomeCentro) {
    // The fields must be defined before createDataSet opens the set. Each row fills only some of
    // the fields, so the packet also carries unset values. The cursor ends on the second row,
    // which is why tests that edit the first one move there beforehand.
    Tdm::DefineCamposAssinatura(cds);
    cds.createDataSet();
    cds.append();
    cds.setValue("COD_EMPRESA", "1");
    cds.setValue("FAZ_CENTRO", true);
    cds.setValue("NOME_CENTRO", nomeCentro);
    cds.setValue("CARGO_CENTRO", "SECRETÁRIO DE FINANÇAS");
    cds.setValue("TIPO_CENTRO", 5);
    cds.post();
    cds.append();
    cds.setValue("COD_EMPRESA", "12");
    cds.setValue("FAZ_ESQUERDA", false);
    cds.setValue("NOME_ESQUERDA", "MARIA");
    cds.post();
}

class ArquivosBanco : public ::testing::Test {
protected:
    std::string arquivo(const std::string& nome = kArquivoAssinaturas) {
        return Caminho("D", inst.ambiente) + nome;
    }
    std::vector<db::Value> nomesGuardados() {
        return inst.coluna("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY NOMEARQUIVO");
    }
    // A missing row and a NULL content both come back as an empty string, so this cannot tell one
    // from the other.
    std::string guardado(const std::string& nome) {
        const auto v = inst.coluna("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?", {nome});
        if (v.empty() || v[0].isNull()) return {};
        return std::string(v[0].asBytes().begin(), v[0].asBytes().end());
    }

    // The installation is declared before the module because modulo is built from inst.ambiente;
    // members are destroyed in reverse order, so the module also goes first.
    Instalacao inst;
    Tdm modulo{inst.ambiente};
};

TEST_F(ArquivosBanco, ArquivoDaPastaDeDadosEntraNoBancoEGanhaOPrefixo) {
    rowset::RowSet cds;
    preencheAssinaturas(cds, "JOSÉ");
    const auto xml = rowset::toXml(cds);
    // The name on disk is in lower case while the stored key is in upper case: the search in the
    // folder must ignore case.
    const auto emDisco = inst.pastaDados() / "assinatura_relatorio_ensino.xml";
    fixtures::writeFile(emDisco, xml);

    // This call does the import; the checks below look at its effects.
    EXPECT_TRUE(modulo.XML_DB_EXISTE(arquivo()));

    ASSERT_EQ(nomesGuardados().size(), 1u);
    EXPECT_EQ(nomesGuardados()[0].asText(), "ASSINATURA_RELATORIO_ENSINO.XML");
    EXPECT_EQ(guardado("ASSINATURA_RELATORIO_ENSINO.XML"), xml);
    // The file is renamed, not copied, and keeps its own lower-case spelling after the prefix.
    EXPECT_FALSE(fs::exists(emDisco));
    EXPECT_EQ(fixtures::readFile(inst.pastaDados() / "_IMPORTADO_assinatura_relatorio_ensino.xml"),
              xml);

    // Imported once: a later check finds it stored and nothing on disk to import.
    EXPECT_TRUE(modulo.XML_DB_EXISTE(arquivo()));
    EXPECT_FALSE(modulo.XML_DB_EXISTE(arquivo("OUTRO.XML")));
}

TEST_F(ArquivosBanco, JaImportadoNaoSubstituiOArquivoComPrefixo) {
    fixtures::writeFile(inst.pastaDados() / "_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML", "antigo");
    fixtures::writeFile(inst.pastaDados() / "ASSINATURA_RELATORIO_ENSINO.XML", "novo");

    // The content is stored byte for byte without being parsed, so plain text will do here.
    EXPECT_TRUE(modulo.XML_DB_EXISTE(arquivo()));
    EXPECT_EQ(guardado(kArquivoAssinaturas), "novo");
    EXPECT_EQ(fixtures::readFile(inst.pastaDados() / "_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML"),
              "antigo");
    // The prefixed name is already taken, so the rename does not happen and both disk files keep
    // their content.
    EXPECT_EQ(fixtures::readFile(inst.pastaDados() / "ASSINATURA_RELATORIO_ENSINO.XML"), "novo");
}

TEST_F(ArquivosBanco, ConjuntoVazioOuFechadoNaoGravaNada) {
    rowset::RowSet cds;
    Tdm::DefineCamposAssinatura(cds);
    // The first call gets a set that was never opened, the second one that is open with no rows.
    // Neither may create a row in the table.
    modulo.SAVE_XML_DB(cds, arquivo());
    cds.createDataSet();
    modulo.SAVE_XML_DB(cds, arquivo());
    EXPECT_TRUE(nomesGuardados().empty());
    EXPECT_FALSE(modulo.XML_DB_EXISTE(arquivo()));
}

TEST_F(ArquivosBanco, GravaECarregaOConjuntoInteiro) {
    rowset::RowSet cds;
    preencheAssinaturas(cds, "PRIMEIRO");
    modulo.SAVE_XML_DB(cds, arquivo());
    // Record numbers start at 1: this is the row that allRows() gives at index 0.
    cds.moveTo(1);
    cds.edit();
    // The apostrophe and the angle brackets must survive both the XML text and the SQL write.
    cds.setValue("NOME_CENTRO", "JOSÉ D'ÁVILA <CONTADOR>");
    cds.post();
    cds.setFilter("COD_EMPRESA = '12'");
    cds.setFiltered(true);  // a filter does not limit what is stored
    modulo.SAVE_XML_DB(cds, arquivo());
    // Saving also settles the pending edit, so the set no longer counts it as a change.
    EXPECT_EQ(cds.changeCount(), 0u);

    rowset::RowSet carregado;
    modulo.LOAD_XML_DB(carregado, arquivo());
    ASSERT_TRUE(carregado.active());
    ASSERT_EQ(carregado.fieldDefs().size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(carregado.fieldDefs()[i].name, cds.fieldDefs()[i].name);
        EXPECT_EQ(carregado.fieldDefs()[i].type, cds.fieldDefs()[i].type);
        EXPECT_EQ(carregado.fieldDefs()[i].size, cds.fieldDefs()[i].size);
    }
    EXPECT_EQ(carregado.allRows(), cds.allRows());
    EXPECT_EQ(carregado.allRows()[0][6].asString(), "JOSÉ D'ÁVILA <CONTADOR>");
    // The second save replaced the content under the same key instead of adding a row.
    EXPECT_EQ(nomesGuardados().size(), 1u);

    // Nothing stored under that name: the row set stays as it was.
    modulo.LOAD_XML_DB(carregado, arquivo("NAO_GUARDADO.XML"));
    EXPECT_EQ(carregado.allRows(), cds.allRows());
}

TEST_F(ArquivosBanco, ChaveEONomeEmMaiusculasSemPasta) {
    rowset::RowSet cds;
    preencheAssinaturas(cds, "X");
    // A Windows share in a path read on Linux: no such folder, the name still keys the file.
    modulo.SAVE_XML_DB(cds, "\\\\servidor\\nuva\\ARQ2024\\Relatório.xml");
    modulo.SAVE_XML_DB(cds, "semPasta.xml");
    // Backslashes count as separators as well as slashes, and upper-casing covers accented
    // letters: "Relatório.xml" under the share becomes "RELATÓRIO.XML", which the slash path below
    // finds again.
    const auto nomes = nomesGuardados();
    ASSERT_EQ(nomes.size(), 2u);
    EXPECT_EQ(nomes[0].asText(), "RELATÓRIO.XML");
    EXPECT_EQ(nomes[1].asText(), "SEMPASTA.XML");
    EXPECT_TRUE(modulo.XML_DB_EXISTE("/outra/pasta/relatório.XML"));

    // A name of 101 letters plus the folder is refused, and so is a path that ends at the folder
    // with no file name. The count afterwards shows that neither left a row.
    EXPECT_THROW(modulo.SAVE_XML_DB(cds, arquivo(std::string(101, 'A'))), ErroUsuario);
    EXPECT_THROW(modulo.XML_DB_EXISTE(Caminho("D", inst.ambiente)), ErroUsuario);
    EXPECT_EQ(nomesGuardados().size(), 2u);
}

TEST_F(ArquivosBanco, GravacaoRecusadaDesfazTudoEMantemOArquivoAnterior) {
    rowset::RowSet cds;
    preencheAssinaturas(cds, "ANTERIOR");
    // The good version has to be stored before the trigger exists, since the trigger refuses every
    // insert and update on the table.
    modulo.SAVE_XML_DB(cds, arquivo());
    const auto anterior = guardado(kArquivoAssinaturas);

    inst.executa("CREATE EXCEPTION E_BLOQUEADO 'arquivo bloqueado'");
    inst.executa(
        "CREATE TRIGGER T_BLOQUEIA FOR XMLFORFILES BEFORE INSERT OR UPDATE AS "
        "BEGIN EXCEPTION E_BLOQUEADO; END");

    cds.first();
    cds.edit();
    cds.setValue("NOME_CENTRO", "NOVO");
    cds.post();
    try {
        modulo.SAVE_XML_DB(cds, arquivo());
        ADD_FAILURE() << "gravação recusada relatada como sucesso";
    } catch (const ErroUsuario& e) {
        // The message must carry both the file name and the text raised by the database.
        EXPECT_NE(std::string(e.what()).find("ASSINATURA_RELATORIO_ENSINO.XML"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("arquivo bloqueado"), std::string::npos);
    }
    EXPECT_EQ(guardado(kArquivoAssinaturas), anterior);

    // An import that fails is reported; the disk file gets its prefix all the same.
    const auto emDisco = inst.pastaDados() / "assinatura_relatorio_ensino.xml";
    fixtures::writeFile(emDisco, "<novo/>");
    // A version is already stored, yet the import is still tried: a file on disk is taken up
    // before the stored one answers the check.
    EXPECT_THROW(modulo.XML_DB_EXISTE(arquivo()), ErroUsuario);
    EXPECT_EQ(guardado(kArquivoAssinaturas), anterior);
    EXPECT_FALSE(fs::exists(emDisco));
    EXPECT_EQ(fixtures::readFile(inst.pastaDados() / "_IMPORTADO_assinatura_relatorio_ensino.xml"),
              "<novo/>");
}

TEST_F(ArquivosBanco, PacoteDanificadoDaErroClaroENaoMexeNoConjunto) {
    // The five bytes "<DATA" are a tag cut short. They are inserted by SQL because SAVE_XML_DB
    // would write a whole packet.
    inst.executa("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)",
                 {kArquivoAssinaturas, db::Bytes{'<', 'D', 'A', 'T', 'A'}});
    rowset::RowSet cds;
    preencheAssinaturas(cds, "INTACTO");
    const auto antes = cds.allRows();
    try {
        modulo.LOAD_XML_DB(cds, arquivo());
        ADD_FAILURE() << "pacote danificado carregado";
    } catch (const ErroUsuario& e) {
        EXPECT_NE(std::string(e.what()).find("ASSINATURA_RELATORIO_ENSINO.XML"), std::string::npos)
            << e.what();
    }
    // The set must still hold its old rows and fields, so a load may not clear it before the
    // packet has been read successfully.
    EXPECT_TRUE(cds.active());
    EXPECT_EQ(cds.allRows(), antes);
    EXPECT_EQ(cds.fieldDefs().size(), 16u);
}

}  // namespace
}  // namespace edumetra::core

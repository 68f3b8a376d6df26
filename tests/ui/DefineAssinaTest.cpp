#include "ui/UDefineAssina.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "AoAbrirModal.h"
#include "core/BaseDados.h"
#include "platform/rowset/DataPacket.h"
#include "support/Fixtures.h"
#include "support/Instalacao.h"
#include "support/InteracaoGravada.h"
#include "ui/PrincipalEnsino.h"

namespace edumetra::ui {
namespace {

using core::test::Instalacao;
using fixtures::InteracaoGravada;

constexpr const char* kSalvo = "Salvo com Sucesso!";

class DefineAssina : public ::testing::Test {
protected:
    // Entities 1 and 12 with their officials, 123 with its accountant only.
    void cadastraEntidades() {
        auto tr = inst.banco.connection().begin();
        fixtures::insertEmpresa(tr, {.empresa = 1,
                                     .nome = "PREFEITURA MUNICIPAL",
                                     .outras = {{"NOME_AUTORID", "JOSE PREFEITO"},
                                                {"CARGO_AUTORID", "PREFEITO"},
                                                {"CPF_AUTORID", "529.982.247-25"},
                                                {"NOME_CONT", "maria contadora"},
                                                {"CARGO_CONTADOR", "Contadora CRC 1SP"},
                                                {"CPF_CONT", "111.444.777-35"},
                                                {"NOME_TESOU", "ANA TESOUREIRA"},
                                                {"CARGO_TESOU", "TESOUREIRA"},
                                                {"CPF_TESOU", "390.533.447-05"}}});
        fixtures::insertEmpresa(tr, {.empresa = 12,
                                     .nome = "CAMARA MUNICIPAL",
                                     .outras = {{"NOME_CONT", "PEDRO CONTADOR"},
                                                {"CARGO_CONTADOR", "CONTADOR"},
                                                {"CPF_CONT", "123.456.789-09"}}});
        fixtures::insertEmpresa(tr, {.empresa = 123,
                                     .nome = "INSTITUTO DE PREVIDENCIA",
                                     .outras = {{"NOME_CONT", "RITA CONTADORA"},
                                                {"CARGO_CONTADOR", "CONTADORA"},
                                                {"CPF_CONT", "987.654.321-00"}}});
        tr.commit();
    }

    std::unique_ptr<TFDefineAssina> abre() {
        auto dialogo = std::make_unique<TFDefineAssina>(dm);
        dialogo->FormShow();
        return dialogo;
    }
    static void escolheEntidade(TFDefineAssina& d, const std::string& codigo) {
        const auto indice =
            d.cboEmp->findText(QString::fromStdString(codigo + " - "), Qt::MatchStartsWith);
        ASSERT_GE(indice, 0) << codigo;
        d.cboEmp->setCurrentIndex(indice);
        emit d.cboEmp->activated(indice);
    }
    static void escolhePapel(QComboBox* papel, int indice) {
        papel->setCurrentIndex(indice);
        emit papel->activated(indice);
    }
    static std::vector<std::string> textos(const TFDefineAssina& d) {
        std::vector<std::string> t;
        for (auto* e : {d.EdtNomeESQ, d.EdtCargoESQ, d.EdtCpfESQ, d.EdtNomeCEN, d.EdtCargoCEN,
                        d.EdtCpfCEN, d.EdtNomeDIR, d.EdtCargoDIR, d.EdtCpfDIR})
            t.push_back(e->text().toStdString());
        return t;
    }

    std::vector<db::Value> guardado() {
        return inst.coluna("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?",
                           {std::string(core::kArquivoAssinaturas)});
    }
    std::string pacote() {
        const auto arquivos = guardado();
        if (arquivos.size() != 1) return {};
        return std::string(arquivos[0].asBytes().begin(), arquivos[0].asBytes().end());
    }
    // The stored rows by entity code.
    std::vector<rowset::Cell> linha(const std::string& codigo) {
        rowset::RowSet lido;
        rowset::loadFromXml(lido, pacote());
        if (!lido.locate("COD_EMPRESA", {rowset::Cell(codigo)})) return {};
        return lido.visibleRows().at(lido.recNo() - 1);
    }
    std::size_t linhasGuardadas() {
        rowset::RowSet lido;
        rowset::loadFromXml(lido, pacote());
        return lido.allRows().size();
    }
    std::size_t salvos() const {
        std::size_t n = 0;
        for (const auto& m : usuario.mensagens) n += (m == kSalvo);
        return n;
    }

    Instalacao inst;
    InteracaoGravada usuario{true};
    core::Tdm dm{inst.ambiente};
};

TEST_F(DefineAssina, PrimeiraGravacaoInsereDepoisSubstituiEAsOutrasFicam) {
    cadastraEntidades();
    auto d = abre();
    ASSERT_EQ(d->cboEmp->count(), 4);
    EXPECT_EQ(d->cboEmp->itemText(0), QStringLiteral("0 - CONSOLIDADO"));
    EXPECT_EQ(d->cboEmp->itemText(2), QStringLiteral("12 - CAMARA MUNICIPAL"));
    EXPECT_EQ(d->VarCodEMP, "0");
    EXPECT_TRUE(guardado().empty());

    escolheEntidade(*d, "12");
    d->CheckESQ->setChecked(false);
    d->EdtNomeCEN->setText("JOAO");
    d->EdtCargoCEN->setText("PRESIDENTE");
    d->btnconfirma->click();
    EXPECT_EQ(salvos(), 1u);
    ASSERT_EQ(linhasGuardadas(), 1u);

    escolheEntidade(*d, "1");
    EXPECT_TRUE(d->CheckESQ->isChecked());
    EXPECT_EQ(d->EdtNomeCEN->text(), QString());
    d->EdtNomeDIR->setText("ANA");
    d->btnconfirma->click();
    ASSERT_EQ(linhasGuardadas(), 2u);
    const auto linha1 = linha("1");

    escolheEntidade(*d, "12");
    EXPECT_FALSE(d->CheckESQ->isChecked());
    EXPECT_EQ(d->EdtNomeCEN->text(), QStringLiteral("JOAO"));
    d->EdtNomeCEN->setText("JOAO DA SILVA");
    d->CheckDIR->setChecked(false);
    d->btnconfirma->click();
    EXPECT_EQ(salvos(), 3u);
    ASSERT_EQ(linhasGuardadas(), 2u);
    const auto linha12 = linha("12");
    ASSERT_EQ(linha12.size(), 16u);
    EXPECT_EQ(linha12[6].asString(), "JOAO DA SILVA");
    EXPECT_EQ(linha12[7].asString(), "PRESIDENTE");
    EXPECT_FALSE(linha12[1].asBool());
    EXPECT_FALSE(linha12[15].asBool());
    EXPECT_EQ(linha("1"), linha1);
}

// A CPF is checked by its check digits before anything is stored; a blank one is accepted.
TEST_F(DefineAssina, CpfInvalidoAvisaENadaGrava) {
    cadastraEntidades();
    auto d = abre();
    escolheEntidade(*d, "1");
    d->EdtNomeCEN->setText("JOAO");
    d->EdtCpfCEN->setText("12345");
    usuario.mensagens.clear();
    d->btnconfirma->click();
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_EQ(usuario.mensagens[0],
              "CPF inválido na Assinatura do Centro: \"12345\". Confira os 11 dígitos, ou deixe o "
              "CPF em branco.");
    EXPECT_EQ(salvos(), 0u);
    EXPECT_EQ(d->focusWidget(), d->EdtCpfCEN);

    d->EdtCpfCEN->setText("111.444.777-35");
    d->btnconfirma->click();
    EXPECT_EQ(salvos(), 1u);
}

TEST_F(DefineAssina, CodigosDaListaGuardadosSemZerosEEditaveis) {
    cadastraEntidades();
    const struct {
        const char* entrada;
        const char* codigo;
    } casos[] = {{"0", "0"}, {"12", "12"}, {"123", "123"}};
    auto d = abre();
    for (const auto& caso : casos) {
        escolheEntidade(*d, caso.entrada);
        EXPECT_EQ(d->VarCodEMP, caso.codigo);
        d->EdtNomeESQ->setText(QStringLiteral("NOME ") + caso.codigo);
        d->btnconfirma->click();
    }
    for (const auto& caso : casos) {
        escolheEntidade(*d, caso.entrada);
        EXPECT_EQ(d->EdtNomeESQ->text(), QStringLiteral("NOME ") + caso.codigo) << caso.entrada;
        ASSERT_EQ(linha(caso.codigo).size(), 16u) << caso.codigo;
    }
    EXPECT_EQ(linhasGuardadas(), 3u);
}

TEST_F(DefineAssina, SemEntidadesCadastradasEditaOConsolidado) {
    auto d = abre();
    EXPECT_EQ(d->cboEmp->count(), 0);
    d->EdtNomeCEN->setText("GERAL");
    d->btnconfirma->click();
    EXPECT_EQ(linha("0").at(6).asString(), "GERAL");
}

TEST_F(DefineAssina, PapelPreencheOBlocoComOsResponsaveisDaEntidade) {
    cadastraEntidades();
    auto d = abre();
    escolheEntidade(*d, "1");
    d->CheckCEN->setChecked(false);
    escolhePapel(d->ComboTipoCEN, 2);  // CONTADOR
    EXPECT_EQ(d->EdtNomeCEN->text(), QStringLiteral("MARIA CONTADORA"));
    EXPECT_EQ(d->EdtCargoCEN->text(), QStringLiteral("CONTADORA CRC 1SP"));
    EXPECT_EQ(d->EdtCpfCEN->text(), QStringLiteral("111.444.777-35"));
    EXPECT_FALSE(d->CheckCEN->isChecked());
    EXPECT_EQ(d->EdtNomeESQ->text(), QString());

    escolhePapel(d->ComboTipoDIR, 3);  // TESOUREIRO
    EXPECT_EQ(d->EdtNomeDIR->text(), QStringLiteral("ANA TESOUREIRA"));
    EXPECT_EQ(d->EdtCpfDIR->text(), QStringLiteral("390.533.447-05"));
    EXPECT_EQ(d->EdtNomeCEN->text(), QStringLiteral("MARIA CONTADORA"));

    d->btnconfirma->click();
    const auto guardada = linha("1");
    ASSERT_EQ(guardada.size(), 16u);
    EXPECT_EQ(guardada[12].asInteger(), 0);
    EXPECT_EQ(guardada[13].asInteger(), 2);
    EXPECT_EQ(guardada[14].asInteger(), 3);
    escolheEntidade(*d, "1");
    EXPECT_EQ(d->ComboTipoCEN->currentIndex(), 2);
    EXPECT_EQ(d->ComboTipoDIR->currentIndex(), 3);
}

TEST_F(DefineAssina, PapelVazioDevolveOGuardadoOuBlocoVazio) {
    cadastraEntidades();
    auto d = abre();
    escolheEntidade(*d, "12");
    d->CheckCEN->setChecked(false);
    d->EdtNomeCEN->setText("GUARDADO");
    d->btnconfirma->click();

    escolhePapel(d->ComboTipoCEN, 2);
    EXPECT_EQ(d->EdtNomeCEN->text(), QStringLiteral("PEDRO CONTADOR"));
    d->CheckCEN->setChecked(true);
    escolhePapel(d->ComboTipoCEN, 0);
    EXPECT_EQ(d->EdtNomeCEN->text(), QStringLiteral("GUARDADO"));
    EXPECT_FALSE(d->CheckCEN->isChecked());
    EXPECT_EQ(d->ComboTipoCEN->currentIndex(), 0);

    // Entity 123 has no stored row: empty texts and a ticked box.
    escolheEntidade(*d, "123");
    escolhePapel(d->ComboTipoESQ, 2);
    EXPECT_EQ(d->EdtNomeESQ->text(), QStringLiteral("RITA CONTADORA"));
    d->CheckESQ->setChecked(false);
    escolhePapel(d->ComboTipoESQ, 0);
    EXPECT_EQ(textos(*d), std::vector<std::string>(9));
    EXPECT_TRUE(d->CheckESQ->isChecked());

    // The consolidated entity has no TABEMPRESA row: a role shows the stored block.
    escolheEntidade(*d, "0");
    escolhePapel(d->ComboTipoDIR, 1);
    EXPECT_EQ(d->EdtNomeDIR->text(), QString());
    EXPECT_TRUE(d->CheckDIR->isChecked());
}

TEST_F(DefineAssina, PacoteGuardadoVoltaComOsDezesseisCamposEValores) {
    cadastraEntidades();
    auto d = abre();
    escolheEntidade(*d, "12");
    d->CheckCEN->setChecked(false);
    escolhePapel(d->ComboTipoESQ, 2);
    d->EdtNomeDIR->setText("JOSÉ DA CONCEIÇÃO & FILHOS <\"1\">");
    d->EdtCpfDIR->setText("529.982.247-25");
    d->ComboTipoDIR->setCurrentIndex(-1);
    d->btnconfirma->click();

    const auto xml = pacote();
    EXPECT_NE(xml.find("<DATAPACKET Version=\"2.0\">"), std::string::npos);
    for (const char* campo : {"attrname=\"COD_EMPRESA\" fieldtype=\"string\" WIDTH=\"6\"",
                              "attrname=\"FAZ_ESQUERDA\" fieldtype=\"boolean\"",
                              "attrname=\"NOME_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"",
                              "attrname=\"CPF_DIREITA\" fieldtype=\"string\" WIDTH=\"20\"",
                              "attrname=\"TIPO_DIREITA\" fieldtype=\"i4\""})
        EXPECT_NE(xml.find(campo), std::string::npos) << campo;

    rowset::RowSet lido, modelo;
    rowset::loadFromXml(lido, xml);
    core::Tdm::DefineCamposAssinatura(modelo);
    ASSERT_EQ(lido.fieldDefs().size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(lido.fieldDefs()[i].name, modelo.fieldDefs()[i].name);
        EXPECT_EQ(lido.fieldDefs()[i].type, modelo.fieldDefs()[i].type);
        EXPECT_EQ(lido.fieldDefs()[i].size, modelo.fieldDefs()[i].size);
    }
    const std::vector<rowset::Cell> esperado = {"12",
                                                true,
                                                "PEDRO CONTADOR",
                                                "CONTADOR",
                                                "123.456.789-09",
                                                false,
                                                "",
                                                "",
                                                "",
                                                "JOSÉ DA CONCEIÇÃO & FILHOS <\"1\">",
                                                "",
                                                "529.982.247-25",
                                                2,
                                                0,
                                                -1,
                                                true};
    EXPECT_EQ(lido.allRows().at(0), esperado);
}

TEST_F(DefineAssina, PacoteDanificadoAvisadoEMantidoAteUmaConfirmacao) {
    cadastraEntidades();
    inst.executa("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)",
                 {std::string(core::kArquivoAssinaturas), db::Bytes{'<', 'D', 'A', 'T', 'A'}});
    auto d = abre();
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_NE(usuario.mensagens[0].find("danificado"), std::string::npos) << usuario.mensagens[0];
    EXPECT_NE(usuario.mensagens[0].find("até que uma nova definição seja confirmada"),
              std::string::npos);
    EXPECT_EQ(textos(*d), std::vector<std::string>(9));
    EXPECT_TRUE(d->CheckESQ->isChecked() && d->CheckCEN->isChecked() && d->CheckDIR->isChecked());

    escolheEntidade(*d, "12");
    escolhePapel(d->ComboTipoCEN, 2);
    EXPECT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_EQ(pacote(), "<DATA");

    d->btnconfirma->click();
    EXPECT_EQ(salvos(), 1u);
    EXPECT_EQ(linhasGuardadas(), 1u);
    EXPECT_EQ(linha("12").at(6).asString(), "PEDRO CONTADOR");
}

TEST_F(DefineAssina, JanelaTextosMaiusculasECentrada) {
    cadastraEntidades();
    TFDefineAssina d(dm);
    d.show();
    ASSERT_EQ(d.cboEmp->count(), 4);  // prepared when shown
    EXPECT_EQ(d.windowTitle().toStdString(), dm.CaptionForm());
    EXPECT_EQ(d.tituloBarra->text(),
              QStringLiteral("   DEFINIÇÕES DE ASSINATURAS PARA RELATÓRIOS"));
    EXPECT_EQ(d.GrupoESQ->title(), QStringLiteral("Assinatura da Esquerda"));
    EXPECT_EQ(d.GrupoCEN->title(), QStringLiteral("Assinatura do Centro"));
    EXPECT_EQ(d.GrupoDIR->title(), QStringLiteral("Assinatura da Direita"));
    EXPECT_EQ(d.CheckCEN->text(), QStringLiteral("Mostrar Assinatura no Relatorio"));
    EXPECT_EQ(d.btnconfirma->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(d.rzbitbtn3->text(), QStringLiteral("Fecha&r"));
    ASSERT_EQ(d.ComboTipoDIR->count(), 6);
    EXPECT_EQ(d.ComboTipoDIR->itemText(5), QStringLiteral("SECRETÁRIO DE FINANÇAS"));
    EXPECT_LT(d.GrupoESQ->x(), d.GrupoCEN->x());
    EXPECT_LT(d.GrupoCEN->x(), d.GrupoDIR->x());
    EXPECT_NE(d.minimumSize(), d.maximumSize());  // resizable; the blocks scroll in a small window
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    const auto tela = d.screen()->availableGeometry().center();
    EXPECT_LE((d.frameGeometry().center() - tela).manhattanLength(), 4);

    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ã"));
    QApplication::sendEvent(d.EdtCargoESQ, &tecla);
    EXPECT_EQ(d.EdtCargoESQ->text(), QStringLiteral("Ã"));
    d.EdtCpfDIR->setText(QStringLiteral("abc"));
    EXPECT_EQ(d.EdtCpfDIR->text(), QStringLiteral("ABC"));

    if (const auto destino = qEnvironmentVariable("EDUMETRA_CAPTURA_ASSINATURAS");
        !destino.isEmpty()) {
        escolheEntidade(d, "1");
        escolhePapel(d.ComboTipoCEN, 2);
        d.grab().save(destino);
    }
    d.rzbitbtn3->click();
    EXPECT_FALSE(d.isVisible());
}

// The module's action, as the main window installs it, opens the dialog modally; after a
// confirmation the next report finds the entity's signatures without asking.
TEST_F(DefineAssina, AcaoDoModuloAbreODialogoEOProximoRelatorioTemAssinaturas) {
    cadastraEntidades();
    TFrmPrincipalEnsino principal(dm);
    bool abriu = false;
    const test::AoAbrirModal naJanela([&] {
        auto* d = dynamic_cast<TFDefineAssina*>(QApplication::activeModalWidget());
        if (!d) return;
        abriu = true;
        // Open on the entity asked about, not on "0 - CONSOLIDADO".
        EXPECT_EQ(d->cboEmp->currentText(), QStringLiteral("12 - CAMARA MUNICIPAL"));
        EXPECT_EQ(d->VarCodEMP, "12");
        d->CheckESQ->setChecked(false);
        d->EdtNomeCEN->setText("PRESIDENTE DA CAMARA");
        d->btnconfirma->click();
        d->rzbitbtn3->click();
    });
    // Never leave a modal dialog waiting; the guard ends with this test (a single-shot timer
    // would outlive it and close a later test's dialog).
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] {
        if (auto* aberto = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            aberto->reject();
    });
    guarda.start(5000);

    EXPECT_FALSE(dm.VerificaAssinatura("12"));
    EXPECT_TRUE(abriu);
    EXPECT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_EQ(salvos(), 1u);
    EXPECT_FALSE(dm.CdsAssinatura().active());

    EXPECT_TRUE(dm.VerificaAssinatura("012"));
    EXPECT_EQ(usuario.perguntas.size(), 1u);
    const auto& cds = dm.CdsAssinatura();
    EXPECT_FALSE(cds.value("FAZ_ESQUERDA").asBool());
    EXPECT_TRUE(cds.value("FAZ_CENTRO").asBool());
    EXPECT_EQ(cds.value("NOME_CENTRO").asString(), "PRESIDENTE DA CAMARA");
}

}  // namespace
}  // namespace edumetra::ui

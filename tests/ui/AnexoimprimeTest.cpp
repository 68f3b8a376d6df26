// The statement list: its rows, the click rule that picks the statement, and the address of
// the spreadsheet's download page.

#include "ui/UAnexoimprime.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "InstalacaoUi.h"
#include "ui/UQuadroGeral.h"

namespace edumetra::ui {
namespace {

using test::InstalacaoUi;
using test::ProgramaUi;

class Anexoimprime : public ::testing::Test {
protected:
    Anexoimprime() {
        lista.fabrica = [](const statements::QuadroCatalogo&, const std::string&) {
            return nullptr;
        };
        lista.exibeDialogo = [this](TFrmQuadroGeral& dialogo) {
            dialogo.show();  // prepares it
            abertos.push_back(dialogo.windowTitle());
            marcadasDuranteDialogo = lista.primeiraMarcada();
        };
        lista.resize(900, 500);
        lista.show();
    }

    void clica(int linha) {
        const QRect r = lista.ListView1->visualItemRect(lista.ListView1->topLevelItem(linha));
        QTest::mouseClick(lista.ListView1->viewport(), Qt::LeftButton, {},
                          r.center() + QPoint(100, 0));
    }

    ProgramaUi programa;
    TFrmImprime lista{programa.dm, QStringLiteral(" - Planilha - Versão 2024")};
    QStringList abertos;
    int marcadasDuranteDialogo = -2;
};

TEST_F(Anexoimprime, LinhasEColunas) {
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Relação de Quadros do Ensino"));
    const QStringList cabecalho{"Nº", "QUADRO", "DEMONSTRATIVO"};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(lista.ListView1->headerItem()->text(c), cabecalho[c]);
    EXPECT_EQ(lista.ListView1->columnWidth(0), 70);
    EXPECT_EQ(lista.ListView1->columnWidth(1), 100);
    EXPECT_EQ(lista.ListView1->columnWidth(2), 520);
    ASSERT_EQ(lista.ListView1->topLevelItemCount(), 9);
    const QStringList numeros{"01", "02", "03", "04", "05", "05.1", "06", "07", "08"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lista.ListView1->topLevelItem(i)->text(0), numeros[i]);
        EXPECT_EQ(lista.ListView1->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
    EXPECT_EQ(lista.ListView1->topLevelItem(5)->text(1), QStringLiteral("QUADRO 5.1"));
    EXPECT_EQ(lista.ListView1->topLevelItem(7)->text(2),
              QStringLiteral("CÁLCULO ESTIMADO DO REPASSE DECENDIAL"));
    EXPECT_EQ(lista.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(lista.lnkPlanilha->text().contains(
        "Clique aqui para abrir página de download da Planilha disponibilizada no site da AUDESP "
        "[Demonstrativo do Ensino - 2024]"));
}

TEST_F(Anexoimprime, CliqueAbreODialogoDoQuadroEscolhido) {
    clica(4);
    EXPECT_EQ(abertos, QStringList{"QUADRO 5"});
    EXPECT_EQ(marcadasDuranteDialogo, 4);  // the clicked row was ticked
    ASSERT_NE(lista.dialogo(), nullptr);
    EXPECT_EQ(lista.dialogo()->Tag, 4);
    EXPECT_FALSE(lista.dialogo()->isVisible());  // closed afterwards
    EXPECT_EQ(lista.primeiraMarcada(), -1);      // and every row unticked
}

TEST_F(Anexoimprime, DuasMarcadasVenceOMenorIndice) {
    lista.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    clica(6);
    EXPECT_EQ(abertos, QStringList{"QUADRO 3"});
    EXPECT_EQ(lista.primeiraMarcada(), -1);
}

TEST_F(Anexoimprime, CliqueNaParteVaziaNaoAbreNada) {
    QTest::mouseClick(lista.ListView1->viewport(), Qt::LeftButton, {},
                      QPoint(50, lista.ListView1->viewport()->height() - 5));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(lista.dialogo(), nullptr);
    // One dialog at a time: a new click replaces the previous one.
    clica(0);
    clica(8);
    EXPECT_EQ(abertos, (QStringList{"QUADRO 1", "QUADRO 8"}));
    EXPECT_EQ(lista.dialogo()->Tag, 8);
    EXPECT_EQ(FrmQuadroGeral, lista.dialogo());
}

TEST_F(Anexoimprime, EnterEEspacoAbremOQuadroAtual) {
    lista.ListView1->setFocus();
    lista.ListView1->setCurrentItem(lista.ListView1->topLevelItem(2));
    QTest::keyClick(lista.ListView1, Qt::Key_Return);
    lista.ListView1->setCurrentItem(lista.ListView1->topLevelItem(5));
    QTest::keyClick(lista.ListView1, Qt::Key_Space);
    EXPECT_EQ(abertos, (QStringList{"QUADRO 3", "QUADRO 5.1"}));
    EXPECT_EQ(lista.primeiraMarcada(), -1);  // Space opened it, it did not leave the row ticked
}

// The link opens the download page in the browser; without a browser it says where the page is.
TEST_F(Anexoimprime, LinkDaPlanilhaAbreOuDizOEndereco) {
    std::vector<QUrl> abertos;
    bool navegador = true;
    lista.abreEndereco = [&](const QUrl& endereco) {
        abertos.push_back(endereco);
        return navegador;
    };
    emit lista.lnkPlanilha->linkActivated(QStringLiteral("https://exemplo.gov.br/planilha"));
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0], QUrl(QStringLiteral("https://exemplo.gov.br/planilha")));
    EXPECT_TRUE(programa.usuario.mensagens.empty());

    navegador = false;
    emit lista.lnkPlanilha->linkActivated(QStringLiteral("https://exemplo.gov.br/planilha"));
    EXPECT_EQ(programa.usuario.mensagens, std::vector<std::string>{mensagemSemNavegador(
                                              QStringLiteral("https://exemplo.gov.br/planilha"))});
}

TEST(EnderecoPlanilha, AmbienteConfiguracaoOuPadrao) {
    InstalacaoUi instalacao;
    qunsetenv("EDUMETRA_URL_PLANILHA");
    EXPECT_EQ(enderecoPlanilha(instalacao.ambiente), QString::fromLatin1(kEnderecoPlanilhaPadrao));
    instalacao.reescreveIni("[EDUMETRA]\r\nURL_PLANILHA=https://exemplo.gov.br/planilha\r\n");
    EXPECT_EQ(enderecoPlanilha(instalacao.ambiente),
              QStringLiteral("https://exemplo.gov.br/planilha"));
    qputenv("EDUMETRA_URL_PLANILHA", "https://outro.gov.br/ensino");
    EXPECT_EQ(enderecoPlanilha(instalacao.ambiente), QStringLiteral("https://outro.gov.br/ensino"));
    qunsetenv("EDUMETRA_URL_PLANILHA");
}

}  // namespace
}  // namespace edumetra::ui

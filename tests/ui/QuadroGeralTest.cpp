// The period dialog: preparing each statement, the quarter dates, the date checks and the
// print run through the Quadro 1 report module.

#include "ui/UQuadroGeral.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "AoAbrirModal.h"
#include "InstalacaoUi.h"
#include "core/ConfereTrimestre.h"
#include "db/Schema.h"
#include "reports/uDm_QuadroEnsino1.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "support/RelayTcp.h"
#include "ui/EditData.h"
#include "ui/JanelaDetalhamento.h"
#include "ui/MemoriaPeriodo.h"

namespace edumetra::ui {
namespace {

using test::ProgramaUi;

const QString kSufixo = QStringLiteral(" - Planilha - Versão 2024");

// The program's modules, Quadro 1 printing to a recording instead of the preview.
struct FabricaGravada {
    explicit FabricaGravada(const core::Ambiente& a) : ambiente(a) {}
    FabricaModulo fabrica() {
        return [this](const statements::QuadroCatalogo& quadro, const std::string& DataBase) {
            auto modulo = criaModulo(quadro, DataBase, ambiente);
            if (modulo) {
                auto gravacao = std::make_unique<reports::SaidaGravacao>();
                saida = gravacao.get();
                modulo->DefineSaida(std::move(gravacao));
            }
            ++criados;
            return modulo;
        };
    }
    core::Ambiente ambiente;
    reports::SaidaGravacao* saida = nullptr;
    int criados = 0;
};

class QuadroGeral : public ::testing::Test {
protected:
    // The dialog for the statement, shown (which prepares it).
    std::unique_ptr<TFrmQuadroGeral> abre(int numero) {
        auto dialogo = std::make_unique<TFrmQuadroGeral>(programa.dm, kSufixo, gravada.fabrica());
        dialogo->Tag = numero;
        dialogo->show();
        return dialogo;
    }

    ProgramaUi programa;
    FabricaGravada gravada{programa.ambiente};
};

TEST_F(QuadroGeral, EstadoInicialEItensDoTrimestre) {
    const auto d = abre(0);
    EXPECT_EQ(d->size(), QSize(499, 314));
    const QStringList esperados{"1 - Janeiro - Fevereiro - Março", "2 - Abril - Maio - Junho",
                                "3 - Julho -  Agosto - Setembro",
                                "4 - Outubro - Novembro - Dezembro"};
    QStringList itens;
    for (int i = 0; i < d->cbMesRef->count(); ++i) itens << d->cbMesRef->itemText(i);
    EXPECT_EQ(itens, esperados);
    EXPECT_EQ(d->cbMesRef->currentIndex(), -1);
    EXPECT_TRUE(d->evDataIni->vazia());
    EXPECT_TRUE(d->evDataFim->vazia());
    EXPECT_EQ(d->grUnidIndex(), 0);
    EXPECT_EQ(d->rbUnidade->text(), QStringLiteral("R$1"));
    EXPECT_EQ(d->rbMilhar->text(), QStringLiteral("R$1000"));
    EXPECT_EQ(d->BtnImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_TRUE(d->BtnImprimir->isDefault());
    EXPECT_EQ(d->btncancel->text(), QStringLiteral("Sair"));
}

TEST_F(QuadroGeral, CaptionTituloEModuloDeCadaQuadro) {
    struct Caso {
        int numero;
        const char* caption;
        const char* titulo;
    } casos[] = {
        {0, "QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino"},
        {1, "QUADRO 2", "Relatório das Receitas Vinculadas de Educação"},
        {2, "QUADRO 3",
         "Despesas com Educação\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\n"
         "e FUNDEB do Exercício e de Exercícios Anteriores"},
        {3, "QUADRO 4", "Movimentação Financeira da Educação"},
        {4, "QUADRO 5", "Aplicações com Recursos do FUNDEB"},
        {5, "QUADRO 5.1", "Aplicações com Recursos do FUNDEF\nSaldo de Exercícios Anteriores"},
        {6, "QUADRO 6", "Aplicação dos Recursos Próprios em Ensino"},
        {7, "QUADRO 7", "Cálculo Estimado do Repasse Decendial no Trimestre"},
        {8, "QUADRO 8", "Quadro Resumo da Aplicação em Educação \nReceitas e Aplicações Mínimas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caption);
        const auto d = abre(caso.numero);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(caso.caption));
        EXPECT_EQ(d->lbTitulo->text(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(d->ClienteExercicio(), 2024);
        ASSERT_NE(d->DMQuadroReferencia(), nullptr);  // every entry has its report
        EXPECT_EQ(d->DMQuadroReferencia()->Quadro().quadro, caso.caption);  // the row's own entry
        EXPECT_EQ(d->DMQuadroReferencia()->Exercicio, 2024);
    }
    // The module gets the layout suffix of the main window.
    const auto d = abre(0);
    ASSERT_NE(d->DMQuadroReferencia(), nullptr);
    EXPECT_TRUE(QString::fromStdString(d->DMQuadroReferencia()->LegendaVersao()).endsWith(kSufixo));
    // Shown again while open (restored) it keeps its module; opened again it replaces it.
    const int antes = gravada.criados;
    d->hide();
    d->show();
    EXPECT_EQ(gravada.criados, antes);
    d->reject();
    d->show();
    EXPECT_EQ(gravada.criados, antes + 1);
}

TEST_F(QuadroGeral, TipoDoQuadro2VemDaConfiguracao) {
    programa.dm.TIPOQ2 = "X";
    programa.reescreveIni("");
    abre(1);
    EXPECT_EQ(programa.dm.TIPOQ2, "O");  // no key
    programa.reescreveIni("[EDUMETRA]\r\nQUADRO2=C\r\n");
    abre(1);
    EXPECT_EQ(programa.dm.TIPOQ2, "C");
}

TEST_F(QuadroGeral, TrimestrePreencheAsDatas) {
    struct Caso {
        int ano, indice;
        const char* ini;
        const char* fim;
    } casos[] = {
        {2024, 3, "01/10/2024", "31/12/2024"},
        {2024, 0, "01/01/2024", "31/03/2024"},  // leap year: still 31/03
        {2023, 1, "01/04/2023", "30/06/2023"},
        {2023, 2, "01/07/2023", "30/09/2023"},
    };
    const auto d = abre(0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ini);
        d->setClienteExercicio(caso.ano);
        d->cbMesRef->setCurrentIndex(caso.indice);
        EXPECT_EQ(d->evDataIni->texto(), QString::fromLatin1(caso.ini));
        EXPECT_EQ(d->evDataFim->texto(), QString::fromLatin1(caso.fim));
    }
    const auto pedido = d->pedidoImpressao();
    ASSERT_TRUE(pedido.has_value());
    EXPECT_EQ(pedido->MesRef, "3 - Julho -  Agosto - Setembro");
    EXPECT_EQ(pedido->dataIniDate, (db::Date{2023, 7, 1}));
}

TEST_F(QuadroGeral, DatasInvalidasAvisamQualEstaErradaENadaExecutam) {
    struct Caso {
        const char* ini;
        const char* fim;
        std::string mensagem;
        bool focoNaFinal;
    } casos[] = {
        {"", "31/03/2024", kMensagemIntervaloInvalido, false},
        {"01/01/2024", "", kMensagemIntervaloInvalido, false},
        {"01/01/20", "31/03/2024",
         "Data inicial inválida: 01/01/20. Informe uma data no formato dd/mm/aaaa.", false},
        {"01/01/2024", "31/02/2024",
         "Data final inválida: 31/02/2024. Informe uma data no formato dd/mm/aaaa.", true},
        {"01/04/2024", "31/03/2024",
         "A data inicial 01/04/2024 é posterior à data final 31/03/2024.", false},
        // Another fiscal year than the database's (2024).
        {"01/01/2025", "31/03/2025",
         "O período de 01/01/2025 até 31/03/2025 está fora do exercício 2024 da Base de Dados. "
         "Informe datas "
         "entre 01/01/2024 e 31/12/2024.",
         false},
        {"01/12/2023", "31/01/2024",
         "O período de 01/12/2023 até 31/01/2024 está fora do exercício 2024 da Base de Dados. "
         "Informe datas "
         "entre 01/01/2024 e 31/12/2024.",
         false},
    };
    const auto d = abre(0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.ini) + " - " + caso.fim);
        programa.usuario.mensagens.clear();
        d->evDataIni->setText(QString::fromLatin1(caso.ini));
        d->evDataFim->setText(QString::fromLatin1(caso.fim));
        d->BtnImprimir->setFocus();
        d->BtnImprimir->click();
        EXPECT_EQ(programa.usuario.mensagens, std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(d->focusWidget(), caso.focoNaFinal ? d->evDataFim : d->evDataIni);
    }
    EXPECT_EQ(programa.usuario.esperasAbertas, 0);  // imprime never started
    ASSERT_NE(gravada.saida, nullptr);
    EXPECT_EQ(gravada.saida->impressoes(), 0);
}

// The last period and unit come back in the next dialog, in this session and in the next run
// (the user's file), for any statement.
TEST_F(QuadroGeral, LembraOUltimoPeriodoEAUnidade) {
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 12, 31}});
    {
        const auto d = abre(0);
        d->cbMesRef->setCurrentIndex(1);
        d->evDataFim->setText("15/06/2024");
        d->rbMilhar->setChecked(true);
        d->BtnImprimir->click();
        // Printed; only the portal's notice that dates other than the quarter's are not published.
        for (const auto& m : programa.usuario.mensagens)
            EXPECT_NE(m.find("não será publicado"), std::string::npos) << m;
    }
    for (const bool novaExecucao : {false, true}) {
        SCOPED_TRACE(novaExecucao ? "outra execução" : "mesma sessão");
        if (novaExecucao) esqueceUltimoPeriodoDaSessao();
        const auto d = abre(6);
        EXPECT_EQ(d->cbMesRef->currentIndex(), -1);  // the dates are not the quarter's
        EXPECT_EQ(d->evDataIni->texto(), QStringLiteral("01/04/2024"));
        EXPECT_EQ(d->evDataFim->texto(), QStringLiteral("15/06/2024"));
        EXPECT_EQ(d->grUnidIndex(), 1);
    }
    // Dates of another year are not offered on this year's database; the quarter is.
    guardaPeriodo(programa.ambiente, {3, QDate(2023, 10, 1), QDate(2023, 12, 31), 0});
    const auto d = abre(0);
    EXPECT_EQ(d->cbMesRef->currentIndex(), 3);
    EXPECT_EQ(d->evDataIni->texto(), QStringLiteral("01/10/2024"));
    EXPECT_EQ(d->evDataFim->texto(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(d->grUnidIndex(), 0);
}

// Dates edited away from the chosen quarter leave no quarter chosen, and the print says first,
// before the preview, that it will not be published; nothing is said after it.
TEST_F(QuadroGeral, DatasForaDoTrimestreDesfazemOTrimestreEAvisamAntes) {
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 12, 31}});
    const auto d = abre(0);
    d->cbMesRef->setCurrentIndex(1);
    EXPECT_EQ(d->cbMesRef->currentIndex(), 1);  // filling the dates keeps it
    d->evDataIni->setText("01/01/2024");
    EXPECT_EQ(d->cbMesRef->currentIndex(), -1);
    EXPECT_EQ(d->cbMesRef->placeholderText(), QString::fromUtf8(kSemTrimestre));
    EXPECT_FALSE(d->ckComparar->isEnabled());
    d->BtnImprimir->click();
    ASSERT_NE(gravada.saida, nullptr);
    EXPECT_EQ(gravada.saida->impressoes(), 1);
    EXPECT_EQ(programa.usuario.mensagens,
              std::vector<std::string>{core::kMensagemTrimestreDivergente});
    EXPECT_EQ(d->pedidoImpressao()->MesRef, "");

    // Choosing the quarter again puts its dates back, and the notice goes.
    programa.usuario.mensagens.clear();
    d->cbMesRef->setCurrentIndex(1);
    EXPECT_EQ(d->evDataIni->texto(), QStringLiteral("01/04/2024"));
    d->BtnImprimir->click();
    EXPECT_TRUE(programa.usuario.mensagens.empty()) << programa.usuario.mensagens.front();
}

// Minimised and restored (hidden and shown again), the dialog keeps the quarter and unit the
// user chose instead of putting back the last printed ones.
TEST_F(QuadroGeral, MinimizarERestaurarMantemAEscolha) {
    guardaPeriodo(programa.ambiente, {3, QDate(2024, 10, 1), QDate(2024, 12, 31), 1});
    const auto d = abre(0);
    ASSERT_EQ(d->cbMesRef->currentIndex(), 3);
    d->cbMesRef->setCurrentIndex(0);
    d->rbUnidade->setChecked(true);
    const int criados = gravada.criados;
    d->showMinimized();
    d->hide();
    d->showNormal();
    EXPECT_EQ(d->cbMesRef->currentIndex(), 0);
    EXPECT_EQ(d->evDataIni->texto(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(d->grUnidIndex(), 0);
    EXPECT_EQ(gravada.criados, criados);  // the module is the same
}

// A register that leaves the fiscal year out dates the quarter by the configuration's year, the
// one of the database open (NUVA.INI names 2024), as the command line and the batch do.
TEST_F(QuadroGeral, SemExercicioNoCadastroValeOAnoDaConfiguracao) {
    for (const char* mexer : {"NULL", "'  '"}) {
        programa.executa(std::string("UPDATE CADCLI SET MEXER = ") + mexer);
        const auto d = abre(0);
        EXPECT_EQ(d->ClienteExercicio(), 2024) << mexer;
        d->cbMesRef->setCurrentIndex(3);
        EXPECT_EQ(d->evDataIni->texto(), QStringLiteral("01/10/2024")) << mexer;
        EXPECT_EQ(d->evDataFim->texto(), QStringLiteral("31/12/2024")) << mexer;
        EXPECT_TRUE(programa.usuario.mensagens.empty()) << mexer;
    }
}

// A fiscal year that is not a year: opening says which value, choosing a quarter says why its
// dates stay empty, and so does printing them.
TEST_F(QuadroGeral, ExercicioInvalidoNoCadastroDizPorqueAsDatasFicamVazias) {
    programa.executa("UPDATE CADCLI SET MEXER = 'XX'");
    const auto d = abre(0);
    EXPECT_EQ(d->ClienteExercicio(), 0);
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_NE(programa.usuario.mensagens[0].find("Exercício inválido em CADCLI.MEXER: \"XX\""),
              std::string::npos)
        << programa.usuario.mensagens[0];
    programa.usuario.mensagens.clear();
    d->cbMesRef->setCurrentIndex(0);
    EXPECT_TRUE(d->evDataIni->vazia());
    EXPECT_EQ(programa.usuario.mensagens, std::vector<std::string>{kMensagemSemExercicio});
    programa.usuario.mensagens.clear();
    d->BtnImprimir->click();
    EXPECT_EQ(programa.usuario.mensagens, std::vector<std::string>{kMensagemSemExercicio});
}

TEST_F(QuadroGeral, ImprimeQuadro1ComAsDatasEAUnidade) {
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 12, 31}});
    const auto d = abre(0);
    d->evDataIni->setText("01/02/2024");
    d->evDataFim->setText("15/11/2024");
    d->rbMilhar->setChecked(true);
    d->BtnImprimir->click();
    ASSERT_TRUE(programa.usuario.mensagens.empty()) << programa.usuario.mensagens.front();
    EXPECT_EQ(d->DMQuadroReferencia()->grUnidIndex, 1);
    const statements::ResultadoQuadro& r = d->DMQuadroReferencia()->Resultado();
    EXPECT_EQ(r.de, (db::Date{2024, 2, 1}));
    EXPECT_EQ(r.ate, (db::Date{2024, 11, 15}));
    EXPECT_EQ(r.unidade, 1000);
    ASSERT_NE(gravada.saida, nullptr);
    EXPECT_EQ(gravada.saida->impressoes(), 1);
    EXPECT_NE(gravada.saida->canvas().findText(0, "Período: 01/02/2024  até  15/11/2024"), nullptr);
    EXPECT_EQ(d->pedidoImpressao()->MesRef, "");  // no quarter chosen

    // Printing again with a quarter and R$1 recomputes.
    d->cbMesRef->setCurrentIndex(3);
    d->rbUnidade->setChecked(true);
    d->BtnImprimir->click();
    EXPECT_EQ(gravada.saida->impressoes(), 2);
    EXPECT_EQ(d->DMQuadroReferencia()->Resultado().ate, (db::Date{2024, 12, 31}));
    EXPECT_EQ(d->DMQuadroReferencia()->Resultado().unidade, 1);
}

// The items the report printed with this text whose value the preview traces (or not).
std::vector<const report::DrawItem*> valoresImpressos(const reports::SaidaGravacao& saida,
                                                      const QString& texto, bool detalhavel) {
    std::vector<const report::DrawItem*> itens;
    for (const report::Page& pagina : saida.documento().pages)
        for (const report::DrawItem& item : pagina.items)
            if (item.text() == texto && !item.origin.empty() &&
                saida.acaoValor().detalhavel(item.origin) == detalhavel)
                itens.push_back(&item);
    return itens;
}

// What a drill-down window showed (it is closed at once).
struct JanelaVista {
    bool aberta = false;
    QString titulo, total, primeiraColuna;
    int linhas = 0;
    std::shared_ptr<JanelaVista>
        primeiraLinha;  // the window its first line opened, when it lists lines
};

// Reads the drill-down window `abre` opens; in a window of lines, double-clicks the first.
JanelaVista vistaDoDetalhamento(const std::function<void()>& abre) {
    JanelaVista vista;
    const test::AoAbrirModal naJanela([&] {
        auto* detalhe = dynamic_cast<JanelaDetalhamento*>(QApplication::activeModalWidget());
        if (!detalhe) return;
        QTableWidget* t = detalhe->tabela();
        vista = {true,
                 detalhe->windowTitle(),
                 detalhe->rotuloTotal()->text(),
                 t->horizontalHeaderItem(0)->text(),
                 t->rowCount(),
                 nullptr};
        if (vista.primeiraColuna == QStringLiteral("Quadro") && t->rowCount() > 0)
            vista.primeiraLinha = std::make_shared<JanelaVista>(
                vistaDoDetalhamento([t] { emit t->cellDoubleClicked(0, 4); }));
        detalhe->accept();
    });
    abre();
    return vista;
}

JanelaVista detalhaNaVisualizacao(const reports::SaidaGravacao& saida,
                                  const report::ValueOrigin& origem) {
    return vistaDoDetalhamento([&] { saida.acaoValor().detalha(origem); });
}

TEST_F(QuadroGeral, DuploCliqueNumValorDaVisualizacaoAbreOsSeusLancamentos) {
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 2, 10}});
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "20.00", .datae = {2024, 6, 30}});
    const auto d = abre(0);
    d->evDataIni->setText("01/01/2024");
    d->evDataFim->setText("30/06/2024");
    d->BtnImprimir->click();
    ASSERT_TRUE(programa.usuario.mensagens.empty()) << programa.usuario.mensagens.front();
    ASSERT_TRUE(gravada.saida->acaoValor());

    // The tax's line shows its two entries; the total of taxes, the lines it adds.
    const auto valores = valoresImpressos(*gravada.saida, QStringLiteral("30,00"), true);
    ASSERT_GE(valores.size(), 2u);
    const int esperas = programa.usuario.esperasAbertas;
    bool viuLancamentos = false, viuLinhas = false;
    for (const report::DrawItem* valor : valores) {
        const JanelaVista vista = detalhaNaVisualizacao(*gravada.saida, valor->origin);
        ASSERT_TRUE(vista.aberta);
        EXPECT_TRUE(vista.total.contains(QStringLiteral("Total: 30,00")))
            << vista.total.toStdString();
        EXPECT_TRUE(vista.titulo.startsWith(QStringLiteral("Detalhamento - QUADRO 1 - ")))
            << vista.titulo.toStdString();
        EXPECT_FALSE(vista.titulo.contains(QStringLiteral("cds"))) << vista.titulo.toStdString();
        if (vista.primeiraColuna == QStringLiteral("Data")) {
            viuLancamentos = true;
            EXPECT_EQ(vista.linhas, 2);
        } else {
            // The first line it adds (the taxes) opens in turn.
            viuLinhas = true;
            ASSERT_TRUE(vista.primeiraLinha && vista.primeiraLinha->aberta);
            EXPECT_TRUE(vista.primeiraLinha->total.contains(QStringLiteral("Total: 30,00")));
            EXPECT_TRUE(vista.primeiraLinha->titulo.startsWith(
                QStringLiteral("Detalhamento - QUADRO 1 - ")))
                << vista.primeiraLinha->titulo.toStdString();
        }
    }
    EXPECT_TRUE(viuLancamentos);
    EXPECT_TRUE(viuLinhas);
    EXPECT_GE(programa.usuario.esperasAbertas,
              esperas + static_cast<int>(valores.size()) + 1);  // each traced in the wait window
    EXPECT_TRUE(programa.usuario.mensagens.empty()) << programa.usuario.mensagens.front();
    // Captions are not traced.
    int legendas = 0;
    for (const report::DrawItem& item : gravada.saida->documento().pages.at(0).items) {
        if (item.origin.field != "TITULO") continue;
        ++legendas;
        EXPECT_FALSE(gravada.saida->acaoValor().detalhavel(item.origin))
            << item.text().toStdString();
    }
    EXPECT_GT(legendas, 3);
}

TEST_F(QuadroGeral, ErroDoImprimeViraMensagemEODialogoContinua) {
    const auto d = abre(0);  // the ledger is empty: the ledger check fails
    d->cbMesRef->setCurrentIndex(0);
    d->BtnImprimir->click();
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_EQ(programa.usuario.mensagens[0],
              "O diário só foi lançado até a data de . Modifique a data final até ");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(gravada.saida->impressoes(), 0);

    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 20}});
    d->BtnImprimir->click();
    EXPECT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_EQ(gravada.saida->impressoes(), 1);
}

// "Comparar com o trimestre anterior" needs a quarter; the first quarter without the previous
// fiscal year's database has nothing to compare, and nothing is printed.
TEST_F(QuadroGeral, CompararPrimeiroTrimestreSemExercicioAnteriorAvisa) {
    programa.lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 20}});
    const auto d = abre(0);
    EXPECT_FALSE(d->ckComparar->isEnabled());
    d->cbMesRef->setCurrentIndex(0);
    ASSERT_TRUE(d->ckComparar->isEnabled());
    d->ckComparar->setChecked(true);
    d->BtnImprimir->click();
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_EQ(programa.usuario.mensagens[0],
              "Não há o que comparar: a base de dados do exercício 2023 não foi encontrada.");
    EXPECT_EQ(gravada.saida->impressoes(), 0);
}

// A row the list does not have opens no module and prints nothing: "Imprimir" says the module
// is missing instead of printing another statement.
TEST_F(QuadroGeral, LinhaForaDaListaNaoAbreModulo) {
    for (const int linha : {-1, 9}) {
        SCOPED_TRACE(linha);
        programa.usuario.mensagens.clear();
        const auto d = abre(linha);
        EXPECT_EQ(d->DMQuadroReferencia(), nullptr);
        EXPECT_EQ(gravada.criados, 0);
        d->cbMesRef->setCurrentIndex(0);
        d->BtnImprimir->click();
        ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
        EXPECT_EQ(programa.usuario.mensagens[0], kMensagemModuloNaoInstanciado);
    }
}

// A factory without a module for the number (every entry of the program has one).
TEST_F(QuadroGeral, QuadroSemModuloAvisaEContinuaUsavel) {
    FabricaModulo semModulos = [](const statements::QuadroCatalogo&, const std::string&) {
        return std::unique_ptr<reports::ModuloRelatorio>();
    };
    const auto d = std::make_unique<TFrmQuadroGeral>(programa.dm, kSufixo, semModulos);
    d->Tag = 4;
    d->show();
    EXPECT_EQ(d->DMQuadroReferencia(), nullptr);
    d->cbMesRef->setCurrentIndex(0);
    d->BtnImprimir->click();
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_EQ(programa.usuario.mensagens[0], mensagemSemRelatorio("QUADRO 5"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->BtnImprimir->isEnabled());
}

// The module's own connection lost (through a relay of our own, cut and restored, never by
// touching the shared server): the next "Imprimir" reopens it and prints; when it cannot be
// reopened the dialog says so once and closes, instead of failing at every click.
TEST_F(QuadroGeral, ConexaoPerdidaDoModuloEReabertaOuFechaODialogo) {
    const char* servidor = std::getenv("EDUMETRA_TEST_SERVER");
    const char* usuario = std::getenv("EDUMETRA_TEST_SERVER_USER");
    const char* senha = std::getenv("EDUMETRA_TEST_SERVER_PASSWORD");
    if (!servidor || !*servidor || !usuario || !senha)
        GTEST_SKIP() << "EDUMETRA_TEST_SERVER not set";
    fixtures::TempFolder pasta;
    std::filesystem::permissions(pasta.path(),
                                 std::filesystem::perms::all);  // the server writes here
    const std::string arquivo = (pasta.path() / "remoto.fdb").string();
    {
        db::Connection remoto =
            schema::createDatabase({std::string(servidor) + ":" + arquivo, usuario, senha});
        auto tr = remoto.begin();
        fixtures::insertCadcli(tr, {.clnt1 = "PREFEITURA MUNICIPAL DE ESTRELA"});
        fixtures::insertEmpresa(tr, {.outras = {{"TRAVADIARIO", db::Date{2024, 6, 30}}}});
        fixtures::insertLancamento(
            tr,
            {.balco = "621210101", .codre = "11125001", .credi = "10.00", .datae = {2024, 3, 20}});
        tr.commit();
    }
    const auto [host, porta] = fixtures::hostPorta(servidor);
    fixtures::RelayTcp relay(host, porta);
    gravada.ambiente.iscUser = usuario;
    gravada.ambiente.iscPassword = senha;
    const std::string viaRelay = "127.0.0.1/" + std::to_string(relay.porta()) + ":" + arquivo;
    FabricaModulo fabrica = [&, modulos = gravada.fabrica()](
                                const statements::QuadroCatalogo& quadro, const std::string&) {
        return modulos(quadro, viaRelay);
    };
    auto d = std::make_unique<TFrmQuadroGeral>(programa.dm, kSufixo, fabrica);
    d->Tag = 0;
    d->show();
    d->cbMesRef->setCurrentIndex(0);
    d->BtnImprimir->click();
    ASSERT_EQ(gravada.saida->impressoes(), 1);

    relay.corta();
    relay.restaura();
    d->BtnImprimir->click();
    EXPECT_TRUE(programa.usuario.mensagens.empty()) << programa.usuario.mensagens.front();
    EXPECT_EQ(gravada.saida->impressoes(), 2);

    relay.corta();
    d->BtnImprimir->click();
    ASSERT_EQ(programa.usuario.mensagens.size(), 1u);
    EXPECT_EQ(programa.usuario.mensagens[0], kMensagemConexaoRelatorioPerdida);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gravada.saida->impressoes(), 2);
    d.reset();
}

}  // namespace
}  // namespace edumetra::ui

// The summary report ("QUADRO 8", TdmQuadroEnsino9): part A in two columns side by side, part
// B below with its percentages, the summary band with the signatures; drawn from rows filled
// by hand, and as a PDF read back with pdftotext.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "reports/Modulos.h"
#include "reports/uDm_QuadroEnsino9.h"
#include "statements/UClasseEnsinoQuadro9.h"
#include "support/InstalacaoRelatorio.h"
#include "support/Process.h"

namespace edumetra::reports {
namespace {

using report::RecordedItem;
using report::RecordingCanvas;
using rowset::Cell;
using rowset::FieldType;

// Left margin in millimetres, the base of the horizontal expectations. The signature band test
// also takes it off the page height to find where the footer begins.
constexpr double kMargem = 6.35;
const char* const kTitulo = "Quadro Resumo da Aplicação Em Educação";

// One line of part A. The sequence number decides the column: up to 21 goes left, above 21 goes
// right. The amount is ready-made text, so it is expected on the page exactly as written here.
struct LinhaA {
    int seq;
    const char* grupo;
    const char* titulo;
    const char* valor;  // nullptr: empty
};

// Part A as the statement lays it out, with made-up amounts.
const LinhaA kLinhasA[] = {
    {1, "RECEITAS DE IMPOSTOS", "Impostos Próprios", "600.000,00"},
    {2, "RECEITAS DE IMPOSTOS", "Transferências Constitucionais", "400.000,00"},
    {3, "RECEITAS DE IMPOSTOS", "Total da Receita de Impostos", "1.000.000,00"},
    {4, "CONSTITUIÇÃO FEDERAL", "Aplicação mímima de 25% das Receitas de", "250.000,00"},
    {5, "CONSTITUIÇÃO FEDERAL", "Impostos, conforme atigo 212", nullptr},
    {10, "FUNDEB", "Impostos e Transf. de Impostos - Principal (I)", "100.000,00"},
    {11, "FUNDEB", "Impostos e Transf. de Impostos - Rend. Aplic. Financ. (II)", "1.000,00"},
    {12, "FUNDEB", "Complementação União - VAAF - Principal (III)", "2.000,00"},
    {13, "FUNDEB", "Compl. União - VAAF - Rend. Aplic. Financ. (IV)", "3.000,00"},
    {14, "FUNDEB", "Complementação União - VAAT - Principal (V)", "4.000,00"},
    {15, "FUNDEB", "Compl. União - VAAT - Rend. Aplic. Financ. (VI)", "5.000,00"},
    {16, "FUNDEB", "Complementação União - VAAR - Principal (VII)", "6.000,00"},
    {17, "FUNDEB", "Compl. União - VAAR - Rend. Aplic. Financ. (VIII)", "7.000,00"},
    {18, "FUNDEB", "Total do FUNDEB", "128.000,00"},
    {20, "LEI Nº 14.113, DE 25/12/2020", "Magistério - art.26 - mínimo 70% (I+II+III+IV+V+VI)",
     "80.500,00"},
    {21, "LEI Nº 14.113, DE 25/12/2020",
     "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI)", "103.500,00"},
    {30, "FUNDEF", "Saldo de Exer.Anteriores", "900,00"},
    {31, "FUNDEF", "Aplicações Financeiras", "100,00"},
    {32, "FUNDEF", "Total do FUNDEF", "1.000,00"},
    {40, "LEI Nº 9424, de 24/12/96", "Magistério - mínimo de 60%", "600,00"},
    {41, "LEI Nº 9424, de 24/12/96", "Total - 100% dos recursos", "1.000,00"},
    {50, "RECURSOS VINCULADOS", "Recebidos no Exercício", "70.000,00"},
    {51, "RECURSOS VINCULADOS", "Saldo de Exer.Anteriores", "30.000,00"},
    {52, "RECURSOS VINCULADOS", "Total de Rec.Vinculados", "100.000,00"},
    {53, "RECURSOS VINCULADOS", "APLICAÇÃO TOTAL DE 100% Eventual saldo não aplicado", nullptr},
    {54, "RECURSOS VINCULADOS", "deverá ser aplicado no exercício seguinte", nullptr},
};

// One line of part B, with amounts and percentages alternating. A negative number can mark an
// empty cell because the real values here are not negative; a zero would be stored as a value.
struct LinhaB {
    int ordem;
    const char* grupo;
    const char* titulo;
    double valores
        [6];  // EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER; -1: empty
};

// The percentages are written by hand but agree with the amounts. FUNDEB is measured against
// 120.000: 90.000 gives 75 %, and the total of 90.000 + 6.000 + 17.000 = 113.000 gives 94,17 %.
// Order 3 appears twice, and its "OUTRAS" line has no percentages.
const LinhaB kLinhasB[] = {
    {1,
     "Recursos Próprios - Ed. Básica",
     "Recursos Próprios - Ed. Básica",
     {270000, 27, 260000, 26, 250000, 25}},
    {2,
     "FUNDEB",
     "PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)",
     {90000, 75, 88000, 73.33, 87000, 72.5}},
    {3, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", {6000, 5, 6000, 5, 6000, 5}},
    {3, "FUNDEB", "OUTRAS", {17000, -1, 16500, -1, 16400, -1}},
    {4, "FUNDEB", "TOTAL (mín. 90%)**", {113000, 94.17, 110500, 92.08, 109400, 91.17}},
    {5, "FUNDEF EXERC.ANTERIORES", "Magistério", {600, 60, 600, 60, 500, 50}},
    {6, "FUNDEF EXERC.ANTERIORES", "Total", {1000, 100, 1000, 100, 900, 90}},
};

// The module over rows filled by hand instead of computed; the rows go through the module's
// own split of part A between its columns. Part A is appended in reverse, as the column
// order comes from the index on SEQ.
class ModuloManual : public TdmQuadroEnsino9 {
public:
    using TdmQuadroEnsino9::TdmQuadroEnsino9;

protected:
    // The result handed in is ignored, so the rows come from the two tables above alone. Both
    // parts are rebuilt on each call, which lets the same module be bound again.
    void VinculaResultado(const statements::ResultadoQuadro&) override {
        preenche(cdsQ9A1, {{"QUADRO", FieldType::Integer},
                           {"SEQ", FieldType::Integer},
                           {"GRUPO", FieldType::Text},
                           {"TITULO", FieldType::Text},
                           {"VALOR", FieldType::Text}});
        for (auto l = std::rbegin(kLinhasA); l != std::rend(kLinhasA); ++l) {
            cdsQ9A1.append();
            cdsQ9A1.setValue("QUADRO", Cell(std::int32_t{0}));
            cdsQ9A1.setValue("SEQ", Cell(std::int32_t{l->seq}));
            cdsQ9A1.setValue("GRUPO", std::string(l->grupo));
            cdsQ9A1.setValue("TITULO", std::string(l->titulo));
            // Without an amount the cell is left unset instead of receiving an empty text; the
            // test then expects nothing to the right of that caption.
            if (l->valor) cdsQ9A1.setValue("VALOR", std::string(l->valor));
            cdsQ9A1.post();
        }
        // The order has to match the array in LinhaB, because one index picks both the column name
        // here and the value there.
        const char* colunas[] = {"EMPENHADO",     "EMPENHADO_PER", "LIQUIDADO",
                                 "LIQUIDADO_PER", "PAGO",          "PAGO_PER"};
        std::vector<std::pair<std::string, FieldType>> campos = {{"QUADRO", FieldType::Integer},
                                                                 {"ORDEM", FieldType::Integer},
                                                                 {"GRUPO", FieldType::Text},
                                                                 {"TITULO", FieldType::Text}};
        // Part B holds numbers where part A holds text, so turning 90000 into "90.000,00" and 75
        // into "75,00 %" is left to the report and is covered by the tests.
        for (const char* c : colunas) campos.emplace_back(c, FieldType::Double);
        preenche(cdsQ9B, campos);
        for (const LinhaB& l : kLinhasB) {
            cdsQ9B.append();
            cdsQ9B.setValue("QUADRO", Cell(std::int32_t{2}));
            cdsQ9B.setValue("ORDEM", Cell(std::int32_t{l.ordem}));
            cdsQ9B.setValue("GRUPO", std::string(l.grupo));
            cdsQ9B.setValue("TITULO", std::string(l.titulo));
            // For "OUTRAS" this fills indexes 0, 2 and 4, the amounts, and leaves the percentages
            // at 1, 3 and 5 unset.
            for (int i = 0; i < 6; ++i)
                if (l.valores[i] >= 0) cdsQ9B.setValue(colunas[i], Cell(l.valores[i]));
            cdsQ9B.post();
        }
        // Part A's lines split between the two columns, as the computation returns them.
        cdsQ9A2.copyFrom(cdsQ9A1);
        // Both row sets hold all 26 lines at this point. The two conditions are complementary, so
        // each line shows in exactly one column: 16 on the left and 10 on the right, the counts
        // checked at the end of the first test.
        for (auto [cds, filtro] :
             {std::pair{&cdsQ9A1, " (SEQ  <= 21) "}, std::pair{&cdsQ9A2, " (SEQ  > 21) "}}) {
            cds->setFilter(filtro);
            cds->setIndexFieldNames("SEQ");
            cds->setFiltered(true);
        }
    }

private:
    // Leaves the row set open, empty and with its fields defined. It closes the set first, so it
    // can be called on one that already holds rows from an earlier print.
    static void preenche(rowset::RowSet& cds,
                         const std::vector<std::pair<std::string, FieldType>>& campos) {
        cds.close();
        // Fields are added only when there are none yet, so a repeated call does not define them
        // twice. Definitions already present win over the list passed in.
        if (!cds.hasFieldDefs())
            for (const auto& [nome, tipo] : campos)
                cds.addField(nome, tipo, tipo == FieldType::Text ? 255 : 0);
        cds.createDataSet();
    }
};

// The module type is a parameter so that one harness serves both the hand-filled module and the
// one that computes from the database.
template <class Modulo>
using ImpressaoQuadro9 = test::Impressao<Modulo>;

// Finds each text item on the page that equals the given text exactly, in recorded order; the
// result is empty when there is none. It serves texts drawn several times, such as "Valor" or "%".
// The pointers refer to the canvas's own items, so they must not be used once those are gone.
std::vector<const RecordedItem*> itens(const RecordingCanvas& canvas, int pagina,
                                       const QString& texto) {
    std::vector<const RecordedItem*> encontrados;
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Text && item.text == texto) encontrados.push_back(&item);
    return encontrados;
}

// The texts drawn on `pagina` on the same line as `referencia` (tops within 0.5 mm).
std::vector<const RecordedItem*> naMesmaLinha(const RecordingCanvas& canvas, int pagina,
                                              const RecordedItem& referencia) {
    std::vector<const RecordedItem*> linha;
    // The reference is left out by address, not by text, so it has to be an item of this same
    // canvas. Lines of part A are 3.4 mm apart, so the 0.5 mm tolerance does not reach a
    // neighbouring line.
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Text && &item != &referencia &&
            std::abs(item.box.top() - referencia.box.top()) < 0.5)
            linha.push_back(&item);
    return linha;
}

// What the part A column of `legenda` prints on its line to its right.
std::vector<const RecordedItem*> restoDaLinhaA(const RecordingCanvas& canvas, int pagina,
                                               const RecordedItem& legenda) {
    std::vector<const RecordedItem*> linha;
    // The two columns can share a line height, so the same line may hold texts of both. For the
    // left column the window ends at 18.8 + 125 = 143.8 mm from the margin: past its amounts,
    // which end at 140.6, and short of the right column, which starts at 152.1.
    for (const RecordedItem* i : naMesmaLinha(canvas, pagina, legenda))
        if (i->box.left() > legenda.box.left() && i->box.right() < legenda.box.left() + 125.0)
            linha.push_back(i);
    return linha;
}

class RelatorioQuadro9 : public ::testing::Test {
protected:
    // Signatures are not set here, because each test that prints chooses its own and the number of
    // pages depends on them.
    RelatorioQuadro9() { instalacao.quadroPequeno(); }

    test::Instalacao instalacao;
    fixtures::InteracaoGravada usuario{false};
};

TEST_F(RelatorioQuadro9, ParteAEmDuasColunasEParteBAbaixo) {
    instalacao.assinaturas({{"1", false, true, false}});
    ImpressaoQuadro9<ModuloManual> impressao(instalacao);
    impressao.modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
    ASSERT_TRUE(impressao.imprime());
    const RecordingCanvas& c = impressao.canvas();

    ASSERT_EQ(c.pageCount(), 2);  // the signatures do not fit under part B
    EXPECT_TRUE(c.page().landscape());
    for (const char* texto :
         {"PREFEITURA MUNICIPAL DE TESTE", "Anexo IX", "R$ 1", "Página 1 de 2",
          "Período: 01/01/2024  até  31/03/2024",
          "Quadro Resumo da Aplicação Em Educação Receitas e Aplicações Mínimas  -  (Layout de "
          "acordo com Quadro 9 - AUDESP)  - Planilha - Versão 2024"})
        EXPECT_NE(c.findText(0, QString::fromUtf8(texto)), nullptr) << texto;
    const RecordedItem* titulo = c.findText(0, QString::fromUtf8(kTitulo));
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->bold);
    // Only the centre is compared, which leaves the width of the box free. It lies at (18.8 +
    // 274.4) / 2 = 146.6 mm from the margin; the part A caption below has the same centre, 18.8 +
    // 127.8.
    EXPECT_NEAR((titulo->box.left() + titulo->box.right()) / 2, kMargem + (18.8 + 274.4) / 2, 1e-6);
    EXPECT_NEAR(c.findText(0, "Anexo IX")->box.right(), kMargem + 274.3, 1e-6);

    const RecordedItem* legendaA =
        c.findText(0, QString::fromUtf8("Receitas e Aplicações Mínimas"));
    ASSERT_NE(legendaA, nullptr);
    EXPECT_EQ(legendaA->pointSize, 11);
    EXPECT_NEAR((legendaA->box.left() + legendaA->box.right()) / 2, kMargem + 18.8 + 255.6 / 2,
                1e-6);

    // Each column's groups, in SEQ order, each with its own "Valor" caption level with it.
    struct Coluna {
        double esquerda;
        double tamanho;
        std::vector<const char*> grupos;
    } colunas[] = {{18.8,
                    9,
                    {"RECEITAS DE IMPOSTOS", "CONSTITUIÇÃO FEDERAL", "FUNDEB",
                     "LEI Nº 14.113, DE 25/12/2020"}},
                   {152.1, 8, {"FUNDEF", "LEI Nº 9424, de 24/12/96", "RECURSOS VINCULADOS"}}};
    std::vector<double> primeiros;
    for (const Coluna& col : colunas) {
        // Starting from the part A caption makes the first group of each column lie below it. The
        // strict comparison then proves the order of the groups.
        double topoAnterior = legendaA->box.top();
        for (const char* grupo : col.grupos) {
            const RecordedItem* g = c.findText(0, QString::fromUtf8(grupo));
            ASSERT_NE(g, nullptr) << grupo;
            EXPECT_TRUE(g->bold) << grupo;
            EXPECT_EQ(g->pointSize, col.tamanho) << grupo;
            EXPECT_NEAR(g->box.left(), kMargem + col.esquerda, 1e-6) << grupo;
            EXPECT_GT(g->box.top(), topoAnterior) << grupo;
            topoAnterior = g->box.top();
            const auto linha = naMesmaLinha(c, 0, *g);
            // The first headings of both columns are level, so this line can also hold the other
            // column's heading and "Valor". The right edge tells them apart: 18.8 + 121.7 = 140.5
            // mm for the left column and 273.8 mm for the right.
            EXPECT_TRUE(std::any_of(linha.begin(), linha.end(), [&](const RecordedItem* i) {
                return i->text == "Valor" &&
                       std::abs(i->box.right() - (kMargem + col.esquerda + 121.7)) < 1e-6;
            })) << grupo;
        }
        primeiros.push_back(c.findText(0, QString::fromUtf8(col.grupos.front()))->box.top());
    }
    // Four groups on the left and three on the right, with one caption each.
    EXPECT_EQ(itens(c, 0, "Valor").size(), 7u);
    EXPECT_NEAR(primeiros[0], primeiros[1], 1e-6) << "as colunas começam na mesma altura";

    // Every line in its column, its amount (or nothing) at the column's right; the caption
    // continuations sit one line under the caption they continue.
    const RecordedItem* anterior = nullptr;
    // Walks the table in sequence order, keeping in `anterior` the caption found just before in
    // the same column. Both the search for a repeated caption and the spacing check depend on it.
    for (const LinhaA& l : kLinhasA) {
        const double esquerda = l.seq <= 21 ? 18.8 : 152.1;
        // Sequence 30 opens the right column, which starts again at the top. Keeping the last
        // caption of the left column would rule out everything drawn above that height.
        if (l.seq == 30) anterior = nullptr;
        // The first caption in this column below the line before (two lines read "Saldo de
        // Exer.Anteriores").
        const RecordedItem* legenda = nullptr;
        for (const RecordedItem* i : itens(c, 0, QString::fromUtf8(l.titulo)))
            if (std::abs(i->box.left() - (kMargem + esquerda)) < 1e-6 &&
                (!anterior || i->box.top() > anterior->box.top()) &&
                (!legenda || i->box.top() < legenda->box.top()))
                legenda = i;
        ASSERT_NE(legenda, nullptr) << l.titulo;
        const auto linha = restoDaLinhaA(c, 0, *legenda);
        if (l.valor) {
            // Exactly one text may follow the caption, so a stray item in the column fails as well
            // as a missing amount.
            ASSERT_EQ(linha.size(), 1u) << l.titulo;
            EXPECT_EQ(linha[0]->text, QString::fromUtf8(l.valor)) << l.titulo;
            EXPECT_EQ(linha[0]->align, report::Align::Right);
            // The amount ends 90.8 + 31.0 = 121.8 mm from the column's left edge, a tenth of a
            // millimetre past the "Valor" caption checked above.
            EXPECT_NEAR(linha[0]->box.right(), kMargem + esquerda + 90.8 + 31.0, 1e-6) << l.titulo;
        } else {
            EXPECT_TRUE(linha.empty()) << l.titulo;
            // The lines without an amount are 5, 53 and 54. None opens its column, so there is
            // always a caption above to measure the 3.4 mm step from.
            ASSERT_NE(anterior, nullptr);
            EXPECT_NEAR(legenda->box.top() - anterior->box.top(), 3.4, 1e-6) << l.titulo;
        }
        anterior = legenda;
    }

    // Part B under both columns: its captions, the lines with their amounts and percentages.
    const RecordedItem* fim = c.findText(0, "deverá ser aplicado no exercício seguinte");
    // This text is both the group and the title of its row, so it may be drawn more than once; the
    // first one recorded is used.
    const RecordedItem* proprios = itens(c, 0, "Recursos Próprios - Ed. Básica").front();
    EXPECT_GT(proprios->box.top(), fim->box.top());
    EXPECT_EQ(proprios->pointSize, 9);
    for (const char* legenda : {"Empenhado", "Liquidado", "Pago"})
        EXPECT_NE(c.findText(0, legenda), nullptr) << legenda;
    EXPECT_EQ(itens(c, 0, "%").size(), 9u);  // three captions in each of the three groups

    struct Esperado {
        const char* titulo;
        std::vector<QString> textos;
    } esperados[] = {
        {"PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)",
         {"90.000,00", "75,00 %", "88.000,00", "73,33 %", "87.000,00", "72,50 %"}},
        {"OUTRAS", {"17.000,00", "16.500,00", "16.400,00"}},
        {"Total", {"1.000,00", "100,00 %", "1.000,00", "100,00 %", "900,00", "90,00 %"}},
    };
    // Each line is compared as a whole, so a missing, extra or swapped text fails. "OUTRAS" must
    // give three amounts and nothing else.
    for (const Esperado& e : esperados) {
        // The table's last lines go with the signatures to the second page.
        const int pagina = c.findText(0, QString::fromUtf8(e.titulo)) ? 0 : 1;
        // A caption not found on the first page is looked up on the second; the assertion then
        // catches one that is on neither.
        const RecordedItem* legenda = c.findText(pagina, QString::fromUtf8(e.titulo));
        ASSERT_NE(legenda, nullptr) << e.titulo;
        EXPECT_NEAR(legenda->box.left(), kMargem + 18.8, 1e-6);
        auto linha = naMesmaLinha(c, pagina, *legenda);
        // Items come in the order they were drawn, which need not be left to right, so they are
        // sorted by left edge before the comparison.
        std::sort(linha.begin(), linha.end(), [](const RecordedItem* a, const RecordedItem* b) {
            return a->box.left() < b->box.left();
        });
        QStringList textos;
        for (const RecordedItem* i : linha) textos << i->text;
        EXPECT_EQ(textos, QStringList(e.textos.begin(), e.textos.end())) << e.titulo;
    }
    // The last percentage ends 254.3 + 20.1 = 274.4 mm from the margin. The amount before it ends
    // at 223.0 + 30.4 = 253.4, which leaves 0.9 mm between the two columns.
    EXPECT_NEAR(c.findText(0, "72,50 %")->box.right(), kMargem + 254.3 + 20.1, 1e-6);
    EXPECT_NEAR(c.findText(0, "87.000,00")->box.right(), kMargem + 223.0 + 30.4, 1e-6);

    // The centre signature on the next page, under the table's last lines that went with it.
    EXPECT_EQ(c.findText(0, "NOME CENTRO"), nullptr);
    const RecordedItem* assinatura = c.findText(1, "NOME CENTRO");
    ASSERT_NE(assinatura, nullptr);
    ASSERT_NE(c.findText(1, "Total"), nullptr);
    EXPECT_GT(assinatura->box.top(), c.findText(1, "Total")->box.bottom());
    // A name box 57.2 mm wide is centred in 64 mm, leaving 3.4 mm on each side, so it starts at
    // 109.0 + 3.4 = 112.4 mm from the margin.
    EXPECT_NEAR(assinatura->box.left(), kMargem + 109.0 + (64.0 - 57.2) / 2, 1e-6);
    EXPECT_EQ(c.findText(1, "NOME ESQUERDA"), nullptr);
    // The lines that went carry their group's heading with the column captions.
    const RecordedItem* legenda = c.findText(1, "Empenhado");
    ASSERT_NE(legenda, nullptr);
    // The tolerance lets the caption touch the line below it, but not overlap it.
    EXPECT_LT(legenda->box.bottom(), c.findText(1, "Total")->box.top() + 1e-6);

    EXPECT_EQ(impressao.modulo.cdsQ9A1.recordCount(), 16u);
    EXPECT_EQ(impressao.modulo.cdsQ9A2.recordCount(), 10u);
}

// The summary band prints when a signature region shows, and is hidden otherwise.
TEST_F(RelatorioQuadro9, BandaDeResumoSegueAsAssinaturas) {
    struct Caso {
        test::Assinatura linha;
        bool banda;
        std::vector<const char*> nomes;
    } casos[] = {
        {{"1", false, false, false}, false, {}},
        {{"1", true, false, false}, true, {"NOME ESQUERDA"}},
        {{"1", true, true, true}, true, {"NOME ESQUERDA", "NOME CENTRO", "NOME DIREITA"}},
    };
    // The signature row is set before the module is built, and each case gets a new module, so the
    // band's visibility cannot carry over from the case before.
    for (const Caso& caso : casos) {
        instalacao.assinaturas({caso.linha});
        ImpressaoQuadro9<ModuloManual> impressao(instalacao);
        ASSERT_TRUE(impressao.imprime());
        const RecordingCanvas& c = impressao.canvas();
        EXPECT_EQ(impressao.modulo.ppSummaryBand1().visible(), caso.banda);
        // The band's 41.8 mm do not fit under part A and B: the signatures go to a page of their own.
        ASSERT_EQ(c.pageCount(), caso.banda ? 2 : 1);
        // Names are looked up on the last page: the second when the band prints, the only one when
        // it is hidden. Names not listed for the case must be absent there.
        for (const char* nome : {"NOME ESQUERDA", "NOME CENTRO", "NOME DIREITA"}) {
            const bool esperado =
                std::find(caso.nomes.begin(), caso.nomes.end(), nome) != caso.nomes.end();
            EXPECT_EQ(c.findText(c.pageCount() - 1, nome) != nullptr, esperado) << nome;
        }
        // Hidden band: nothing is drawn under part B's last line but the footer.
        if (!caso.banda) {
            // "Total" is the last line of part B. The extra 1 mm keeps the texts of that same line
            // out of the check, and the footer is taken to start at 210 - 6.35 - 13.8 = 189.85 mm.
            const double ultima = c.findText(0, "Total")->box.top();
            for (const RecordedItem& item : c.items(0))
                if (item.kind == report::ItemKind::Text && item.box.top() > ultima + 1 &&
                    item.box.top() < 210 - kMargem - 13.8)
                    ADD_FAILURE() << "abaixo da parte B: " << item.text.toStdString();
        }
    }
}

// The module's own computation on a small database: the tax revenue of 1.000.000,00.
TEST_F(RelatorioQuadro9, CalculadoNaBaseEmMilEReimpresso) {
    // With no signature the summary band stays hidden, which is what keeps this report on the
    // single page asserted below.
    instalacao.assinaturas({{"1", false, false, false}});
    ImpressaoQuadro9<TdmQuadroEnsino9> impressao(instalacao);
    // In thousands the revenue of 1.000.000,00 prints as 1.000,00, and its 25 % minimum as 250,00.
    impressao.modulo.grUnidIndex = 1;
    ASSERT_TRUE(impressao.imprime());
    {
        // The reference stays inside this block; after the second print the canvas is asked for
        // again.
        const RecordingCanvas& c = impressao.canvas();
        ASSERT_EQ(c.pageCount(), 1);
        EXPECT_EQ(impressao.modulo.Resultado().unidade, 1000);
        EXPECT_NE(c.findText(0, "R$ 1000"), nullptr);
        const std::pair<const char*, const char*> linhas[] = {
            {"Total da Receita de Impostos", "1.000,00"},
            {"Aplicação mímima de 25% das Receitas de", "250,00"}};
        for (const auto& [titulo, valor] : linhas) {
            const RecordedItem* legenda = c.findText(0, QString::fromUtf8(titulo));
            ASSERT_NE(legenda, nullptr) << titulo;
            const auto linha = restoDaLinhaA(c, 0, *legenda);
            ASSERT_EQ(linha.size(), 1u) << titulo;
            EXPECT_EQ(linha[0]->text, QString::fromUtf8(valor)) << titulo;
        }
        for (const char* grupo :
             {"RECEITAS DE IMPOSTOS", "LEI Nº 14.113, DE 25/12/2020", "FUNDEF",
              "RECURSOS VINCULADOS", "Recursos Próprios - Ed. Básica", "FUNDEF EXERC.ANTERIORES"})
            EXPECT_NE(c.findText(0, QString::fromUtf8(grupo)), nullptr) << grupo;
        const RecordedItem* outras = c.findText(0, "OUTRAS");
        ASSERT_NE(outras, nullptr);
        // The computed "OUTRAS" line must have the same shape as the hand-filled one: three
        // amounts and no percentage.
        const auto linha = naMesmaLinha(c, 0, *outras);
        EXPECT_EQ(linha.size(), 3u);
        for (const RecordedItem* i : linha)
            EXPECT_FALSE(i->text.contains('%')) << i->text.toStdString();
        EXPECT_FALSE(impressao.modulo.ppSummaryBand1().visible());
    }

    // A second print empties the three row sets and recomputes, now in R$ 1.
    impressao.modulo.grUnidIndex = 0;
    ASSERT_TRUE(impressao.imprime());
    EXPECT_NE(impressao.canvas().findText(0, "1.000.000,00"), nullptr);
    EXPECT_NE(impressao.canvas().findText(0, "250.000,00"), nullptr);
    // The counts equal those of the hand-filled tables, 16 and 10 lines for part A and 7 for part
    // B. Rows kept from the first print would raise them.
    EXPECT_EQ(impressao.modulo.cdsQ9A1.recordCount(), 16u);
    EXPECT_EQ(impressao.modulo.cdsQ9A2.recordCount(), 10u);
    EXPECT_EQ(impressao.modulo.cdsQ9B.recordCount(), 7u);
}

// The line of `texto` that holds `trecho`; empty when none.
std::string linhaCom(const std::string& texto, const std::string& trecho) {
    // Only the first occurrence counts, so the fragment should be one whose first appearance is on
    // the wanted line.
    const std::size_t pos = texto.find(trecho);
    if (pos == std::string::npos) return {};
    // On the first line there is no line break before the match: rfind returns npos, and adding 1
    // wraps it to 0, the start of the text. On a last line without a break, substr cuts the
    // oversized length at the end.
    const std::size_t inicio = texto.rfind('\n', pos) + 1;
    return texto.substr(inicio, texto.find('\n', pos) - inicio);
}

TEST_F(RelatorioQuadro9, PdfComAsDuasColunasLadoALado) {
    instalacao.assinaturas({{"1", false, true, false}});
    const std::filesystem::path pdf = instalacao.pasta() / "q8.pdf";
    {
        core::Tdm tdm(instalacao.ambiente);
        core::definirDm(&tdm);
        // Declared after the data module, so it is destroyed before it when the block ends. The
        // PDF is read only after both are gone.
        ModuloManual modulo(tdm.DataBase(), instalacao.ambiente);
        modulo.AcrescentaLegendaVersao(" - Planilha - Versão 2024");
        modulo.DefineSaida(std::make_unique<SaidaPdf>(QString::fromStdString(pdf.string())));
        ASSERT_TRUE(
            modulo.imprime("01/01/2024", "31/03/2024", {2024, 1, 1}, {2024, 3, 31}, true, ""));
        core::definirDm(nullptr);
    }
    const std::string texto = fixtures::pdfToText(pdf);
    const std::size_t quebra = texto.find('\f');
    ASSERT_NE(quebra, std::string::npos);
    // The break after the first one must also be the last, which means exactly two form feeds and
    // so two pages. With a single page the search would give npos while rfind gave the first
    // break, and the check would fail.
    EXPECT_EQ(texto.find('\f', quebra + 1), texto.rfind('\f')) << "duas páginas";
    // Searching from the first break on accepts the signature only on the second page.
    EXPECT_NE(texto.find("NOME CENTRO", quebra), std::string::npos);

    // Lines of the left and the right column side by side on one text line.
    const std::pair<const char*, std::vector<const char*>> linhas[] = {
        {"RECEITAS DE IMPOSTOS", {"Valor", "FUNDEF", "Valor"}},
        {"Impostos Próprios", {"600.000,00", "Saldo de Exer.Anteriores", "900,00"}},
        {"Total da Receita de Impostos", {"1.000.000,00", "Total do FUNDEF", "1.000,00"}},
        {"OUTRAS", {"17.000,00", "16.500,00", "16.400,00"}},
        {"TOTAL (mín. 90%)**",
         {"113.000,00", "94,17 %", "110.500,00", "92,08 %", "109.400,00", "91,17 %"}},
    };
    for (const auto& [inicio, seguintes] : linhas) {
        const std::string linha = linhaCom(texto, inicio);
        ASSERT_FALSE(linha.empty()) << inicio << "\n" << texto;
        std::size_t pos = linha.find(inicio);
        for (const char* s : seguintes) {
            // Each search starts past the previous match, so the texts must come in this order
            // from left to right. In the first entry the second "Valor" therefore has to be the
            // right column's, after "FUNDEF".
            pos = linha.find(s, pos + 1);
            EXPECT_NE(pos, std::string::npos) << s << " em: " << linha;
        }
    }
    EXPECT_EQ(linhaCom(texto, "OUTRAS").find('%'), std::string::npos);
    for (const char* esperado :
         {"Anexo IX", kTitulo, "Receitas e Aplicações Mínimas", "Empenhado", "Liquidado", "Pago",
          "Impostos, conforme atigo 212", "deverá ser aplicado no exercício seguinte",
          "Planilha - Versão 2024", "Página 1 de 2", "Página 2 de 2"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

TEST_F(RelatorioQuadro9, ModuloDaLista) {
    core::Tdm tdm(instalacao.ambiente);
    core::definirDm(&tdm);
    auto modulo = criaModulo("8", tdm.DataBase(), instalacao.ambiente);
    // Cleared once the module exists, since only its type and keys are read from here on and
    // nothing is printed.
    core::definirDm(nullptr);
    ASSERT_NE(modulo, nullptr);
    // List entry "8" creates the class numbered 9; the cast proves the concrete type behind the
    // returned pointer.
    EXPECT_NE(dynamic_cast<TdmQuadroEnsino9*>(modulo.get()), nullptr);
    EXPECT_EQ(modulo->Chaves().entrada, "QUADRO 8");
    EXPECT_EQ(modulo->Chaves().SIGLA, "QUADRO 8_ENSINO");
    EXPECT_EQ(modulo->Chaves().Titulo, "QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO");
}

}  // namespace
}  // namespace edumetra::reports

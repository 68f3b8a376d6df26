// Every statement printed on the demo municipality, with signatures of realistic length: no
// text leaves its box, and the signatures stay with the end of the table.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "VerificaPaginas.h"
#include "db/demo/Demo.h"
#include "export/ComparacaoTrimestre.h"
#include "export/DocumentoCombinado.h"
#include "export/RelatorioTabela.h"
#include "platform/report/TextMetrics.h"
#include "platform/rowset/DataPacket.h"
#include "reports/Modulos.h"
#include "statements/CatalogoQuadros.h"
#include "support/InstalacaoRelatorio.h"

namespace edumetra::reports {
namespace {

namespace fs = std::filesystem;
using report::RecordedItem;
using report::RecordingCanvas;

// Every entry of the statement list.
const std::vector<std::string>& kEntradas = statements::entradasQuadros();

// The signature file, imported at the next print (it replaces the stored one), with one row
// for `empresa`. Names and offices as long as the city halls' (41 to 52 characters), and a 200-character text.
void assinaturasLongas(const fs::path& pasta, const std::string& empresa) {
    rowset::RowSet cds;
    core::Tdm::DefineCamposAssinatura(cds);
    cds.createDataSet();
    cds.append();
    cds.setValue("COD_EMPRESA", empresa);
    const std::string longo(200, 'X');
    const std::map<std::string, std::array<std::string, 3>> lados = {
        {"ESQUERDA",
         {"MARIA APARECIDA DOS SANTOS OLIVEIRA DE ALBUQUERQUE", "PREFEITA MUNICIPAL",
          "123.456.789-00"}},
        {"CENTRO",
         {"JOSÉ CARLOS PEREIRA DA SILVA FILHO", "SECRETÁRIO DE EDUCAÇÃO, CULTURA E ESPORTES",
          "987.654.321-00"}},
        {"DIREITA", {"ANTÔNIO ROBERTO DE MORAES", "CONTADOR - CRC 1SP234567/O-8", longo}},
    };
    for (const auto& [lado, textos] : lados) {
        cds.setValue("FAZ_" + lado, true);
        cds.setValue("NOME_" + lado, textos[0]);
        cds.setValue("CARGO_" + lado, textos[1]);
        cds.setValue("CPF_" + lado, textos[2]);
    }
    cds.post();
    std::ofstream(pasta / "ARQ2024" / core::kArquivoAssinaturas, std::ios::binary)
        << rowset::toXml(cds);
}

// The demo installation, written once for the whole suite.
class RelatoriosDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new fs::path(fixtures::makeTempFolder("edumetra-relatorios-demo-"));
        // The demo's own size: Quadro 5's expenditure table runs onto a third page.
        demo::generate({.dir = *pasta_, .ano = 2024, .lancamentos = 50000, .semente = 1});
    }
    static void TearDownTestSuite() {
        std::error_code ignorado;
        fs::remove_all(*pasta_, ignorado);
        delete pasta_;
    }

    RelatoriosDemo() { core::definirDm(&tdm); }
    ~RelatoriosDemo() override { core::definirDm(nullptr); }

    // Prints the entry for the whole year; answers what was drawn.
    RecordingCanvas imprime(const std::string& entrada) {
        SaidaGravacao* saida = nullptr;
        const std::unique_ptr<ModuloRelatorio> modulo =
            imprimeModulo(entrada, saida);  // owns the output
        return saida->canvas();
    }

    // The module that printed the entry for the whole year, and where it printed.
    std::unique_ptr<ModuloRelatorio> imprimeModulo(const std::string& entrada,
                                                   SaidaGravacao*& saida) {
        std::unique_ptr<ModuloRelatorio> modulo = criaModulo(entrada, tdm.DataBase(), ambiente);
        modulo->Exercicio = 2024;
        modulo->AcrescentaLegendaVersao(" - Planilha - Versão 2024");
        auto gravacao = std::make_unique<SaidaGravacao>();
        saida = gravacao.get();
        modulo->DefineSaida(std::move(gravacao));
        EXPECT_TRUE(
            modulo->imprime("01/01/2024", "31/12/2024", {2024, 1, 1}, {2024, 12, 31}, true, ""));
        return modulo;
    }

    std::string empresa() {
        return std::to_string(std::stoi(criaModulo("1", tdm.DataBase(), ambiente)->NUVA_EMPRESA()));
    }

    static fs::path* pasta_;
    static core::Ambiente ambienteDemo() {
        core::Ambiente a;
        a.pastaPrograma = pasta_->string() + "/";
        return a;
    }

    core::Ambiente ambiente = ambienteDemo();
    fixtures::InteracaoGravada interacao{false};
    core::Tdm tdm{ambiente};
};

fs::path* RelatoriosDemo::pasta_ = nullptr;

double larguraMaior(const report::TextMetrics& metricas, const RecordedItem& item) {
    const report::FontSpec fonte{item.family, item.pointSize, item.bold, item.italic};
    double largura = 0;
    for (const QString& linha : item.text.split(u'\n'))
        largura = std::max(largura, metricas.widthMm(linha, fonte));
    return largura;
}

// The module factory has one module for every entry of the catalogue and nothing else, and
// each module prints, publishes and names its file with what its catalogue entry says.
TEST_F(RelatoriosDemo, CadaEntradaDoCatalogoTemOSeuModulo) {
    EXPECT_EQ(entradasComModulo(), statements::entradasQuadros());
    EXPECT_EQ(criaModulo("9", tdm.DataBase(), ambiente), nullptr);
    for (const statements::QuadroCatalogo& quadro : statements::CatalogoQuadros()) {
        SaidaGravacao* saida = nullptr;
        const std::unique_ptr<ModuloRelatorio> modulo = imprimeModulo(quadro.entrada, saida);
        EXPECT_EQ(&modulo->Quadro(), &quadro);
        EXPECT_EQ(modulo->Chaves().entrada, quadro.quadro);
        EXPECT_EQ(modulo->Chaves().SIGLA, quadro.quadro + "_ENSINO");
        EXPECT_EQ(modulo->Chaves().Titulo, quadro.quadro + " - " + quadro.demonstrativo);
        EXPECT_EQ(modulo->Chaves().anexo, quadro.anexo);
        EXPECT_EQ(saida->nomeSugerido(), quadro.quadro + " - 01-01-2024 a 31-12-2024");
        std::vector<std::string> impressos;
        for (const auto& [nome, cds] : modulo->Conjuntos()) {
            impressos.push_back(nome);
            EXPECT_EQ(cds->name(), nome) << quadro.quadro;
            EXPECT_NE(modulo->Resultado().conjunto(nome), nullptr) << quadro.quadro << ' ' << nome;
        }
        EXPECT_EQ(impressos, quadro.conjuntos) << quadro.quadro;
        EXPECT_EQ(modulo->Resultado().conjuntos.size(), quadro.conjuntos.size()) << quadro.quadro;
    }
}

TEST_F(RelatoriosDemo, NenhumTextoSaiDaSuaCaixa) {
    assinaturasLongas(*pasta_, empresa());
    const report::TextMetrics metricas;
    for (const std::string& entrada : kEntradas) {
        const RecordingCanvas canvas = imprime(entrada);
        ASSERT_GT(canvas.pageCount(), 0) << entrada;
        int textos = 0;
        for (int pagina = 0; pagina < canvas.pageCount(); ++pagina) {
            for (const RecordedItem& item : canvas.items(pagina)) {
                if (item.kind != report::ItemKind::Text) continue;
                ++textos;
                const double largura = larguraMaior(metricas, item);
                EXPECT_LE(largura, item.box.width() + 0.01)
                    << "QUADRO " << entrada << ", página " << pagina + 1 << ": \""
                    << item.text.toStdString() << "\" mede " << largura << " mm numa caixa de "
                    << item.box.width() << " mm";
            }
        }
        EXPECT_GT(textos, 20) << entrada;
        // The 52-character names print whole, only smaller.
        if (canvas.findText(canvas.pageCount() - 1,
                            "MARIA APARECIDA DOS SANTOS OLIVEIRA DE ALBUQUERQUE") == nullptr)
            ADD_FAILURE() << "QUADRO " << entrada << ": a assinatura da esquerda não saiu inteira";
    }
}

// With the signatures, Quadro 6 still fits its one page on the demo; Quadro 8's table fills its
// page, so its last lines go with the signatures to the next.
TEST_F(RelatoriosDemo, AssinaturasFicamComOFimDaTabela) {
    for (const char* entrada : {"6", "8"}) {
        // Signatures of another entity only: "Definir Assinaturas?" No prints without them.
        assinaturasLongas(*pasta_, "999");
        const int semAssinaturas = imprime(entrada).pageCount();
        assinaturasLongas(*pasta_, empresa());
        const RecordingCanvas comAssinaturas = imprime(entrada);
        EXPECT_EQ(comAssinaturas.pageCount(),
                  std::string(entrada) == "6" ? semAssinaturas : semAssinaturas + 1)
            << entrada;
        const int ultima = comAssinaturas.pageCount() - 1;
        const RecordedItem* prefeita = comAssinaturas.findText(ultima, "PREFEITA MUNICIPAL");
        ASSERT_NE(prefeita, nullptr) << entrada;
        // Lines of the table share the page with the signatures, under its header.
        std::set<double> linhas;
        for (const RecordedItem& item : comAssinaturas.items(ultima))
            if (item.kind == report::ItemKind::Text &&
                item.box.bottom() < prefeita->box.top() - 8 && item.box.top() > 35)
                linhas.insert(item.box.top());
        EXPECT_GE(linhas.size(), 1u) << entrada;
    }
}

// The expenditure tables of Quadros 5, 5.1 and 6: every page that holds one of their groups
// shows the column heads above it.
TEST_F(RelatoriosDemo, CabecalhoDeColunasEmCadaPaginaDaTabela) {
    for (const char* entrada : {"5", "5.1", "6"}) {
        const RecordingCanvas canvas = imprime(entrada);
        int paginasComTabela = 0;
        for (int pagina = 0; pagina < canvas.pageCount(); ++pagina) {
            for (const char* grupo : {"DEDUÇÕES", "DESPESAS LÍQUIDAS"}) {
                const RecordedItem* caption = canvas.findText(pagina, QString::fromUtf8(grupo));
                if (!caption) continue;
                ++paginasComTabela;
                const RecordedItem* cabeca =
                    canvas.findText(pagina, QStringLiteral("Despesa Liquidada"));
                ASSERT_NE(cabeca, nullptr)
                    << "QUADRO " << entrada << ", página " << pagina + 1 << ", " << grupo;
                EXPECT_LT(cabeca->box.top(), caption->box.top()) << entrada;
            }
        }
        EXPECT_GE(paginasComTabela, 2) << entrada;
    }
}

std::string soDigitos(const std::string& texto) {
    std::string digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    return digitos;
}

std::string semEspacos(const std::string& texto) {
    std::string resto;
    for (char c : texto)
        if (!std::isspace(static_cast<unsigned char>(c))) resto += c;
    return resto;
}

// Whether the printed text shows the number with two decimals or none, whatever its sign and
// separators.
bool mostraONumero(const std::string& impresso, double numero) {
    char duas[64], nenhuma[64];
    std::snprintf(duas, sizeof duas, "%.2f", std::fabs(numero));
    std::snprintf(nenhuma, sizeof nenhuma, "%.0f", std::fabs(numero));
    const std::string d = soDigitos(impresso);
    return d == soDigitos(duas) || d == soDigitos(nenhuma);
}

// Whether the printed text shows the cells: one cell's number or text (however wrapped), or
// the sum of several.
bool mostraAsCelulas(const std::string& impresso, const std::vector<rowset::Cell>& celulas) {
    if (celulas.size() == 1 && !celulas[0].isNull() &&
        !std::holds_alternative<double>(celulas[0].data()))
        return semEspacos(impresso) == semEspacos(celulas[0].asString());
    double soma = 0;
    for (const rowset::Cell& celula : celulas)
        if (!celula.isNull()) soma += celula.asDouble();
    return mostraONumero(impresso, soma);
}

// What a double-click in the preview traces: every value a report prints from its statement's
// result names the result's row set, row (as in the JSON output) and column that hold it, and
// every total it adds names the rows it adds.
TEST_F(RelatoriosDemo, CadaValorImpressoApontaASuaCelulaDoResultado) {
    for (const std::string& entrada : kEntradas) {
        SaidaGravacao* saida = nullptr;
        const std::unique_ptr<ModuloRelatorio> modulo = imprimeModulo(entrada, saida);
        std::set<std::string> doResultado;
        for (const auto& [nome, cds] : modulo->Conjuntos()) doResultado.insert(cds->name());
        int apontados = 0, somas = 0;
        for (const report::Page& pagina : saida->documento().pages) {
            for (const report::DrawItem& item : pagina.items) {
                // The entity block and the signatures print from the main data module.
                if (item.origin.empty() || !doResultado.count(item.origin.rowSet)) continue;
                const auto valor = modulo->ValorDoResultado(item.origin);
                ASSERT_TRUE(valor) << "QUADRO " << entrada << ": " << item.origin.rowSet;
                const rowset::RowSet* conjunto = modulo->Resultado().conjunto(valor->conjunto);
                ASSERT_NE(conjunto, nullptr) << entrada;
                const auto linhas = conjunto->visibleRows();
                const std::size_t ultima = valor->ultimaLinha ? valor->ultimaLinha : valor->linha;
                ASSERT_GE(valor->linha, 1u);
                ASSERT_LE(ultima, linhas.size()) << entrada;
                const int coluna = conjunto->fieldIndex(valor->coluna);
                ASSERT_GE(coluna, 0) << entrada << " " << valor->coluna;
                std::vector<rowset::Cell> celulas;
                for (std::size_t l = valor->linha; l <= ultima; ++l)
                    celulas.push_back(linhas[l - 1][coluna]);
                EXPECT_TRUE(mostraAsCelulas(item.text().toStdString(), celulas))
                    << "QUADRO " << entrada << " " << valor->conjunto << " linhas " << valor->linha
                    << "-" << ultima << " " << valor->coluna << ": impresso \""
                    << item.text().toStdString() << "\"";
                ++apontados;
                if (valor->ultimaLinha) ++somas;
            }
        }
        EXPECT_GE(apontados, 5) << "QUADRO " << entrada;
        // The reports that add group totals: Quadros 2, 3, 4, 5 and 6.
        if (std::set<std::string>{"2", "3", "4", "5", "6"}.count(entrada)) {
            EXPECT_GT(somas, 0) << "QUADRO " << entrada;
        }
    }
}

void semDefeitos(const report::Document& documento, const std::string& nome) {
    for (const std::string& defeito : test::defeitosDasPaginas(documento, nome))
        ADD_FAILURE() << defeito;
}

// Every page as a signer reads it: no texts over each other, the footer on every page, and no
// page that begins with figures under no heading; on every statement, with and without
// signatures, on the quarter's combined document and on the comparison of every statement.
TEST_F(RelatoriosDemo, PaginasQueUmSignatarioAceita) {
    for (const bool assinado : {false, true}) {
        assinaturasLongas(*pasta_, assinado ? empresa() : "999");
        std::vector<report::Document> documentos;
        for (const std::string& entrada : kEntradas) {
            SaidaGravacao* saida = nullptr;
            const std::unique_ptr<ModuloRelatorio> modulo = imprimeModulo(entrada, saida);
            documentos.push_back(saida->documento());
            semDefeitos(documentos.back(),
                        std::string("QUADRO ") + entrada + (assinado ? " assinado" : ""));
        }
        std::vector<exports::ParteDocumento> partes;
        for (std::size_t i = 0; i < documentos.size(); ++i)
            partes.push_back({statements::quadroCatalogo(kEntradas[i])->quadro, &documentos[i]});
        const report::Document todos =
            exports::combinaDocumentos(partes, {"PREFEITURA", "Demonstrativos do Ensino",
                                                "Período: 01/01/2024  até  31/12/2024", "R$ 1"});
        semDefeitos(todos, assinado ? "lote assinado" : "lote");
        // Quadro 7 is a portrait page: its pages of the whole are portrait sheets.
        const int q7 = todos.outline.at(7).first;
        EXPECT_FALSE(report::pageSetupOf(todos, q7).landscape());
        EXPECT_TRUE(report::pageSetupOf(todos, q7 - 1).landscape());
    }
    for (const std::string& entrada : kEntradas) {
        const auto comparacao =
            exports::comparaComTrimestreAnterior(tdm.Conexao(), nullptr, entrada, 2024, 3, 1, 20.0);
        semDefeitos(exports::documentoTabela(comparacao, "PREFEITURA"),
                    std::string("comparação do QUADRO ") + entrada);
    }
}

}  // namespace
}  // namespace edumetra::reports

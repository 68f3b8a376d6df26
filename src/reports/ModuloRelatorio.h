#pragma once
// What every statement's report module shares: its own connection to the fiscal year's
// database, the entity code, the unit choice, the print run (`imprime`), the report's
// before-print handler, and the common parts of the layout (entity block, title block,
// footer, signature regions).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Ambiente.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"
#include "reports/SaidaRelatorio.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"
#include "statements/ResultadoQuadro.h"

namespace edumetra::reports {

// The keys a module publishes its report under, and the annex label of its header, as the
// catalogue gives them.
struct ChavesPublicacao {
    std::string entrada;  // "QUADRO 1"
    std::string SIGLA;    // "QUADRO 1_ENSINO"
    std::string Titulo;   // "QUADRO 1 - RECEITAS DE IMPOSTOS"
    std::string anexo;    // "Anexo I"
};

// Horizontal measures of the shared layout parts (millimetres from the band's left edge).
struct MedidasLayout {
    double reguaEsq = 18.8;  // title and footer rules
    double reguaDir = 260.4;
    double periodoEsq = 206.9, periodoDir = 260.3;
    double anexoEsq = 238.1, anexoDir = 260.3, anexoTopo = 9.8;
    double unidadeEsq = 254.5;
    double paginaEsq = 243.7;
};

class ModuloRelatorio;

// A printed amount of the statement as the result names it: the result's row set, the row
// (from 1, in the order of the statement's JSON output) and the column; for a total the
// report adds, the rows `linha` to `ultimaLinha`.
struct ValorImpresso {
    std::string conjunto;
    std::size_t linha = 0;
    std::string coluna;
    std::size_t ultimaLinha = 0;  // 0: the one row's amount
};

// What double-clicking an amount in the preview of a module's report does: `detalhavel` says
// whether the statement's amount can be traced, `detalha` traces it.
struct DetalhamentoValores {
    std::function<bool(const std::string& quadro, const ValorImpresso&)> detalhavel;
    std::function<void(ModuloRelatorio&, const ValorImpresso&)> detalha;
};

class ModuloRelatorio {
public:
    // The module of list entry `entrada` ("5.1"; std::logic_error when not listed): opens its
    // own connection to the database at `strConn` (the "DataBase" parameter of the main
    // connection) and reads the entity code.
    ModuloRelatorio(const std::string& entrada, const std::string& strConn,
                    const core::Ambiente& ambiente = core::AmbienteDoProcesso());
    virtual ~ModuloRelatorio();
    ModuloRelatorio(const ModuloRelatorio&) = delete;
    ModuloRelatorio& operator=(const ModuloRelatorio&) = delete;

    // Unit chosen in the period dialog: 0 for "R$1", 1 for "R$1000".
    int grUnidIndex = 0;
    // Fiscal year the period dialog gives the statement (the entity's); 0: the year of the
    // period end.
    int Exercicio = 0;
    // Whether imprime asks "Definir Assinaturas?" for an entity without signatures. Without
    // the question (command line) the report uses the stored signatures and a message says
    // when the entity has none.
    bool PerguntaAssinatura = true;
    // Whether, without the question, an entity without signatures is told so (a batch that
    // asked once before its statements says nothing more).
    bool AvisaSemAssinatura = true;
    // Whether imprime prepares the database (statements::PreparaCalculo) before it computes;
    // a caller that prepared once for everything it computes (the command line, the desktop's
    // dialogs) turns it off. A skipped preparation's note is shown as a warning.
    bool PreparaBase = true;
    const std::string& NUVA_EMPRESA() const { return NUVA_EMPRESA_; }

    // Checks the entity's signatures (asking before the wait), checks the ledger's last date,
    // computes the statement for the period with the wait window shown (the computation the
    // command line runs) and, when `imprimir`, prints the report on the output device and
    // then, when MesRef names a quarter, offers it to the transparency portal. Answers true
    // when complete; failures leave by exceptions (core::ErroUsuario for the ledger date).
    bool imprime(const std::string& dataIniText, const std::string& dataFimText,
                 const db::Date& dataIniDate, const db::Date& dataFimDate, bool imprimir,
                 const std::string& MesRef);

    // The output device (the desktop gives the preview window, the command line a PDF file);
    // printing without one is a programming error (std::logic_error).
    void DefineSaida(std::unique_ptr<SaidaRelatorio> saida);
    SaidaRelatorio& Saida();

    // The footer's layout caption; the period dialog appends " - Planilha - Versão " + year.
    void AcrescentaLegendaVersao(const std::string& sufixo);
    std::string LegendaVersao() const;

    // The module's catalogue entry and the publication keys taken from it.
    const statements::QuadroCatalogo& Quadro() const { return quadro_; }
    const ChavesPublicacao& Chaves() const { return chaves_; }

    // The result of the last computation, as the report prints it.
    const statements::ResultadoQuadro& Resultado() const { return Resultado_; }
    // A result computed elsewhere (a batch's shared computation): the next imprime for the
    // same period prints it instead of computing again.
    void UsaResultado(statements::ResultadoQuadro resultado);
    // The module's row sets, each under the name of the result's row set it prints (the
    // catalogue's row sets, in order).
    std::vector<std::pair<std::string, rowset::RowSet*>> Conjuntos();

    // The request of the last computation (period, unit, Quadro 2's setting).
    const statements::PedidoQuadro& Pedido() const { return pedido_; }
    // What the preview does with a double-clicked amount; none until set.
    void DefineDetalhamento(DetalhamentoValores detalhamento) {
        detalhamento_ = std::move(detalhamento);
    }
    // The result's amount a printed value shows; nothing for a value printed from elsewhere,
    // or from a row set whose rows are not the result's in the result's order.
    std::optional<ValorImpresso> ValorDoResultado(const report::ValueOrigin& origem) const;

    report::Report& Relatorio() { return Relatorio_; }
    db::Connection& Conexao() { return Conn_; }

    // Handler of the report's BeforePrint: unit caption, entity block, signature regions. A
    // module that does more calls this first.
    virtual void RelatorioBeforePrint();

protected:
    // The row sets the report prints the result's row sets in, in the catalogue's order.
    virtual std::vector<rowset::RowSet*> ConjuntosImpressos() = 0;
    // The catalogue's name of the entry's row set at `posicao` (from 0): a module names each of
    // its row sets with it, at the position ConjuntosImpressos gives that row set.
    const std::string& NomeConjunto(std::size_t posicao) const {
        return quadro_.conjuntos.at(posicao);
    }

    // Computes the statement in the wait window, which offers to cancel; false when the user
    // cancelled (nothing is kept).
    bool calcula(const statements::PedidoQuadro& pedido);

    // Points the report at a computed result: copies each result row set into the module's
    // row set of that name. A module that prints more of the result adds its steps.
    virtual void VinculaResultado(const statements::ResultadoQuadro& resultado);

    // Shared layout parts, added to the given bands.
    void MontaPagina();
    void MontaBlocoEntidade(report::Band& cabecalho, const MedidasLayout& m);
    void MontaBlocoTitulo(report::Band& cabecalho, const std::string& titulo,
                          const MedidasLayout& m);
    void MontaRodape(report::Band& rodape, const std::string& legenda, const MedidasLayout& m);
    void MontaAssinaturas(report::Band& banda, double topo, const std::array<double, 3>& esquerdas);

    report::Report Relatorio_;
    report::Label* ppPeriodo = nullptr;
    report::Label* ppUnidade = nullptr;
    report::Label* ppLabelVersao = nullptr;
    report::Label* TITULO = nullptr;
    report::Region* RegionESQ = nullptr;
    report::Region* RegionCEN = nullptr;
    report::Region* RegionDIR = nullptr;

private:
    // After the preview: the quarter's date check, then the main data module's publication.
    void PublicaNoPortal(const std::string& dataIniText, const std::string& dataFimText,
                         const std::string& MesRef);
    AcaoValor acaoValores();
    void copiaFontesEntidade();
    void preparaAssinaturas();
    void mostraAssinaturas();
    report::Region& regiaoAssinatura(report::Band& banda, double esquerda, double topo,
                                     const std::string& lado);

    const statements::QuadroCatalogo& quadro_;
    ChavesPublicacao chaves_;
    db::Connection Conn_;
    std::string NUVA_EMPRESA_;
    statements::ResultadoQuadro Resultado_;
    statements::PedidoQuadro pedido_;
    DetalhamentoValores detalhamento_;
    // Result row set → module row set's name, for the module row sets that hold the result's
    // rows in the order of its output.
    std::vector<std::pair<std::string, std::string>> conjuntosVinculados_;
    bool resultadoPronto_ = false;  // Resultado_ came from UsaResultado and is not printed yet
    std::unique_ptr<SaidaRelatorio> saida_;
    bool assinaturaVerificada_ = false;  // imprime has checked the signatures of this print
    // The entity and emblem rows and the entity's signature row, copied from the main data
    // module each time the report starts.
    rowset::RowSet ppCliente{"ppCliente"};
    rowset::RowSet ppLogo{"ppLogo"};
    rowset::RowSet DBPAssinatura{"DBPAssinatura"};
};

}  // namespace edumetra::reports

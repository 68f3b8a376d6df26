/*
 * Takes one statement from its period to the printed page. The constructor opens the connection
 * and reads the entity code; imprime then computes a result or takes the one left by UsaResultado,
 * copies its row sets into those the derived module prints, and hands the report to the output
 * device. Entity, emblem and signature rows are fetched later, when the report starts, from the
 * main data module reached through core::dm(). The derived module must have built the period, unit
 * and footer labels before they are used here, and DefineSaida must precede any printing.
 */
#include "reports/ModuloRelatorio.h"

#include <stdexcept>

#include "core/BaseDados.h"
#include "core/ConfereTrimestre.h"
#include "core/Credenciais.h"
#include "core/Interacao.h"
#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "reports/EsperaCancelavel.h"
#include "reports/ExportaPDF.h"
#include "reports/NomeArquivo.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::reports {

namespace {

// Null becomes an empty string and text is passed on as it is; every other kind is read as an
// integer, so a numeric code 7 gives "7".
std::string textoDoValor(const db::Value& valor) {
    switch (valor.kind()) {
    case db::Value::Kind::Null: return {};
    case db::Value::Kind::Text: return valor.asText();
    default: return std::to_string(valor.asInt());
    }
}

// "select empresa from cadcli": the field Empresa of the first row, as text.
std::string leEmpresa(db::Connection& conexao) {
    // A table without rows leaves the code empty rather than raising an error.
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "select empresa from cadcli");
    st.execute();
    std::string empresa;
    if (st.next()) empresa = textoDoValor(st[0]);
    tr.commit();
    return empresa;
}

core::Tdm& moduloPrincipal() {
    core::Tdm* principal = core::dm();
    if (!principal) throw std::logic_error("O módulo de dados principal não foi criado.");
    return *principal;
}

// The field as the signature pipeline's current row holds it (false when closed or empty).
bool marcado(const rowset::RowSet& assinatura, const char* campo) {
    // A column missing from the row set counts as unmarked, so the value is read only once the
    // field is known to exist.
    if (!assinatura.active() || assinatura.isEmpty() || assinatura.fieldIndex(campo) < 0)
        return false;
    return assinatura.value(campo).asBool();
}

const statements::QuadroCatalogo& entradaListada(const std::string& entrada) {
    const statements::QuadroCatalogo* quadro = statements::quadroCatalogo(entrada);
    if (!quadro)
        throw std::logic_error("Módulo de relatório de um quadro fora da lista: " + entrada);
    return *quadro;
}

}  // namespace

// The initialisers depend on the declaration order of the members: the keys read quadro_, and the
// entity code is read through Conn_. An unlisted entry throws before any connection is opened.
ModuloRelatorio::ModuloRelatorio(const std::string& entrada, const std::string& strConn,
                                 const core::Ambiente& ambiente)
    : quadro_(entradaListada(entrada)),
      chaves_{quadro_.quadro, quadro_.sigla(), quadro_.tituloPublicacao(), quadro_.anexo},
      Conn_(db::Connection::open(core::ParametrosConexao(strConn, ambiente))),
      NUVA_EMPRESA_(leEmpresa(Conn_)) {
    // The call is virtual and happens when the report starts, so a derived module's override runs.
    // The captured `this` stays valid because the class cannot be copied.
    Relatorio_.setBeforePrint([this] { RelatorioBeforePrint(); });
}

ModuloRelatorio::~ModuloRelatorio() = default;

void ModuloRelatorio::DefineSaida(std::unique_ptr<SaidaRelatorio> saida) {
    saida_ = std::move(saida);
}

SaidaRelatorio& ModuloRelatorio::Saida() {
    if (!saida_)
        throw std::logic_error("report module printed without an output device (DefineSaida)");
    return *saida_;
}

// Appends to the caption present, so calling it twice adds the suffix twice.
void ModuloRelatorio::AcrescentaLegendaVersao(const std::string& sufixo) {
    ppLabelVersao->setText(ppLabelVersao->text() + QString::fromStdString(sufixo));
}

std::string ModuloRelatorio::LegendaVersao() const { return ppLabelVersao->text().toStdString(); }

bool ModuloRelatorio::imprime(const std::string& dataIniText, const std::string& dataFimText,
                              const db::Date& dataIniDate, const db::Date& dataFimDate,
                              bool imprimir, const std::string& MesRef) {
    // The signature question comes before the wait, not after it.
    assinaturaVerificada_ = false;
    if (imprimir) preparaAssinaturas();
    statements::PedidoQuadro pedido;
    pedido.entrada = quadro_.entrada;
    pedido.exercicio = Exercicio;
    pedido.de = dataIniDate;
    pedido.ate = dataFimDate;
    pedido.unidade = grUnidIndex != 0 ? 1000 : 1;
    const core::Tdm* principal = core::dm();
    pedido.tipoQuadro2 = principal ? principal->TIPOQ2 : "O";
    pedido.prepara = PreparaBase;
    // A handed-in result is reused only if both dates and the unit agree; one computed in units of
    // 1 is not printed for a request in 1000. Nothing else in the request is compared.
    const bool pronto = resultadoPronto_ && Resultado_.de == pedido.de &&
                        Resultado_.ate == pedido.ate && Resultado_.unidade == pedido.unidade;
    // Cleared before anything can fail, so a handed-in result serves one call at most and a
    // mismatched one is not tried again.
    resultadoPronto_ = false;
    // Cancelling leaves here, before pedido_ and the printed row sets change, so they still
    // describe the previous run.
    if (!pronto && !calcula(pedido)) return false;
    if (!pronto && !Resultado_.preparacao.aviso.empty())
        core::Mensagem(Resultado_.preparacao.aviso, core::TipoMensagem::Aviso, core::Botao::OK);
    pedido_ = pedido;
    VinculaResultado(Resultado_);
    ppPeriodo->setText("Período: " + dataIniText + "  até  " + dataFimText);
    if (imprimir) {
        // The device needs the click action and the suggested name before imprime, which for the
        // preview returns only after the window closes.
        Saida().defineAcaoValor(acaoValores());
        Saida().defineNomeSugerido(NomeArquivoDoPeriodo(quadro_.quadro, dataIniDate, dataFimDate));
        Saida().imprime(Relatorio_, Chaves().Titulo);
        // Publication runs while assinaturaVerificada_ is still set, so a report start during it
        // does not ask about signatures again.
        if (!MesRef.empty()) PublicaNoPortal(dataIniText, dataFimText, MesRef);
    }
    assinaturaVerificada_ = false;
    return true;
}

bool ModuloRelatorio::calcula(const statements::PedidoQuadro& pedido) {
    // This is the catalogue's statement name, as in "QUADRO 1", shown before each step in the wait
    // window; the request carries the list entry instead.
    const std::string quadro = Chaves().entrada;
    return executaCancelavel(Conn_, [&](core::JanelaEspera& espera,
                                        const std::atomic<bool>& cancelado) {
        Resultado_ = statements::executaQuadro(
            Conn_, pedido, [&](const std::string& passo) { espera.texto(quadro + " - " + passo); },
            &cancelado);
    });
}

// Nothing is bound to the report yet: Resultado() answers the new result at once, but the printed
// row sets change only in the next imprime.
void ModuloRelatorio::UsaResultado(statements::ResultadoQuadro resultado) {
    Resultado_ = std::move(resultado);
    resultadoPronto_ = true;
}

// Pairs by position, then checks count and names, so a module whose row sets are missing or out of
// order stops with std::logic_error instead of printing figures under the wrong heads.
std::vector<std::pair<std::string, rowset::RowSet*>> ModuloRelatorio::Conjuntos() {
    const std::vector<rowset::RowSet*> impressos = ConjuntosImpressos();
    if (impressos.size() != quadro_.conjuntos.size())
        throw std::logic_error("O relatório do " + quadro_.quadro + " (" + quadro_.classe +
                               ") não imprime os conjuntos do catálogo");
    std::vector<std::pair<std::string, rowset::RowSet*>> conjuntos;
    for (std::size_t i = 0; i < impressos.size(); ++i) {
        if (impressos[i]->name() != quadro_.conjuntos[i])
            throw std::logic_error("O relatório do " + quadro_.quadro + " imprime " +
                                   quadro_.conjuntos[i] + " em " + impressos[i]->name());
        conjuntos.emplace_back(quadro_.conjuntos[i], impressos[i]);
    }
    return conjuntos;
}

void ModuloRelatorio::VinculaResultado(const statements::ResultadoQuadro& resultado) {
    // Links from the previous result are dropped first, so a click cannot be traced through them.
    conjuntosVinculados_.clear();
    for (const auto& [nome, cds] : Conjuntos()) {
        const rowset::RowSet* calculado = resultado.conjunto(nome);
        if (!calculado)
            throw std::logic_error("O resultado do " + resultado.quadro + " não tem " + nome);
        cds->copyFrom(*calculado);
        // Only a row set showing as many rows as the result is linked. If the result has 12 rows
        // and the module's set shows 10, it still prints, but its row 5 may be another row of the
        // result, so its amounts cannot be traced.
        if (cds->visibleRows() == calculado->visibleRows())
            conjuntosVinculados_.emplace_back(nome, cds->name());
    }
}

std::optional<ValorImpresso> ModuloRelatorio::ValorDoResultado(
    const report::ValueOrigin& origem) const {
    if (origem.empty()) return std::nullopt;
    for (const auto& [conjunto, nomeImpresso] : conjuntosVinculados_)
        if (nomeImpresso == origem.rowSet)
            return ValorImpresso{conjunto, origem.row, origem.field, origem.lastRow};
    return std::nullopt;
}

// Both handlers are needed; with either missing the device gets an empty action. The functions
// look values up at the click, using the links and request current then, so the module must
// outlive the device's use of them.
AcaoValor ModuloRelatorio::acaoValores() {
    if (!detalhamento_.detalhavel || !detalhamento_.detalha) return {};
    return {[this](const report::ValueOrigin& origem) {
                const auto valor = ValorDoResultado(origem);
                return valor && detalhamento_.detalhavel(pedido_.entrada, *valor);
            },
            [this](const report::ValueOrigin& origem) {
                if (const auto valor = ValorDoResultado(origem))
                    detalhamento_.detalha(*this, *valor);
            }};
}

void ModuloRelatorio::PublicaNoPortal(const std::string& dataIniText,
                                      const std::string& dataFimText, const std::string& MesRef) {
    // A refused quarter only skips the publication; imprime still answers true.
    if (!core::ConfereTrimestre(MesRef, dataIniText, dataFimText)) return;
    ExportaPdfRelatorio relatorio(Relatorio_);
    moduloPrincipal().SALVA_WEB(NUVA_EMPRESA_, Chaves().SIGLA, Chaves().Titulo, MesRef, relatorio,
                                "PRESTACAO", "RELPRESTACAO", "Anexos do Ensino - Audesp");
}

void ModuloRelatorio::preparaAssinaturas() {
    core::Tdm& principal = moduloPrincipal();
    // With the question on, the answer is not examined, because printing goes on without
    // signatures as well. With it off, CarregaAssinatura stands first in the condition so that the
    // row is loaded even when the notice is switched off.
    if (PerguntaAssinatura) {
        principal.VerificaAssinatura(NUVA_EMPRESA_);
    } else if (!principal.CarregaAssinatura(NUVA_EMPRESA_) && AvisaSemAssinatura) {
        core::interacao().mensagem(
            "Entidade " + NUVA_EMPRESA_ +
                " sem assinaturas definidas: o relatório sai sem assinaturas.",
            core::TipoMensagem::Informacao, core::Botao::OK);
    }
    assinaturaVerificada_ = true;
}

// Runs at each start of the report, so the unit caption and the entity's rows are those current at
// that moment, not those of the layout's construction.
void ModuloRelatorio::RelatorioBeforePrint() {
    ppUnidade->setText(grUnidIndex != 0 ? "R$ 1000" : "R$ 1");
    copiaFontesEntidade();
    mostraAssinaturas();
}

void ModuloRelatorio::copiaFontesEntidade() {
    core::Tdm& principal = moduloPrincipal();
    rowset::RowSet& cliente = principal.cdsCliente();
    if (!cliente.active()) principal.reabreCliente();
    ppCliente.copyFrom(cliente);
    rowset::RowSet& logo = principal.cdsLogo();
    if (logo.active())
        ppLogo.copyFrom(logo);
    else
        ppLogo.close();
}

void ModuloRelatorio::mostraAssinaturas() {
    // Hiding all three first means that each early return below leaves the report without
    // signature blocks. The pointers are null in a module that never called MontaAssinaturas.
    for (report::Region* regiao : {RegionESQ, RegionCEN, RegionDIR})
        if (regiao) regiao->setVisible(false);
    core::Tdm& principal = moduloPrincipal();
    // Once imprime has asked, the report takes the entity's row as stored now (the user may
    // have defined it in answer to the question) without asking again.
    if (assinaturaVerificada_ ? !principal.CarregaAssinatura(NUVA_EMPRESA_)
                              : !principal.VerificaAssinatura(NUVA_EMPRESA_))
        return;
    rowset::RowSet& assinaturas = principal.CdsAssinatura();
    if (!assinaturas.active()) return;
    DBPAssinatura.copyFrom(assinaturas, true);
    // Each block follows its own flag: a row with only FAZ_CENTRO set shows the centre block
    // alone, in its usual place.
    if (RegionESQ) RegionESQ->setVisible(marcado(DBPAssinatura, "FAZ_ESQUERDA"));
    if (RegionCEN) RegionCEN->setVisible(marcado(DBPAssinatura, "FAZ_CENTRO"));
    if (RegionDIR) RegionDIR->setVisible(marcado(DBPAssinatura, "FAZ_DIREITA"));
}

}  // namespace edumetra::reports

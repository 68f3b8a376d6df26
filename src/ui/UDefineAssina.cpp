// The signature configuration: loading the stored definitions, showing and filling the
// blocks of the chosen entity, and storing its definition.

#include "ui/UDefineAssina.h"

#include <charconv>
#include <cstdint>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>

#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"
#include "platform/rowset/Provider.h"
#include "ui/RegrasAssinatura.h"

namespace edumetra::ui {

namespace {

constexpr const char* kSqlEntidades = "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA";
constexpr const char* kSqlEntidade = "SELECT * FROM TABEMPRESA WHERE EMPRESA = :EMPRESA";
constexpr std::size_t kTamanhoCodigo = 6;  // COD_EMPRESA

QString qt(const std::string& texto) { return QString::fromStdString(texto); }
std::string texto(const QLineEdit* edit) { return edit->text().toStdString(); }

// A row set that lacks one of the signature fields cannot be edited here.
void exigeCamposAssinatura(const rowset::RowSet& cds) {
    rowset::RowSet modelo;
    core::Tdm::DefineCamposAssinatura(modelo);
    for (const auto& campo : modelo.fieldDefs())
        if (cds.fieldIndex(campo.name) < 0)
            throw core::ErroUsuario(
                "O arquivo de assinaturas guardado no banco de dados não tem o campo " +
                campo.name + ".");
}

}  // namespace

TFDefineAssina::TFDefineAssina(core::Tdm& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    montaTela();
    ligaEventos();
}

TFDefineAssina::~TFDefineAssina() { dm_.CdsAssinatura().close(); }

void TFDefineAssina::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_ || evento->spontaneous()) return;
    mostrado_ = true;
    centralizaNaTela();
    FormShow();
}

std::string TFDefineAssina::arquivoAssinaturas() const {
    return core::Caminho("D", dm_.ambiente()) + NOME_XML_ASSINATURA;
}

void TFDefineAssina::FormShow() {
    setWindowTitle(qt(dm_.CaptionForm()));
    preencheEntidades();
    selecionaEntidadeInicial();
    carregaAssinaturas();
    ExibeAssinatura({});
}

void TFDefineAssina::selecionaEntidadeInicial() {
    if (EntidadeInicial.empty()) return;
    const std::string codigo = normalizaCodigoEmpresa(EntidadeInicial);
    for (int i = 0; i < cboEmp->count(); ++i)
        if (codigoDaEntrada(cboEmp->itemText(i).toStdString()) == codigo) {
            cboEmp->setCurrentIndex(i);
            VarCodEMP = codigo;
            return;
        }
}

void TFDefineAssina::preencheEntidades() {
    rowset::RowSet cdsAux("cdsAux");
    auto transacao = dm_.Conexao().begin();
    rowset::openFromQuery(cdsAux, transacao, kSqlEntidades);
    transacao.commit();
    cboEmp->clear();
    if (!cdsAux.isEmpty()) {
        cboEmp->addItem(QStringLiteral("0 - CONSOLIDADO"));
        for (cdsAux.first(); !cdsAux.eof(); cdsAux.next())
            cboEmp->addItem(
                qt(cdsAux.value("EMPRESA").asString() + " - " + cdsAux.value("NOME").asString()));
    }
    cboEmp->setCurrentIndex(cboEmp->count() > 0 ? 0 : -1);
    VarCodEMP = normalizaCodigoEmpresa("0");
}

void TFDefineAssina::cboEmpChange() {
    VarCodEMP = codigoDaEntrada(cboEmp->currentText().toStdString());
    carregaAssinaturas();
    ExibeAssinatura({});
}

// The stored file as the signature row set. A file that cannot be read is reported and left
// as it is in the database; the dialog then starts from an empty set, which replaces the
// stored file only when a definition is confirmed.
void TFDefineAssina::carregaAssinaturas() {
    auto& cds = dm_.CdsAssinatura();
    cds.setFiltered(false);
    cds.setFilter({});
    cds.close();
    const auto arquivo = arquivoAssinaturas();
    if (!dm_.XML_DB_EXISTE(arquivo)) {
        core::Tdm::DefineCamposAssinatura(cds);
        cds.createDataSet();
        dm_.SAVE_XML_DB(cds, arquivo);
    }
    try {
        dm_.LOAD_XML_DB(cds, arquivo);
        exigeCamposAssinatura(cds);
    } catch (const core::ErroUsuario& e) {
        core::Tdm::DefineCamposAssinatura(cds);
        cds.createDataSet();
        avisaArquivoDanificado(e.what());
    }
}

void TFDefineAssina::avisaArquivoDanificado(const std::string& motivo) {
    if (avisouDanificado_) return;
    avisouDanificado_ = true;
    core::interacao().mensagem(
        motivo +
            "\n\nAs assinaturas são exibidas em branco. O arquivo guardado não será alterado "
            "até que uma nova definição seja confirmada; ao confirmar, ele será substituído "
            "e as definições de outras entidades que ele continha não serão recuperadas.",
        core::TipoMensagem::Aviso, core::Botao::OK);
}

void TFDefineAssina::abreAssinaturas() {
    auto& cds = dm_.CdsAssinatura();
    if (cds.active()) return;
    core::Tdm::DefineCamposAssinatura(cds);
    cds.createDataSet();
}

TFDefineAssina::Bloco TFDefineAssina::bloco(const std::string& lado) const {
    if (lado == "ESQ")
        return {CheckESQ,       ComboTipoESQ,    EdtNomeESQ,
                EdtCargoESQ,    EdtCpfESQ,       "Assinatura da Esquerda",
                "FAZ_ESQUERDA", "NOME_ESQUERDA", "CARGO_ESQUERDA",
                "CPF_ESQUERDA", "TIPO_ESQUERDA"};
    if (lado == "CEN")
        return {CheckCEN,       ComboTipoCEN,           EdtNomeCEN,   EdtCargoCEN,
                EdtCpfCEN,      "Assinatura do Centro", "FAZ_CENTRO", "NOME_CENTRO",
                "CARGO_CENTRO", "CPF_CENTRO",           "TIPO_CENTRO"};
    return {CheckDIR,      ComboTipoDIR,   EdtNomeDIR,
            EdtCargoDIR,   EdtCpfDIR,      "Assinatura da Direita",
            "FAZ_DIREITA", "NOME_DIREITA", "CARGO_DIREITA",
            "CPF_DIREITA", "TIPO_DIREITA"};
}

// The stored definition of one block, or of all three (empty side) together with their
// role boxes. A single block's role box is left as it is: the call comes from that box.
void TFDefineAssina::ExibeAssinatura(const std::string& lado) {
    abreAssinaturas();
    const bool todos = lado.empty();
    for (const char* cada : {"ESQ", "CEN", "DIR"})
        if (todos || lado == cada) exibeBloco(bloco(cada), todos);
}

void TFDefineAssina::exibeBloco(const Bloco& b, bool comPapel) {
    auto& cds = dm_.CdsAssinatura();
    const bool achou = cds.locate("COD_EMPRESA", {rowset::Cell(VarCodEMP)});
    b.check->setChecked(achou ? cds.value(b.campoFaz).asBool() : true);
    b.nome->setText(achou ? qt(cds.value(b.campoNome).asString()) : QString());
    b.cargo->setText(achou ? qt(cds.value(b.campoCargo).asString()) : QString());
    b.cpf->setText(achou ? qt(cds.value(b.campoCpf).asString()) : QString());
    if (!comPapel) return;
    int papel = 0;  // the empty entry
    if (achou) papel = cds.value(b.campoTipo).isNull() ? -1 : cds.value(b.campoTipo).asInteger();
    b.tipo->setCurrentIndex(papel);
}

void TFDefineAssina::ComboTipoESQChange() {
    PreencheCargo("ESQ", ComboTipoESQ->currentText().toStdString());
}
void TFDefineAssina::ComboTipoCENChange() {
    PreencheCargo("CEN", ComboTipoCEN->currentText().toStdString());
}
void TFDefineAssina::ComboTipoDIRChange() {
    PreencheCargo("DIR", ComboTipoDIR->currentText().toStdString());
}

// A block filled from the officials of the entity's TABEMPRESA row. The empty entry, or an
// entity without a row (the consolidated "0"), shows the block's stored values again.
void TFDefineAssina::PreencheCargo(const std::string& lado, const std::string& papel) {
    const auto colunas = colunasDoPapel(papel);
    std::int64_t empresa = 0;
    const auto [fim, erro] =
        std::from_chars(VarCodEMP.data(), VarCodEMP.data() + VarCodEMP.size(), empresa);
    if (!colunas || erro != std::errc()) {
        ExibeAssinatura(lado);
        return;
    }
    rowset::RowSet cdsAux("cdsAux");
    auto transacao = dm_.Conexao().begin();
    rowset::openFromQuery(cdsAux, transacao, kSqlEntidade, {{"EMPRESA", empresa}});
    transacao.commit();
    if (cdsAux.isEmpty()) {
        ExibeAssinatura(lado);
        return;
    }
    const auto b = bloco(lado);
    b.nome->setText(qt(cdsAux.value(colunas->nome).asString()));
    b.cargo->setText(qt(cdsAux.value(colunas->cargo).asString()));
    b.cpf->setText(qt(cdsAux.value(colunas->cpf).asString()));
}

void TFDefineAssina::BtnConfirmaClick() {
    if (VarCodEMP.size() > kTamanhoCodigo) {
        core::interacao().mensagem("O código da entidade \"" + VarCodEMP + "\" tem mais de " +
                                       std::to_string(kTamanhoCodigo) +
                                       " dígitos e não pode ser gravado nas assinaturas.",
                                   core::TipoMensagem::Aviso, core::Botao::OK);
        return;
    }
    for (const char* lado : {"ESQ", "CEN", "DIR"}) {
        const Bloco b = bloco(lado);
        if (cpfAceito(texto(b.cpf))) continue;
        core::interacao().mensagem("CPF inválido na " + b.titulo + ": \"" + texto(b.cpf) +
                                       "\". Confira os 11 dígitos, ou deixe o CPF em branco.",
                                   core::TipoMensagem::Aviso, core::Botao::OK);
        b.cpf->setFocus();
        return;  // nothing is stored
    }
    abreAssinaturas();
    auto& cds = dm_.CdsAssinatura();
    if (cds.locate("COD_EMPRESA", {rowset::Cell(VarCodEMP)}))
        cds.edit();
    else
        cds.append();
    cds.setValue("COD_EMPRESA", VarCodEMP);
    for (const char* lado : {"ESQ", "CEN", "DIR"}) gravaBloco(bloco(lado));
    cds.post();
    cds.mergeChangeLog();
    dm_.SAVE_XML_DB(cds, arquivoAssinaturas());
    avisouDanificado_ = false;
    core::interacao().mensagem("Salvo com Sucesso!", core::TipoMensagem::Informacao,
                               core::Botao::OK);
}

void TFDefineAssina::gravaBloco(const Bloco& b) {
    auto& cds = dm_.CdsAssinatura();
    cds.setValue(b.campoFaz, b.check->isChecked());
    cds.setValue(b.campoNome, texto(b.nome));
    cds.setValue(b.campoCargo, texto(b.cargo));
    cds.setValue(b.campoCpf, texto(b.cpf));
    cds.setValue(b.campoTipo, static_cast<std::int32_t>(b.tipo->currentIndex()));
}

void TFDefineAssina::RzBitBtn3Click() { reject(); }

}  // namespace edumetra::ui

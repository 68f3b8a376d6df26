// The signature configuration's window: title strip, entity list, three blocks side by
// side and the buttons; centred on the screen, resizable, the blocks scrolled when the
// screen is narrower than they are.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValidator>

#include "core/BaseDados.h"
#include "ui/RegrasAssinatura.h"
#include "ui/TamanhoNaTela.h"
#include "ui/UDefineAssina.h"

namespace edumetra::ui {

namespace {

constexpr int kLarguraEdit = 230;
constexpr int kTamanhoTexto = 200;
constexpr int kTamanhoCpf = 20;

// Turns whatever is typed or set into upper case.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

QLabel* criaTituloBarra() {
    auto* titulo = new QLabel(QStringLiteral("   DEFINIÇÕES DE ASSINATURAS PARA RELATÓRIOS"));
    titulo->setObjectName(QStringLiteral("tituloBarra"));
    titulo->setTextFormat(Qt::PlainText);
    titulo->setMinimumHeight(30);
    titulo->setStyleSheet(QStringLiteral(
        "QLabel { background-color: #1f4e79; color: white; font-weight: bold; font-size: 11pt; }"));
    return titulo;
}

QFrame* criaSeparador() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    return linha;
}

}  // namespace

QLineEdit* TFDefineAssina::criaEdit(const QString& nomeObjeto, int tamanho) {
    auto* edit = new QLineEdit;
    edit->setObjectName(nomeObjeto);
    edit->setMaxLength(tamanho);
    edit->setValidator(new Maiusculas(edit));
    edit->setMinimumWidth(kLarguraEdit);
    return edit;
}

QWidget* TFDefineAssina::criaBloco(const QString& titulo, const QString& sufixo, QGroupBox*& grupo,
                                   QCheckBox*& check, QComboBox*& tipo, QLineEdit*& nome,
                                   QLineEdit*& cargo, QLineEdit*& cpf) {
    grupo = new QGroupBox(titulo);
    grupo->setObjectName(QStringLiteral("Grupo") + sufixo);
    check = new QCheckBox(QStringLiteral("Mostrar Assinatura no Relatorio"));
    check->setObjectName(QStringLiteral("Check") + sufixo);
    tipo = new QComboBox;
    tipo->setObjectName(QStringLiteral("ComboTipo") + sufixo);
    for (const char* papel : kPapeisAssinatura) tipo->addItem(QString::fromUtf8(papel));
    nome = criaEdit(QStringLiteral("EdtNome") + sufixo, kTamanhoTexto);
    cargo = criaEdit(QStringLiteral("EdtCargo") + sufixo, kTamanhoTexto);
    cpf = criaEdit(QStringLiteral("EdtCpf") + sufixo, kTamanhoCpf);

    auto* formulario = new QFormLayout(grupo);
    formulario->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formulario->addRow(check);
    formulario->addRow(QStringLiteral("Redefinir para:"), tipo);
    formulario->addRow(criaSeparador());
    formulario->addRow(QStringLiteral("Nome:"), nome);
    formulario->addRow(QStringLiteral("Cargo:"), cargo);
    formulario->addRow(QStringLiteral("CPF:"), cpf);
    return grupo;
}

void TFDefineAssina::montaTela() {
    setObjectName(QStringLiteral("FDefineAssina"));
    setModal(true);
    tituloBarra = criaTituloBarra();

    cboEmp = new QComboBox;
    cboEmp->setObjectName(QStringLiteral("cboEmp"));
    cboEmp->setMinimumWidth(200);
    cboEmp->setMinimumContentsLength(40);
    cboEmp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboEmp->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* linhaEntidade = new QHBoxLayout;
    linhaEntidade->addWidget(new QLabel(QStringLiteral("Entidade:")));
    linhaEntidade->addWidget(cboEmp, 1);
    linhaEntidade->addStretch();

    auto* areaBlocos = new QWidget;
    auto* blocos = new QHBoxLayout(areaBlocos);
    blocos->setContentsMargins(0, 0, 0, 0);
    blocos->setSpacing(12);
    blocos->addWidget(criaBloco(QStringLiteral("Assinatura da Esquerda"), QStringLiteral("ESQ"),
                                GrupoESQ, CheckESQ, ComboTipoESQ, EdtNomeESQ, EdtCargoESQ,
                                EdtCpfESQ));
    blocos->addWidget(criaBloco(QStringLiteral("Assinatura do Centro"), QStringLiteral("CEN"),
                                GrupoCEN, CheckCEN, ComboTipoCEN, EdtNomeCEN, EdtCargoCEN,
                                EdtCpfCEN));
    blocos->addWidget(criaBloco(QStringLiteral("Assinatura da Direita"), QStringLiteral("DIR"),
                                GrupoDIR, CheckDIR, ComboTipoDIR, EdtNomeDIR, EdtCargoDIR,
                                EdtCpfDIR));

    btnconfirma = new QPushButton(QStringLiteral("&Confirmar"));
    btnconfirma->setObjectName(QStringLiteral("btnconfirma"));
    rzbitbtn3 = new QPushButton(QStringLiteral("Fecha&r"));
    rzbitbtn3->setObjectName(QStringLiteral("rzbitbtn3"));
    for (auto* botao : {btnconfirma, rzbitbtn3}) {
        botao->setAutoDefault(false);
        botao->setMinimumWidth(100);
    }
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(8);
    botoes->addStretch();
    botoes->addWidget(btnconfirma);
    botoes->addWidget(rzbitbtn3);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 10, 12, 12);
    corpo->setSpacing(10);
    corpo->addLayout(linhaEntidade);
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("rolagemBlocos"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(areaBlocos);
    rolagem->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    corpo->addWidget(rolagem, 1);
    corpo->addWidget(criaSeparador());
    corpo->addLayout(botoes);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(0, 0, 0, 0);
    tela->setSpacing(0);
    tela->addWidget(tituloBarra);
    tela->addLayout(corpo);
    setSizeGripEnabled(true);
}

void TFDefineAssina::ligaEventos() {
    connect(cboEmp, &QComboBox::activated, this, [this] { cboEmpChange(); });
    connect(ComboTipoESQ, &QComboBox::activated, this, [this] { ComboTipoESQChange(); });
    connect(ComboTipoCEN, &QComboBox::activated, this, [this] { ComboTipoCENChange(); });
    connect(ComboTipoDIR, &QComboBox::activated, this, [this] { ComboTipoDIRChange(); });
    connect(btnconfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(rzbitbtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
}

void TFDefineAssina::centralizaNaTela() { ajustaATela(*this, sizeHint()); }

}  // namespace edumetra::ui

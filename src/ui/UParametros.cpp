#include "ui/UParametros.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Configuracao.h"
#include "ui/AplicacaoEnsino.h"
#include "ui/IdentidadeVisual.h"

namespace edumetra::ui {

namespace {

constexpr const char* kSecao = "EDUMETRA";
constexpr const char* kChave = "QUADRO2";

QWidget* barraTitulo(QWidget* pai) {
    auto* barra = new QLabel(QStringLiteral("Parâmetro para o Quadro 2"), pai);
    QFont fonte = barra->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 1);
    barra->setFont(fonte);
    barra->setAlignment(Qt::AlignCenter);
    barra->setFixedHeight(36);
    barra->setAutoFillBackground(true);
    QPalette paleta = barra->palette();
    paleta.setColor(QPalette::Window, kCorTeal);
    paleta.setColor(QPalette::WindowText, Qt::white);
    barra->setPalette(paleta);
    return barra;
}

}  // namespace

TfrmParamentros::TfrmParamentros(core::Ambiente ambiente, QWidget* parent)
    : QDialog(parent), ambiente_(std::move(ambiente)) {
    setObjectName(QStringLiteral("frmParamentros"));
    setWindowTitle(QStringLiteral("Parâmetros"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(barraTitulo(this));

    rgPrevisao = new QGroupBox(QStringLiteral(" Valores da Previsão "), this);
    rbOrcamento = new QRadioButton(QStringLiteral("por Orçamento"), rgPrevisao);
    rbCronograma = new QRadioButton(QStringLiteral("por Cronograma de Arrecadação"), rgPrevisao);
    auto* itens = new QVBoxLayout(rgPrevisao);
    itens->addWidget(rbOrcamento);
    itens->addWidget(rbCronograma);
    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(16, 8, 16, 8);
    meio->addWidget(rgPrevisao);
    layout->addLayout(meio);

    Button1 = new QPushButton(QStringLiteral("Sair"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addSpacing(16);
    layout->addLayout(botoes);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

void TfrmParamentros::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (preparado_) return;
    preparado_ = true;
    try {
        FormShow();
    } catch (...) {
        trataExcecao(std::current_exception());
    }
}

void TfrmParamentros::done(int resultado) {
    preparado_ = false;
    QDialog::done(resultado);
}

void TfrmParamentros::FormShow() {
    const std::string valor = core::LerConfiguracao(ambiente_).read(kSecao, kChave);
    (valor.empty() || valor == "O" ? rbOrcamento : rbCronograma)->setChecked(true);
}

void TfrmParamentros::Button1Click() {
    try {
        core::IniFile nuva = core::LerConfiguracao(ambiente_);
        nuva.write(kSecao, kChave, rbCronograma->isChecked() ? "C" : "O");
        nuva.save();
    } catch (...) {
        trataExcecao(std::current_exception());
        return;
    }
    accept();
}

}  // namespace edumetra::ui

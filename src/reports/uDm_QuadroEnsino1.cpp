#include "reports/uDm_QuadroEnsino1.h"

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "1";
const RegistroModulo<TdmQuadroEnsino1> registro{kEntrada};

const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kLegendaVersao =
    "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino -  (Layout de acordo com "
    "Quadro 1 - AUDESP)";

const MedidasLayout kMedidas{};

}  // namespace

TdmQuadroEnsino1::TdmQuadroEnsino1(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ1);
    montaCabecalho();
    montaGrupo();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    Relatorio_.summary().setHeight(68.5);
    MontaAssinaturas(Relatorio_.summary(), 40.0, {37.3, 104.2, 171.7});
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino1::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(36.0);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Receitas de Impostos", kMedidas);
    const double largura = kMedidas.reguaDir - kMedidas.reguaEsq;
    cab.addLabel({kMedidas.reguaEsq, 29.4, largura, 4.2},
                 QStringLiteral("Base de Cálculo para Aplicação no Ensino"), roman(10, true, true),
                 Align::Center);
    cab.addRule(kMedidas.reguaEsq, 34.7, largura);
}

void TdmQuadroEnsino1::montaGrupo() {
    report::Group& grupo = Relatorio_.addGroup("QUADRO");
    grupo.setNewPage(true);
    grupo.setReprintHeader(true);
    report::Band& cab = grupo.header();
    cab.setHeight(13.0);
    cab.addLabel({19.1, 4.8, 60.0, 3.5}, QStringLiteral("Discriminação"), roman(8, true));
    struct Coluna {
        double esquerda, direita;
        const char* linha1;
    };
    const Coluna colunas[] = {{164.8, 195.8, "Previsão Inicial"},
                              {196.9, 228.1, "Previsão Atualizada"},
                              {230.2, 261.1, "Arrecadação"}};
    for (const Coluna& c : colunas) {
        const double largura = c.direita - c.esquerda;
        cab.addLabel({c.esquerda, 0.8, largura, 3.5}, QString::fromUtf8(c.linha1), roman(8, true),
                     Align::Right);
        const QString linha2 =
            c.esquerda == 230.2 ? QStringLiteral("até o Período") : QStringLiteral("do Exercício");
        cab.addLabel({c.esquerda, 5.0, largura, 3.5}, linha2, roman(8, true), Align::Right);
    }
    cab.addRule(kMedidas.reguaEsq, 9.3, kMedidas.reguaDir - kMedidas.reguaEsq);
}

void TdmQuadroEnsino1::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(4.0);
    campoTitulo_ = &det.addField({19.1, 0.3, 137.8, 3.5}, "TITULO", roman(8));
    const std::pair<const char*, double> valores[] = {
        {"PREV_INICIAL", 164.8}, {"PREV_ATUAL", 197.1}, {"ACUMULADO", 230.2}};
    for (std::size_t i = 0; i < 3; ++i)
        valores_[i] = &det.addField({valores[i].second, 0.3, 31.0, 3.5}, valores[i].first, roman(8),
                                    Align::Right, QString::fromLatin1(kFormatoValor));
    det.setBeforePrint([this] { ppDetailBand1BeforePrint(); });
}

void TdmQuadroEnsino1::ppDetailBand1BeforePrint() {
    const QString titulo = QString::fromStdString(cdsQ1.value("TITULO").asString());
    const bool negrito = !titulo.left(10).trimmed().isEmpty();
    campoTitulo_->setBold(negrito);
    for (report::DataField* campo : valores_) campo->setBold(negrito);
}

std::vector<rowset::RowSet*> TdmQuadroEnsino1::ConjuntosImpressos() { return {&cdsQ1}; }

}  // namespace edumetra::reports

/*
 * Lays out a portrait statement in which each row of cdsQ8 prints as one line with a caption and a
 * value. The constructor defines the row set's fields, replaces the page setup, and then fills the
 * header, detail, footer and signature bands. The entity block is shared with other modules and
 * narrowed afterwards, while the title, unit and footer are placed here directly.
 */
#include "reports/uDm_QuadroEnsino8.h"

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "7";
// The entry key is "7" although the class name ends in 8; the base constructor receives the same
// key.
const RegistroModulo<TdmQuadroEnsino8> registro{kEntrada};

const char* const kTitulo = "Cálculo Estimado do Repasse Decendial no Trimestre";

// The shared header and footer parts fitted to the portrait page.
const MedidasLayout kMedidas{.reguaEsq = 18.8,
                             .reguaDir = 190.0,
                             .periodoEsq = 135.7,
                             .periodoDir = 189.1,
                             .anexoEsq = 167.0,
                             .anexoDir = 189.2,
                             .anexoTopo = 9.8,
                             .unidadeEsq = 176.0,
                             .paginaEsq = 160.0};

const double kTituloDir = 167.8;
const double kLarguraEntidade = 147.9;

// The entity's name and address end within the portrait width.
void estreitaEntidade(report::Band& cabecalho) {
    // Works on components already in the band, so it must follow MontaBlocoEntidade. Anything that
    // is not a data field gives a null cast and is skipped, and only the width of the two matching
    // boxes changes.
    for (const auto& componente : cabecalho.components()) {
        auto* campo = dynamic_cast<report::DataField*>(componente.get());
        if (!campo || (campo->field() != "CLNT1" && campo->field() != "ENDERE")) continue;
        report::Box box = campo->box();
        box.width = kLarguraEntidade;
        campo->setBox(box);
    }
}

}  // namespace

TdmQuadroEnsino8::TdmQuadroEnsino8(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    cdsQ8.addField("QUADRO", rowset::FieldType::Integer);
    cdsQ8.addField("SEQ", rowset::FieldType::Integer);
    cdsQ8.addField("TITULO", rowset::FieldType::Text, 255);
    // The value is stored as text, so the detail band prints it as it stands, without a number
    // format.
    cdsQ8.addField("VALOR", rowset::FieldType::Text, 25);

    MontaPagina();
    // Set after MontaPagina so that the portrait page is the setup that stands.
    Relatorio_.setPage(report::PageSetup::a4Portrait(6.35));
    Relatorio_.setPipeline(&cdsQ8);
    montaCabecalho();
    montaDetalhe();
    montaRodape();
    // With the signatures placed at 15.0, the band leaves 25.0 for them.
    Relatorio_.summary().setHeight(40.0);
    MontaAssinaturas(Relatorio_.summary(), 15.0, {5.0, 67.7, 128.9});
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino8::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(32.0);
    MontaBlocoEntidade(cab, kMedidas);
    estreitaEntidade(cab);
    const double largura = kMedidas.reguaDir - kMedidas.reguaEsq;
    cab.addRule(kMedidas.reguaEsq, 22.5, largura);
    // The title is centred in its own box, 18.8 to 167.8, not between the rules, which leaves 8.2
    // free before the unit box at 176.0.
    TITULO = &cab.addLabel({kMedidas.reguaEsq, 23.5, kTituloDir - kMedidas.reguaEsq, 4.6},
                           QString::fromUtf8(kTitulo), roman(11, true), Align::Center);
    ppUnidade =
        &cab.addLabel({kMedidas.unidadeEsq, 23.5, kMedidas.reguaDir - kMedidas.unidadeEsq, 3.5},
                      QStringLiteral("R$ 1"), roman(8), Align::Right);
    cab.addRule(kMedidas.reguaEsq, 28.6, largura);
}

void TdmQuadroEnsino8::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(9.8);
    // The caption ends at 20.4 + 83.6 = 104.0 and the value runs from 105.8 to 137.6, inside the
    // rule that closes at 141.3.
    det.addField({20.4, 3.0, 83.6, 4.2}, "TITULO", roman(9, true));
    det.addField({105.8, 3.0, 31.8, 4.2}, "VALOR", roman(9, true), Align::Right);
    det.addRule(kMedidas.reguaEsq, 8.8, 141.3 - kMedidas.reguaEsq);
}

void TdmQuadroEnsino8::montaRodape() {
    report::Band& rodape = Relatorio_.pageFooter();
    rodape.setHeight(11.9);
    rodape.addRule(kMedidas.reguaEsq, 1.6, kMedidas.reguaDir - kMedidas.reguaEsq);
    // Both left-hand texts stop where the page number begins, at 160.0, so a long one cannot run
    // into it.
    const double largura = kMedidas.paginaEsq - kMedidas.reguaEsq;
    rodape.addLabel({kMedidas.reguaEsq, 2.6, largura, 3.2}, QString::fromUtf8(kTitulo) + u' ',
                    roman(7));
    // Created without text; the pointer kept in ppLabelVersao is the handle for setting one later.
    ppLabelVersao = &rodape.addLabel({kMedidas.reguaEsq, 6.0, largura, 3.2}, QString(), roman(7));
    rodape.addPageNumber({kMedidas.paginaEsq, 6.3, 189.1 - kMedidas.paginaEsq, 3.5}, roman(8),
                         Align::Right);
}

std::vector<rowset::RowSet*> TdmQuadroEnsino8::ConjuntosImpressos() { return {&cdsQ8}; }

}  // namespace edumetra::reports

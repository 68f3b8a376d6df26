/*
 * Defines the columns of the shared row sets and readies a row set for filling. A caller passes
 * one of the layout functions to preparaConjunto, which applies it only while the row set has no
 * fields.
 */
#include "statements/CamposQuadros.h"

#include <string>

namespace edumetra::statements {

using rowset::FieldType;
using rowset::RowSet;

// On a row set that already has fields the layout argument is ignored, so one row set must keep to
// one layout for its whole life.
void preparaConjunto(RowSet& cds, void (*defineCampos)(RowSet&)) {
    cds.close();
    if (!cds.hasFieldDefs()) {
        defineCampos(cds);
        cds.createDataSet();
    }
    // A reused row set was closed above and skipped the creation step, so it needs opening here;
    // the check avoids opening one that is already active.
    if (!cds.active()) cds.open();
}

void defineCamposReceitas(RowSet& cds) {
    cds.addField("ORDEM", FieldType::Integer);
    cds.addField("GRUPO", FieldType::Text, 80);
    cds.addField("SUBGRUPO", FieldType::Text, 80);
    cds.addField("TITULO", FieldType::Text, 80);
    cds.addField("VALOR1", FieldType::Double);
    cds.addField("VALOR2", FieldType::Double);
}

void defineCamposResultado(RowSet& cds) {
    cds.addField("ORDEM", FieldType::Integer);
    cds.addField("GRUPO", FieldType::Text, 80);
    cds.addField("COLUNA1", FieldType::Text, 80);
    cds.addField("COLUNA2", FieldType::Text, 80);
    cds.addField("VALOR1", FieldType::Double);
    cds.addField("VALOR2", FieldType::Double);
}

void defineCamposAplicacao(RowSet& cds) {
    cds.addField("QUADRO", FieldType::Integer);
    cds.addField("ORDEM", FieldType::Integer);
    cds.addField("GRUPO", FieldType::Text, 255);
    cds.addField("SUBGRUPO", FieldType::Text, 255);
    cds.addField("TITULO", FieldType::Text, 255);
    // Amount and percentage alternate: DOTACAO, DOTACAO_PER, EMPENHADO, EMPENHADO_PER and so on.
    for (const char* campo : {"DOTACAO", "EMPENHADO", "LIQUIDADO", "PAGO"}) {
        cds.addField(campo, FieldType::Double);
        cds.addField(std::string(campo) + "_PER", FieldType::Double);
    }
}

}  // namespace edumetra::statements

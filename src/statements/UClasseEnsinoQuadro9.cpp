#include "statements/UClasseEnsinoQuadro9.h"

namespace edumetra::statements {

using rowset::FieldType;
using rowset::RowSet;

namespace {

// Opens CDS, defining its fields first when it has none.
template <typename Define>
void preparaCds(RowSet& cds, Define define) {
    cds.close();
    if (!cds.hasFieldDefs()) {
        define(cds);
        cds.createDataSet();
    }
    cds.open();
}

}  // namespace

void TEnsinoQ9::DefineCamposA(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("GRUPO", FieldType::Text, 100);
    CDS.addField("TITULO", FieldType::Text, 100);
    CDS.addField("VALOR", FieldType::Text, 25);
}

void TEnsinoQ9::DefineCamposB(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("ORDEM", FieldType::Integer);
    CDS.addField("GRUPO", FieldType::Text, 255);
    CDS.addField("TITULO", FieldType::Text, 255);
    for (const char* campo : {"EMPENHADO", "EMPENHADO_PER", "LIQUIDADO", "LIQUIDADO_PER", "PAGO",
                              "PAGO_PER"})
        CDS.addField(campo, FieldType::Double);
}

// The computations are filled in as Quadros 6 and 7 land; until then both parts are empty.
void TEnsinoQ9::GeraQuadroA(db::Connection& /*Conexao*/, RowSet& CDS) {
    preparaCds(CDS, DefineCamposA);
    CDS.setIndexFieldNames("SEQ");
}

void TEnsinoQ9::GeraQuadroB(db::Connection& /*Conexao*/, RowSet& CDS) {
    preparaCds(CDS, DefineCamposB);
}

}  // namespace edumetra::statements

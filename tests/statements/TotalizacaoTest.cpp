#include <gtest/gtest.h>

#include "statements/Totalizacao.h"

namespace edumetra::statements {
namespace {

using rowset::FieldType;
using rowset::RowSet;

// Lines 2 and 30 hold 100.25 and 50.10 in each amount; line 99 is the total row.
RowSet linhas() {
    RowSet cds;
    cds.addField("SEQ", FieldType::Integer);
    for (const char* campo : {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"})
        cds.addField(campo, FieldType::Double);
    cds.createDataSet();
    auto linha = [&](int seq, rowset::Cell valor) {
        cds.append();
        cds.setValue("SEQ", seq);
        for (const char* campo : {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"})
            cds.setValue(campo, valor);
        cds.post();
    };
    linha(2, 100.25);
    linha(30, 50.10);
    linha(7, 0.0);
    linha(99, nullptr);
    return cds;
}

TEST(TotalizaLinha, Formulas) {
    struct Caso {
        const char* formula;
        double esperado;
    } casos[] = {
        {"2+30+", 150.35},  {"2+30-", 50.15},    // the operator stands behind its operand
        {"30-2+", 50.15},   {"2+30*", 5022.53},  // 100.25 * 50.10 = 5022.525 -> 5022.53
        {"2+30/", 2.0},                          // 100.25 / 50.10 = 2.0009...
        {"2+7/", 0.0},       // dividing by a line whose first amount is 0 gives 0
        {"2+55+", 100.25},   // a line without rows adds 0
        {"2+30+2", 150.35},  // text after the last operator is ignored
        {"0002+", 100.25},   // numbers compare numerically
    };
    for (const auto& c : casos) {
        RowSet cds = linhas();
        statements::totalizaLinha(cds, "SEQ", 99, c.formula,
                                  {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"});
        ASSERT_TRUE(cds.locate("SEQ", {rowset::Cell(99)}));
        for (const char* campo : {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"})
            EXPECT_DOUBLE_EQ(cds.value(campo).asDouble(), c.esperado) << c.formula << " " << campo;
        EXPECT_FALSE(cds.filtered()) << c.formula;
    }
}

TEST(TotalizaLinha, SemLinhaDeTotalNadaMuda) {
    RowSet cds = linhas();
    statements::totalizaLinha(cds, "SEQ", 123, "2+30+",
                              {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"});
    ASSERT_TRUE(cds.locate("SEQ", {rowset::Cell(99)}));
    EXPECT_TRUE(cds.value("ACUMULADO").isNull());
    EXPECT_EQ(cds.recordCount(), 4u);
}

}  // namespace
}  // namespace edumetra::statements

// The filter language of the row set: selection by expression, and syntax errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

namespace {

struct Line {
    int quadro;
    int seq;
    Cell receita;
    std::string titulo;
    Cell valor;
};

// Rows stored in this order; the expected results below list SEQ in storage order.
const std::vector<Line> lines = {
    {1, 2, "1112", "Impostos", 100.5},      {1, 61, "13210000", "Receita patrimonial", 0.0},
    {1, 3, "1321", "receita", -5.0},        {2, 30, nullptr, "Deduções", nullptr},
    {2, 31, "*", "Conta 'especial'", 2.25}, {2, 610, "11125", "Ação", 7.0},
};

void fill(RowSet& rs) {
    rs.addField("QUADRO", FieldType::Integer);
    rs.addField("SEQ", FieldType::Integer);
    rs.addField("RECEITA", FieldType::Text, 13);
    rs.addField("TITULO", FieldType::Text, 255);
    rs.addField("VALOR", FieldType::Double);
    rs.createDataSet();
    for (const Line& l : lines) {
        rs.append();
        rs.setValue("QUADRO", l.quadro);
        rs.setValue("SEQ", l.seq);
        rs.setValue("RECEITA", l.receita);
        rs.setValue("TITULO", l.titulo);
        rs.setValue("VALOR", l.valor);
        rs.post();
    }
}

std::vector<int> visibleSeqs(RowSet& rs) {
    std::vector<int> seqs;
    for (rs.first(); !rs.eof(); rs.next()) seqs.push_back(rs.value("SEQ").asInteger());
    return seqs;
}

struct Case {
    const char* expression;
    std::vector<int> seqs;
};

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override { fill(rs); }
    RowSet rs{"cdsTeste"};
};

TEST_F(FilterTest, SelectsTheRowsOfEachExpression) {
    const std::vector<int> all = {2, 61, 3, 30, 31, 610};
    const std::vector<Case> cases = {
        // numbers compare numerically with numeric fields, whatever the leading zeros
        {"SEQ = 0002", {2}},
        {"SEQ = 0061", {61}},
        {"SEQ = '0061'", {61}},
        {"SEQ = 61.5", {}},
        {"seq = 61", {61}},
        {"[SEQ] = 3", {3}},
        {"SEQ > 30", {61, 31, 610}},
        {"SEQ <= 3", {2, 3}},
        {"VALOR >= 2.25", {2, 31, 610}},
        {"VALOR < -1", {3}},
        // prefix with a trailing asterisk, for = and <>; a lone asterisk is literal
        {"RECEITA <> '1321*'", {2, 30, 31, 610}},
        {"RECEITA = '1321*'", {61, 3}},
        {"RECEITA = '1*'", {2, 61, 3, 610}},
        {"RECEITA = '*'", {31}},
        {"RECEITA = '1321'", {3}},
        {"RECEITA <> '1321'", {2, 61, 30, 31, 610}},
        {"RECEITA = 1112", {2}},
        // text is case-sensitive; '' stands for a quote
        {"TITULO = 'receita'", {3}},
        {"TITULO = 'Receita'", {}},
        {"TITULO = 'Conta ''especial'''", {31}},
        // LIKE
        {"TITULO LIKE 'Receita%'", {61}},
        {"TITULO LIKE '%eceita%'", {61, 3}},
        {"TITULO LIKE 'A_ão'", {610}},
        {"TITULO LIKE '_ç__'", {610}},
        {"TITULO LIKE 'Impostos'", {2}},
        {"TITULO LIKE 'Impost'", {}},
        {"TITULO LIKE '%'", all},
        {"TITULO NOT LIKE '%a%'", {2, 30, 610}},  // 'ã' is not 'a'
        // IN
        {"SEQ IN (2, 30, 0061)", {2, 61, 30}},
        {"RECEITA IN ('1112', '1321')", {2, 3}},
        {"SEQ NOT IN (2, 3, 61)", {30, 31, 610}},
        // AND binds tighter than OR; NOT; parentheses; keywords in any case
        {"QUADRO = 1 AND VALOR > 0", {2}},
        {"QUADRO = 2 OR SEQ = 2 AND VALOR < 0", {30, 31, 610}},
        {"(QUADRO = 2 OR SEQ = 2) AND VALOR > 0", {2, 31, 610}},
        {"NOT QUADRO = 1", {30, 31, 610}},
        {"NOT (QUADRO = 1 OR SEQ = 30)", {31, 610}},
        {"quadro = 1 and not receita = '1321*'", {2}},
        {"SEQ = 2 or SEQ = 3 Or SEQ = 30", {2, 3, 30}},
        // null: a null text reads as ''; a null number equals nothing and differs from all
        {"RECEITA = ''", {30}},
        {"VALOR = 0", {61}},
        {"VALOR <> 0", {2, 3, 30, 31, 610}},
        {"VALOR < 1", {61, 3}},
        {"RECEITA IS NULL", {30}},
        {"VALOR IS NOT NULL", {2, 61, 3, 31, 610}},
        // blank: every row
        {"", all},
        {"   ", all},
    };
    rs.setFiltered(true);
    for (const Case& c : cases) {
        rs.setFilter(c.expression);
        EXPECT_EQ(visibleSeqs(rs), c.seqs) << c.expression;
        EXPECT_EQ(rs.recordCount(), c.seqs.size()) << c.expression;
    }
}

TEST_F(FilterTest, FilterActsOnlyWhileFiltered) {
    rs.setFilter("QUADRO = 2");
    EXPECT_EQ(rs.recordCount(), 6u);
    rs.setFiltered(true);
    EXPECT_EQ(visibleSeqs(rs), (std::vector<int>{30, 31, 610}));
    rs.setFiltered(false);
    EXPECT_EQ(rs.recordCount(), 6u);
}

TEST_F(FilterTest, AppliesToRowsPostedLater) {
    rs.setFilter("QUADRO = 2");
    rs.setFiltered(true);
    rs.last();
    const std::size_t before = rs.recordCount();
    rs.append();
    rs.setValue("QUADRO", 1);
    rs.setValue("SEQ", 99);
    rs.post();  // does not pass: leaves the view, the cursor stays on a visible row
    EXPECT_EQ(rs.recordCount(), before);
    EXPECT_EQ(rs.value("QUADRO").asInteger(), 2);
    rs.append();
    rs.setValue("QUADRO", 2);
    rs.setValue("SEQ", 98);
    rs.post();
    EXPECT_EQ(rs.recordCount(), before + 1);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 98);
    EXPECT_EQ(rs.allRows().size(), lines.size() + 2);
}

struct ErrorCase {
    const char* expression;
    std::size_t position;  // 1-based character position
};

TEST_F(FilterTest, SyntaxErrorsNameTheExpressionAndPosition) {
    const std::vector<ErrorCase> cases = {
        {"SEQ = = 2", 7},                   // missing operand
        {"SEQ =", 6},                       // missing operand at the end
        {"FOO = 1", 1},                     // unknown field
        {"TITULO = 'abc", 10},              // unclosed quote
        {"SEQ = 1 2", 9},                   // stray token
        {"SEQ == 1", 5},                    // unknown operator
        {"SEQ != 1", 5},                    // unknown operator
        {"SEQ # 1", 5},                     // unknown character
        {"SEQ 1", 5},                       // no operator
        {"(SEQ = 1", 9},                    // unclosed parenthesis
        {"SEQ = 1 AND", 12},                // AND without its right side
        {"AND SEQ = 1", 1},                 // keyword where a field belongs
        {"SEQ = 'abc'", 7},                 // not a number for a numeric field
        {"SEQ IN (1, )", 12},               // empty item
        {"SEQ IN 1", 8},                    // IN without its list
        {"TITULO = 'Ação' AND X = 1", 21},  // positions count characters, not bytes
        {"SEQ = 1 OR OR SEQ = 2", 12},
        {"RECEITA IS 1", 12},
    };
    for (const ErrorCase& c : cases) {
        try {
            rs.setFilter(c.expression);
            ADD_FAILURE() << "accepted: " << c.expression;
        } catch (const FilterError& e) {
            EXPECT_EQ(e.position(), c.position) << c.expression << " -> " << e.what();
            EXPECT_EQ(e.expression(), c.expression);
            const std::string what = e.what();
            EXPECT_NE(what.find("posição " + std::to_string(c.position)), std::string::npos)
                << what;
            EXPECT_NE(what.find(std::string("'") + c.expression + "'"), std::string::npos) << what;
        }
    }
}

TEST_F(FilterTest, ErrorMessageIsPortuguese) {
    try {
        rs.setFilter("SEQ = = 2");
        FAIL();
    } catch (const FilterError& e) {
        EXPECT_STREQ(e.what(), "Filtro inválido na posição 7: valor esperado em 'SEQ = = 2'");
    }
}

TEST_F(FilterTest, RejectedFilterLeavesThePreviousOneInForce) {
    rs.setFilter("QUADRO = 1");
    rs.setFiltered(true);
    EXPECT_THROW(rs.setFilter("QUADRO = "), FilterError);
    EXPECT_EQ(rs.filter(), "QUADRO = 1");
    EXPECT_EQ(visibleSeqs(rs), (std::vector<int>{2, 61, 3}));
}

TEST(FilterBeforeFields, IsCheckedWhenTheRowSetOpens) {
    RowSet rs;
    rs.setFilter("SEQ = 1");  // no fields yet: kept and parsed on opening
    rs.setFiltered(true);
    rs.addField("SEQ", FieldType::Integer);
    rs.createDataSet();
    for (int seq : {1, 2, 1}) {
        rs.append();
        rs.setValue("SEQ", seq);
        rs.post();
    }
    EXPECT_EQ(rs.recordCount(), 2u);

    RowSet bad;
    bad.setFilter("NADA = 1");
    bad.addField("SEQ", FieldType::Integer);
    EXPECT_THROW(bad.createDataSet(), FilterError);
    EXPECT_FALSE(bad.active());
}

}  // namespace

}  // namespace edumetra::rowset

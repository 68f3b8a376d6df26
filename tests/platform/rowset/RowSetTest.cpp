// The row set: life cycle, editing, cursor, index order, locate and copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

namespace {

void defineQuadro(RowSet& rs) {
    rs.addField("QUADRO", FieldType::Integer);
    rs.addField("SEQ", FieldType::Integer);
    rs.addField("RECEITA", FieldType::Text, 13);
    rs.addField("TITULO", FieldType::Text, 255);
    rs.addField("ACUMULADO", FieldType::Double);
}

void addRow(RowSet& rs, int quadro, int seq, Cell receita, double acumulado = 0) {
    rs.append();
    rs.setValue("QUADRO", quadro);
    rs.setValue("SEQ", seq);
    rs.setValue("RECEITA", std::move(receita));
    rs.setValue("ACUMULADO", acumulado);
    rs.post();
}

std::vector<int> seqsInCursorOrder(RowSet& rs) {
    std::vector<int> seqs;
    for (rs.first(); !rs.eof(); rs.next()) seqs.push_back(rs.value("SEQ").asInteger());
    return seqs;
}

class RowSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        defineQuadro(rs);
        rs.createDataSet();
    }
    RowSet rs{"cdsQ1"};
};

TEST(RowSetLifeCycle, NeedsFieldDefinitionsToOpen) {
    RowSet rs;
    EXPECT_THROW(rs.createDataSet(), std::logic_error);
    EXPECT_THROW(rs.open(), std::logic_error);
    EXPECT_EQ(rs.state(), RowSet::State::Inactive);
}

TEST(RowSetLifeCycle, CloseKeepsDefinitionsAndDropsRows) {
    RowSet rs;
    defineQuadro(rs);
    rs.createDataSet();
    rs.setIndexFieldNames("SEQ");
    addRow(rs, 1, 5, "1112");
    addRow(rs, 1, 6, "1113");
    rs.close();
    EXPECT_FALSE(rs.active());
    EXPECT_EQ(rs.fieldDefs().size(), 5u);
    EXPECT_THROW(rs.addField("QUADRO", FieldType::Integer), std::invalid_argument);  // duplicate
    rs.open();
    EXPECT_TRUE(rs.isEmpty());
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.indexFieldNames(), "SEQ");
    addRow(rs, 2, 7, "1114");
    EXPECT_EQ(rs.recordCount(), 1u);
    EXPECT_THROW(rs.addField("NOVO", FieldType::Integer), std::logic_error);  // open
}

TEST_F(RowSetTest, AppendPostAndCancel) {
    addRow(rs, 1, 10, "1112");
    rs.append();
    EXPECT_EQ(rs.state(), RowSet::State::Insert);
    EXPECT_TRUE(rs.value("SEQ").isNull());
    rs.setValue("SEQ", 11);
    rs.cancel();
    EXPECT_EQ(rs.recordCount(), 1u);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 10);  // back on the row before the append

    rs.edit();
    rs.setValue("ACUMULADO", 9.5);
    rs.cancel();
    EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 0.0);

    rs.edit();
    rs.setValue("ACUMULADO", 9.5);
    EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 9.5);  // the pending value is what is read
    rs.post();
    EXPECT_EQ(rs.state(), RowSet::State::Browse);
    EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 9.5);
    EXPECT_THROW(rs.setValue("SEQ", 1), std::logic_error);  // Browse
}

TEST_F(RowSetTest, PendingRowIsPostedBeforeTheNextOperation) {
    const std::vector<std::pair<const char*, std::function<void(RowSet&)>>> operations = {
        {"first", [](RowSet& r) { r.first(); }},
        {"last", [](RowSet& r) { r.last(); }},
        {"next", [](RowSet& r) { r.next(); }},
        {"prior", [](RowSet& r) { r.prior(); }},
        {"moveTo", [](RowSet& r) { r.moveTo(1); }},
        {"append",
         [](RowSet& r) {
             r.append();
             r.cancel();
         }},
        {"setFilter", [](RowSet& r) { r.setFilter("SEQ > 0"); }},
        {"setFiltered", [](RowSet& r) { r.setFiltered(!r.filtered()); }},
        {"setIndexFieldNames", [](RowSet& r) { r.setIndexFieldNames("SEQ"); }},
        {"locate", [](RowSet& r) { r.locate("SEQ", {Cell(1)}); }},
    };
    int seq = 0;
    for (const auto& [name, operation] : operations) {
        ++seq;
        rs.append();
        rs.setValue("SEQ", seq);
        operation(rs);
        EXPECT_EQ(rs.state(), RowSet::State::Browse) << name;
        EXPECT_EQ(rs.allRows().size(), static_cast<std::size_t>(seq)) << name;

        rs.locate("SEQ", {Cell(seq)});
        rs.edit();
        rs.setValue("ACUMULADO", 1.5);
        operation(rs);
        ASSERT_TRUE(rs.locate("SEQ", {Cell(seq)})) << name;
        EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 1.5) << name;
    }
}

TEST_F(RowSetTest, ValuesTakeTheTypeOfTheField) {
    rs.append();
    rs.setValue("ACUMULADO", 7);  // integer into a double field
    EXPECT_TRUE(std::holds_alternative<double>(rs.value("ACUMULADO").data()));
    struct {
        Cell in;
        int out;
    } const integers[] = {{2.5, 2},   {3.5, 4},       {-2.5, -2}, {2.6, 3},
                          {"12", 12}, {" 0061 ", 61}, {true, 1}};
    for (const auto& c : integers) {
        rs.setValue("SEQ", c.in);
        EXPECT_EQ(rs.value("SEQ"), Cell(c.out)) << c.in.asString();
    }
    rs.setValue("SEQ", 5);
    EXPECT_THROW(rs.setValue("SEQ", "12a"), std::invalid_argument);
    EXPECT_THROW(rs.setValue("SEQ", 3e10), std::invalid_argument);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 5);  // a rejected value changes nothing
    rs.setValue("SEQ", "");
    EXPECT_TRUE(rs.value("SEQ").isNull());
    rs.setValue("TITULO", 150.35);
    EXPECT_EQ(rs.value("TITULO").asString(), "150.35");
    rs.setValue("ACUMULADO", "1234,5");
    EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 1234.5);
    EXPECT_THROW(rs.setValue("NADA", 1), std::out_of_range);
    EXPECT_THROW(rs.value("NADA"), std::out_of_range);
}

TEST(RowSetText, IsCutToTheFieldSizeInCharacters) {
    RowSet rs;
    rs.addField("CODIGO", FieldType::Text, 4);
    rs.addField("LIVRE", FieldType::Text);
    rs.createDataSet();
    rs.append();
    rs.setValue("CODIGO", "Ação!");
    EXPECT_EQ(rs.value("CODIGO").asString(), "Ação");  // 4 characters, 6 bytes
    rs.setValue("CODIGO", "€€€€€");
    EXPECT_EQ(rs.value("CODIGO").asString(), "€€€€");
    rs.setValue("CODIGO", "abc");
    EXPECT_EQ(rs.value("CODIGO").asString(), "abc");
    const std::string longText(1000, 'x');
    rs.setValue("LIVRE", longText);  // size 0: no limit
    EXPECT_EQ(rs.value("LIVRE").asString(), longText);
}

TEST_F(RowSetTest, IndexOrderOnSeveralFieldsWithTiesAndNulls) {
    // storage order is the SEQ order 1..7; QUADRO, then RECEITA decide
    addRow(rs, 2, 1, "B");
    addRow(rs, 1, 2, "a");
    addRow(rs, 1, 3, nullptr);
    addRow(rs, 1, 4, "B");
    addRow(rs, 1, 5, "É");
    addRow(rs, 1, 6, "a");   // tie with SEQ 2: storage order
    addRow(rs, 10, 7, "A");  // 10 after 2: numbers compare as numbers
    rs.setIndexFieldNames("QUADRO;RECEITA");
    EXPECT_EQ(seqsInCursorOrder(rs), (std::vector<int>{3, 4, 2, 6, 5, 1, 7}));
    rs.setIndexFieldNames(" receita ; SEQ ");
    EXPECT_EQ(seqsInCursorOrder(rs), (std::vector<int>{3, 7, 1, 4, 2, 6, 5}));
    rs.setIndexFieldNames("");
    EXPECT_EQ(seqsInCursorOrder(rs), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_THROW(rs.setIndexFieldNames("QUADRO;NADA"), std::invalid_argument);
    EXPECT_EQ(rs.indexFieldNames(), "");
}

TEST_F(RowSetTest, EditedRowKeepsTheCursorAtItsNewPlace) {
    for (int seq : {10, 20, 30, 40}) addRow(rs, 1, seq, "x");
    rs.setIndexFieldNames("SEQ");
    ASSERT_TRUE(rs.locate("SEQ", {Cell(20)}));
    rs.edit();
    rs.setValue("SEQ", 35);
    rs.post();
    EXPECT_EQ(rs.value("SEQ").asInteger(), 35);
    EXPECT_EQ(rs.recNo(), 3u);
    rs.next();
    EXPECT_EQ(rs.value("SEQ").asInteger(), 40);

    addRow(rs, 1, 5, "x");  // appended at the end of storage, shown first
    EXPECT_EQ(rs.recNo(), 1u);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 5);
    EXPECT_EQ(rs.allRows().back()[1], Cell(5));
}

TEST_F(RowSetTest, EditedRowThatLeavesTheFilterLeavesTheView) {
    for (int seq : {1, 2, 3}) addRow(rs, 1, seq, "x");
    rs.setFilter("QUADRO = 1");
    rs.setFiltered(true);
    ASSERT_TRUE(rs.locate("SEQ", {Cell(2)}));
    rs.edit();
    rs.setValue("QUADRO", 2);
    rs.post();
    EXPECT_EQ(rs.recordCount(), 2u);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 3);  // the neighbour now in its place
    EXPECT_EQ(rs.allRows().size(), 3u);
}

TEST_F(RowSetTest, CursorMovesWithinTheVisibleRows) {
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.recNo(), 0u);
    EXPECT_TRUE(rs.value("SEQ").isNull());  // no current row: fields read as null
    for (int seq : {1, 2, 3}) addRow(rs, 1, seq, "x");
    rs.first();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.prior();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.value("SEQ").asInteger(), 1);
    rs.next();
    rs.next();
    EXPECT_FALSE(rs.eof());
    rs.next();  // past the last row
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.value("SEQ").asInteger(), 3);
    rs.last();  // as in a client dataset, last() also reports eof
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recNo(), 3u);
    rs.moveTo(2);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 2);
    EXPECT_THROW(rs.moveTo(4), std::out_of_range);
}

TEST_F(RowSetTest, LocateFindsTheFirstVisibleRowOnSeveralFields) {
    addRow(rs, 1, 1, "1112", 1);
    addRow(rs, 2, 2, "1112", 2);
    addRow(rs, 1, 3, "1113", 3);
    addRow(rs, 2, 4, "1112", 4);  // same key as SEQ 2
    ASSERT_TRUE(rs.locate("QUADRO;RECEITA", {1, "1113"}));
    EXPECT_EQ(rs.value("SEQ").asInteger(), 3);
    ASSERT_TRUE(rs.locate("quadro;receita", {2, "1112"}));
    EXPECT_EQ(rs.value("SEQ").asInteger(), 2);
    EXPECT_FALSE(rs.locate("QUADRO;RECEITA", {2, "1113"}));
    EXPECT_FALSE(rs.locate("QUADRO;RECEITA", {2, "111"}));    // no partial match
    EXPECT_FALSE(rs.locate("QUADRO;RECEITA", {2, "1112 "}));  // exact text
    EXPECT_EQ(rs.value("SEQ").asInteger(), 2);                // cursor unchanged
    ASSERT_TRUE(rs.locate("SEQ", {"0004"}));                  // numeric fields compare numbers
    EXPECT_EQ(rs.value("ACUMULADO").asDouble(), 4.0);

    rs.setIndexFieldNames("SEQ");
    rs.setIndexFieldNames("ACUMULADO");
    rs.setFilter("SEQ <> 2");
    rs.setFiltered(true);
    ASSERT_TRUE(rs.locate("QUADRO;RECEITA", {2, "1112"}));  // SEQ 2 is filtered out
    EXPECT_EQ(rs.value("SEQ").asInteger(), 4);
    EXPECT_THROW(rs.locate("QUADRO;RECEITA", {2}), std::invalid_argument);
    EXPECT_THROW(rs.locate("QUADRO;NADA", {2, "x"}), std::invalid_argument);
}

TEST_F(RowSetTest, LocateFollowsTheIndexOrder) {
    addRow(rs, 1, 9, "A");
    addRow(rs, 1, 1, "A");
    rs.setIndexFieldNames("SEQ");
    ASSERT_TRUE(rs.locate("RECEITA", {"A"}));
    EXPECT_EQ(rs.value("SEQ").asInteger(), 1);
}

TEST_F(RowSetTest, RemoveAndEmpty) {
    for (int seq : {1, 2, 3}) addRow(rs, 1, seq, "x");
    rs.moveTo(2);
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 2u);
    EXPECT_EQ(rs.value("SEQ").asInteger(), 3);
    rs.emptyDataSet();
    EXPECT_TRUE(rs.isEmpty());
    EXPECT_TRUE(rs.active());
    EXPECT_THROW(rs.remove(), std::logic_error);
}

TEST(RowSetRequired, PostKeepsThePendingRowWhenARequiredFieldIsNull) {
    RowSet rs;
    rs.addField(FieldDef{"NOMEARQUIVO", FieldType::Text, 100, true});
    rs.createDataSet();
    rs.append();
    EXPECT_THROW(rs.post(), std::logic_error);
    EXPECT_EQ(rs.state(), RowSet::State::Insert);
    rs.setValue("NOMEARQUIVO", "ASSINATURA.XML");
    rs.post();
    EXPECT_EQ(rs.recordCount(), 1u);
}

TEST_F(RowSetTest, CopyTakesStructureRowsAndOrderButNotTheFilter) {
    addRow(rs, 2, 1, "B");
    addRow(rs, 1, 2, "A");
    addRow(rs, 1, 3, "C");
    rs.setIndexFieldNames("RECEITA");
    rs.setFilter("QUADRO = 1");
    rs.setFiltered(true);

    RowSet all;
    all.copyFrom(rs);
    EXPECT_EQ(all.fieldDefs().size(), rs.fieldDefs().size());
    EXPECT_EQ(all.indexFieldNames(), "RECEITA");
    EXPECT_FALSE(all.filtered());
    EXPECT_EQ(all.filter(), "");
    EXPECT_EQ(seqsInCursorOrder(all), (std::vector<int>{2, 1, 3}));

    RowSet visible;
    visible.copyFrom(rs, true);
    EXPECT_EQ(seqsInCursorOrder(visible), (std::vector<int>{2, 3}));
    visible.first();
    visible.edit();
    visible.setValue("SEQ", 99);
    visible.post();
    EXPECT_FALSE(rs.locate("SEQ", {99}));  // the copy is independent

    RowSet shape;
    shape.copyStructureFrom(rs);
    EXPECT_FALSE(shape.active());
    EXPECT_EQ(shape.fieldIndex("acumulado"), 4);
    shape.createDataSet();
    EXPECT_TRUE(shape.isEmpty());
}

TEST_F(RowSetTest, RowsInStorageAndCursorOrder) {
    addRow(rs, 1, 2, "B");
    addRow(rs, 1, 1, "A");
    rs.setIndexFieldNames("SEQ");
    const auto stored = rs.allRows();
    const auto visible = rs.visibleRows();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][1], Cell(2));
    EXPECT_EQ(visible[0][1], Cell(1));
}

}  // namespace

}  // namespace edumetra::rowset

// Temporary keys and partitions of new rows, and the change log.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

namespace {

void defineRegister(RowSet& rs) {
    rs.addField("PK_ORIGEM", FieldType::Integer);
    rs.addField(FieldDef{"PK_CADCLI", FieldType::Integer, 0, true});
    rs.addField(FieldDef{"DB", FieldType::Integer, 0, true});
    rs.addField("NOME", FieldType::Text, 40);
    rs.createDataSet();
}

TEST(KeyConventionsTest, KeyAndPartitionFieldsFollowTheNamingRules) {
    RowSet rs;
    defineRegister(rs);
    EXPECT_EQ(rs.primaryKeyField(), "PK_CADCLI");  // PK_ORIGEM is not a key
    EXPECT_EQ(rs.partitionField(), "DB");
    for (const FieldDef& def : rs.fieldDefs()) EXPECT_FALSE(def.required) << def.name;

    RowSet other;
    other.addField("pk_ad_req", FieldType::Integer);
    other.addField("Pk_Item", FieldType::Integer);
    other.createDataSet();
    EXPECT_EQ(other.primaryKeyField(), "Pk_Item");
    EXPECT_EQ(other.partitionField(), "");

    RowSet chosen;
    chosen.setPrimaryKeyField("CODIGO");
    chosen.addField("PK_X", FieldType::Integer);
    chosen.addField("CODIGO", FieldType::Integer);
    chosen.createDataSet();
    EXPECT_EQ(chosen.primaryKeyField(), "CODIGO");
}

TEST(KeyConventionsTest, NewRowsGetDistinctNegativeKeysThatNoRowHolds) {
    RowSet rs;
    defineRegister(rs);
    rs.assign(rs.fieldDefs(),
              {{Cell(), Cell(7), Cell(), Cell("A")}, {Cell(), Cell(-5), Cell(), Cell("B")}});
    std::set<int> keys = {7, -5};
    for (int i = 0; i < 300; ++i) {
        rs.append();
        const Cell key = rs.value("PK_CADCLI");
        ASSERT_FALSE(key.isNull());
        EXPECT_LT(key.asInteger(), 0);
        EXPECT_TRUE(keys.insert(key.asInteger()).second) << key.asInteger();
        rs.post();
    }
    rs.first();
    rs.edit();  // editing an existing row keeps its key
    EXPECT_EQ(rs.value("PK_CADCLI").asInteger(), 7);
    rs.cancel();

    // The same draw again must be refused because a row holds it now.
    rs.setRandomSeed(42);
    rs.append();
    const int first = rs.value("PK_CADCLI").asInteger();
    rs.post();
    rs.setRandomSeed(42);
    rs.append();
    EXPECT_LT(rs.value("PK_CADCLI").asInteger(), 0);
    EXPECT_NE(rs.value("PK_CADCLI").asInteger(), first);
}

TEST(KeyConventionsTest, NewRowsGetThePartitionOrMinusOne) {
    RowSet rs;
    defineRegister(rs);
    rs.append();
    EXPECT_EQ(rs.value("DB").asInteger(), -1);
    rs.post();

    rs.setPartitionSource([] { return 3; });
    rs.append();
    EXPECT_EQ(rs.value("DB").asInteger(), 3);
    rs.post();

    rs.setPartitionSource([]() -> int { throw std::runtime_error("sem registro"); });
    EXPECT_NO_THROW(rs.append());
    EXPECT_TRUE(rs.value("DB").isNull());
    EXPECT_LT(rs.value("PK_CADCLI").asInteger(), 0);
    rs.setValue("NOME", "ainda grava");
    EXPECT_NO_THROW(rs.post());
}

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs.addField("ID", FieldType::Integer);
        rs.addField("NOME", FieldType::Text, 20);
        rs.createDataSet();
        rs.assign(rs.fieldDefs(),
                  {{Cell(1), Cell("um")}, {Cell(2), Cell("dois")}, {Cell(3), Cell("três")}});
    }
    void editName(int id, const char* name) {
        ASSERT_TRUE(rs.locate("ID", {Cell(id)}));
        rs.edit();
        rs.setValue("NOME", name);
        rs.post();
    }
    void removeRow(int id) {
        ASSERT_TRUE(rs.locate("ID", {Cell(id)}));
        rs.remove();
    }
    RowSet rs;
};

TEST_F(ChangeLogTest, RecordsEachRowOnceAgainstItsOriginalValues) {
    EXPECT_EQ(rs.changeCount(), 0u);
    editName(1, "UM");
    editName(1, "Um");  // second edit: still one modification of the original
    editName(2, "DOIS");
    removeRow(2);  // modified then deleted: a deletion of the original
    rs.append();
    rs.setValue("ID", 4);
    rs.post();
    rs.append();
    rs.setValue("ID", 5);
    rs.post();
    removeRow(5);         // inserted then deleted: no trace
    editName(3, "três");  // no real change

    const auto changes = rs.changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, RowChange::Kind::Modified);
    EXPECT_EQ(changes[0].original, (std::vector<Cell>{Cell(1), Cell("um")}));
    EXPECT_EQ(changes[0].current, (std::vector<Cell>{Cell(1), Cell("Um")}));
    EXPECT_EQ(changes[1].kind, RowChange::Kind::Deleted);
    EXPECT_EQ(changes[1].original, (std::vector<Cell>{Cell(2), Cell("dois")}));
    EXPECT_EQ(changes[2].kind, RowChange::Kind::Inserted);
    EXPECT_EQ(changes[2].current, (std::vector<Cell>{Cell(4), Cell()}));

    rs.mergeChangeLog();
    EXPECT_EQ(rs.changeCount(), 0u);
    editName(1, "outra vez");
    ASSERT_EQ(rs.changes().size(), 1u);
    EXPECT_EQ(rs.changes()[0].original[1], Cell("Um"));  // the merged value is the original now

    rs.emptyDataSet();
    EXPECT_EQ(rs.changeCount(), 0u);
}

}  // namespace

}  // namespace edumetra::rowset

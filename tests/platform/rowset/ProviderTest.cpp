// Filling row sets from queries and applying their changes back, on a real embedded database.
#include <gtest/gtest.h>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/rowset/Provider.h"
#include "support/TempDatabase.h"

namespace edumetra::rowset {

namespace {

constexpr const char* kSchema = R"(
CREATE GENERATOR GEN_ITEM;
CREATE TABLE ITEM (
    PK_ITEM    INTEGER NOT NULL PRIMARY KEY,
    DB         INTEGER,
    VINCODIGO  VARCHAR(10),
    NOME       VARCHAR(40) NOT NULL,
    VALOR      NUMERIC(14,2),
    GRANDE     BIGINT,
    ATIVO      BOOLEAN,
    NASC       DATE,
    FOTO       BLOB SUB_TYPE 0,
    OBS        BLOB SUB_TYPE 1,
    CONSTRAINT UQ_ITEM_NOME UNIQUE (NOME)
);
CREATE TABLE ITEM_LOG (PK_ITEM INTEGER, NOTA VARCHAR(20));
SET TERM ^ ;
CREATE TRIGGER ITEM_BI FOR ITEM BEFORE INSERT AS
BEGIN
  IF (NEW.PK_ITEM IS NULL OR NEW.PK_ITEM <= 0) THEN NEW.PK_ITEM = NEXT VALUE FOR GEN_ITEM;
END^
CREATE TRIGGER ITEM_AU FOR ITEM AFTER UPDATE OR DELETE AS
BEGIN
  INSERT INTO ITEM_LOG VALUES (OLD.PK_ITEM, 'um');
  INSERT INTO ITEM_LOG VALUES (OLD.PK_ITEM, 'dois');
END^
SET TERM ; ^
INSERT INTO ITEM (PK_ITEM, DB, VINCODIGO, NOME, VALOR, GRANDE, ATIVO, NASC, OBS)
  VALUES (1, 7, '1234', 'ALFA', 10.50, 5000000000, TRUE, '2024-03-01', 'observação');
INSERT INTO ITEM (PK_ITEM, DB, NOME, VALOR) VALUES (2, -1, 'BETA', 20);
INSERT INTO ITEM (PK_ITEM, DB, NOME, VALOR) VALUES (3, 7, 'GAMA', 30);
ALTER SEQUENCE GEN_ITEM RESTART WITH 3;
)";

class ProviderTest : public ::testing::Test {
protected:
    void SetUp() override { database.connection().executeScript(kSchema); }

    void load(RowSet& rs, const char* sql = "select * from ITEM order by PK_ITEM",
              const QueryParams& params = {}) {
        db::Transaction tx = database.connection().begin();
        openFromQuery(rs, tx, sql, params);
        tx.commit();
    }

    // The table's rows as "PK:NOME:VALOR" texts, in key order.
    std::vector<std::string> tableRows() {
        db::Transaction tx = database.connection().begin();
        db::Statement st(tx, "select PK_ITEM, NOME, VALOR, OBS from ITEM order by PK_ITEM");
        st.execute();
        std::vector<std::string> out;
        while (st.next())
            out.push_back(st[0].toString() + ":" + st[1].toString() + ":" + st[2].toString() +
                          (st[3].isNull() ? "" : ":" + st[3].toString()));
        return out;
    }

    void locateAndSet(RowSet& rs, int key, const char* field, Cell value) {
        ASSERT_TRUE(rs.locate("PK_ITEM", {Cell(key)}));
        rs.edit();
        rs.setValue(field, std::move(value));
        rs.post();
    }

    fixtures::TempDatabase database{{.schema = false}};
};

TEST_F(ProviderTest, FieldsComeFromTheColumnMetadata) {
    RowSet rs;
    load(rs);
    struct Expected {
        const char* name;
        FieldType type;
        int size;
        bool required;
    };
    const std::vector<Expected> expected = {
        {"PK_ITEM", FieldType::Integer, 0, false},  // NOT NULL, but filled by the database
        {"DB", FieldType::Integer, 0, false},      {"VINCODIGO", FieldType::Text, 4, false},
        {"NOME", FieldType::Text, 40, true},       {"VALOR", FieldType::Double, 0, false},
        {"GRANDE", FieldType::Double, 0, false},  // a value beyond 32 bits
        {"ATIVO", FieldType::Boolean, 0, false},   {"NASC", FieldType::Date, 0, false},
        {"FOTO", FieldType::Blob, 0, false},       {"OBS", FieldType::Text, 0, false},
    };
    ASSERT_EQ(rs.fieldDefs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rs.fieldDefs()[i].name, expected[i].name);
        EXPECT_EQ(rs.fieldDefs()[i].type, expected[i].type);
        EXPECT_EQ(rs.fieldDefs()[i].size, expected[i].size);
        EXPECT_EQ(rs.fieldDefs()[i].required, expected[i].required);
    }
    EXPECT_EQ(rs.recordCount(), 3u);
    rs.first();
    EXPECT_EQ(rs.value("VALOR").asDouble(), 10.5);
    EXPECT_EQ(rs.value("GRANDE").asDouble(), 5000000000.0);
    EXPECT_EQ(rs.value("NASC").asDate(), (Date{2024, 3, 1}));
    EXPECT_EQ(rs.value("OBS").asString(), "observação");
    EXPECT_EQ(rs.primaryKeyField(), "PK_ITEM");
    EXPECT_EQ(rs.changeCount(), 0u);
}

TEST_F(ProviderTest, ParameterDbTakesThePartitionUnlessGiven) {
    const char* sql = "select NOME from ITEM where DB = :DB order by NOME";
    RowSet rs;
    load(rs, sql);  // no partition: -1
    EXPECT_EQ(rs.visibleRows(), (std::vector<std::vector<Cell>>{{Cell("BETA")}}));

    rs.setPartitionSource([] { return 7; });
    load(rs, sql);
    EXPECT_EQ(rs.visibleRows(), (std::vector<std::vector<Cell>>{{Cell("ALFA")}, {Cell("GAMA")}}));

    load(rs, sql, {{"db", db::Value(-1)}});
    EXPECT_EQ(rs.visibleRows(), (std::vector<std::vector<Cell>>{{Cell("BETA")}}));

    load(rs, "select NOME from ITEM where NOME = :NOME", {{"NOME", db::Value("GAMA")}});
    EXPECT_EQ(rs.recordCount(), 1u);
}

TEST_F(ProviderTest, ApplyWritesInsertsUpdatesAndDeletesByKey) {
    RowSet rs;
    load(rs);
    // A change made by someone else to a column the row set does not change survives.
    {
        db::Transaction tx = database.connection().begin();
        db::execute(tx, "update ITEM set OBS = 'de outro' where PK_ITEM = 3");
        tx.commit();
    }
    locateAndSet(rs, 3, "VALOR", Cell(33.25));
    ASSERT_TRUE(rs.locate("PK_ITEM", {Cell(2)}));
    rs.remove();
    rs.append();
    const int temporary = rs.value("PK_ITEM").asInteger();
    EXPECT_LT(temporary, 0);
    rs.setValue("NOME", "D'ELTA \"novo\"");
    rs.setValue("VALOR", 4.5);
    rs.setValue("FOTO", Bytes{0, 255, 10});
    rs.post();

    applyUpdates(rs, database.connection(), "item");

    EXPECT_EQ(tableRows(),
              (std::vector<std::string>{"1:ALFA:10.50:observação", "3:GAMA:33.25:de outro",
                                        "4:D'ELTA \"novo\":4.50"}));
    EXPECT_EQ(rs.changeCount(), 0u);
    EXPECT_TRUE(rs.locate("PK_ITEM", {Cell(4)}));  // the generator's key was read back
    EXPECT_FALSE(rs.locate("PK_ITEM", {Cell(temporary)}));

    locateAndSet(rs, 4, "VALOR", Cell(5.0));  // so the new row can be changed by its real key
    applyUpdates(rs, database.connection(), "ITEM");
    EXPECT_EQ(tableRows().back(), "4:D'ELTA \"novo\":5.00");
}

TEST_F(ProviderTest, FailingChangeRollsBackEverythingAndKeepsTheChangeLog) {
    RowSet rs;
    load(rs);
    const auto before = tableRows();
    locateAndSet(rs, 1, "VALOR", Cell(99.0));
    locateAndSet(rs, 2, "NOME", Cell("GAMA"));  // unique violation
    locateAndSet(rs, 3, "VALOR", Cell(77.0));

    EXPECT_THROW(applyUpdates(rs, database.connection(), "ITEM"), db::Error);
    EXPECT_EQ(tableRows(), before);
    EXPECT_EQ(rs.changeCount(), 3u);

    locateAndSet(rs, 2, "NOME", Cell("BETA 2"));
    applyUpdates(rs, database.connection(), "ITEM");
    EXPECT_EQ(tableRows(), (std::vector<std::string>{"1:ALFA:99.00:observação", "2:BETA 2:20.00",
                                                     "3:GAMA:77.00"}));
}

TEST_F(ProviderTest, NotNullViolationInTheSecondInsertRollsBackTheFirst) {
    RowSet rs;  // no required flag here, so the database is the one to refuse the row
    rs.addField("PK_ITEM", FieldType::Integer);
    rs.addField("NOME", FieldType::Text, 40);
    rs.createDataSet();
    rs.append();
    rs.setValue("NOME", "NOVO");
    rs.post();
    rs.append();  // NOME null
    rs.post();
    rs.append();
    rs.setValue("NOME", "OUTRO");
    rs.post();
    EXPECT_THROW(applyUpdates(rs, database.connection(), "ITEM"), db::Error);
    EXPECT_EQ(tableRows().size(), 3u);
    EXPECT_EQ(rs.changeCount(), 3u);
    for (const RowChange& change : rs.changes()) EXPECT_LT(change.current[0].asInteger(), 0);
}

TEST_F(ProviderTest, ApplyRefusesUnknownTablesKeysAndVanishedRows) {
    RowSet rs;
    load(rs);
    locateAndSet(rs, 1, "VALOR", Cell(1.0));
    EXPECT_THROW(applyUpdates(rs, database.connection(), "NAO_EXISTE"), ApplyError);
    EXPECT_THROW(applyUpdates(rs, database.connection(), "ITEM", "NAO_EXISTE"), ApplyError);
    {
        db::Transaction tx = database.connection().begin();
        db::execute(tx, "delete from ITEM where PK_ITEM = 1");
        tx.commit();
    }
    try {
        applyUpdates(rs, database.connection(), "ITEM");
        ADD_FAILURE() << "no ApplyError";
    } catch (const ApplyError& e) {
        EXPECT_NE(std::string(e.what()).find("PK_ITEM = 1 não foi encontrado"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(rs.changeCount(), 1u);
}

}  // namespace

}  // namespace edumetra::rowset

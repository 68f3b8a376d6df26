// Typed values through real statements: decimals, dates, text, blobs, nulls, parameters.

#include <gtest/gtest.h>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::db {

using fixtures::TempDatabase;

namespace {

// Every test starts with a new database and an empty table that has a column for each type under
// test.
class StatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.connection().executeScript(
            "create table item (id integer not null primary key, valor numeric(14,2), "
            "  qtd smallint, data date, momento timestamp, hora time, nome varchar(60), "
            "  sigla char(5), obs blob sub_type 1, bin blob sub_type 0, preco double precision, "
            "  ativo boolean, grande bigint);");
    }

    // Runs a query in a transaction of its own and expects exactly one row; params are bound by
    // position, counted from 0. Nothing is committed, so the transaction rolls back on return.
    Value selectOne(const std::string& sql, const std::vector<Value>& params = {}) {
        Transaction tx = db.connection().begin();
        Statement st(tx, sql);
        for (std::size_t i = 0; i < params.size(); ++i) st.bind(i, params[i]);
        st.execute();
        EXPECT_TRUE(st.next());
        // Taken before the second next(), which moves the statement off this row.
        Value v = st[0];
        EXPECT_FALSE(st.next());
        return v;
    }

    TempDatabase db{{.schema = false}};
};

}  // namespace

TEST_F(StatementTest, NumericStaysExact) {
    Transaction tx = db.connection().begin();
    Statement insert(tx, "insert into item (id, valor) values (?, ?)");
    // The last value is 999999999999.99, the most that fourteen digits with two decimals can hold.
    const Decimal values[] = {{123456789, -2}, {-5, -2}, {10, -2}, {99999999999999, -2}};
    // bind() returns the statement, so calls chain, and the insert is prepared once and executed
    // four times.
    for (int i = 0; i < 4; ++i) insert.bind(0, i).bind(1, values[i]).execute();
    Statement select(tx, "select valor from item order by id");
    select.execute();
    for (const Decimal& expected : values) {
        ASSERT_TRUE(select.next());
        // The kind shows that the amount is held as a scaled integer and did not pass through a
        // double.
        EXPECT_EQ(select[0].kind(), Value::Kind::Decimal);
        EXPECT_EQ(select[0].asDecimal(), expected);
    }
    EXPECT_EQ(select.column(0).type, ColumnInfo::Type::Decimal);
    EXPECT_EQ(select.column(0).scale, -2);
}

TEST_F(StatementTest, SumOfManyCentsIsExact) {
    Transaction tx = db.connection().begin();
    Statement insert(tx, "insert into item (id, valor) values (?, ?)");
    // A double cannot hold 0.10 exactly, and a thousand of them added up would drift; whole cents
    // give 100.00.
    for (int i = 0; i < 1000; ++i) insert.bind(0, i).bind(1, Decimal{10, -2}).execute();  // 0.10
    Statement sum(tx, "select sum(valor) from item");
    sum.execute();
    ASSERT_TRUE(sum.next());
    EXPECT_EQ(sum[0].asDecimal().toString(), "100.00");
}

TEST_F(StatementTest, ValuesConvertToTheParameterType) {
    struct Case {
        const char* sql;
        Value bound;
        Value expected;
    };
    // The cast fixes the type of the parameter, and the bound value is converted to it. Halves
    // round away from zero: -2.345 gives -2.35 and 12.345 gives 12.35. The double 1.005 lies
    // slightly below its written form and must still give 1.01. Text may use a decimal comma, and
    // "05/02/2024" is read day first, as 5 February.
    const Case cases[] = {
        {"select cast(? as numeric(14,2)) from rdb$database", 12, Decimal{1200, -2}},
        {"select cast(? as numeric(14,2)) from rdb$database", 1.005, Decimal{101, -2}},
        {"select cast(? as numeric(14,2)) from rdb$database", -2.345, Decimal{-235, -2}},
        {"select cast(? as numeric(14,2)) from rdb$database", Decimal{12345, -3},
         Decimal{1235, -2}},
        {"select cast(? as numeric(14,2)) from rdb$database", "1234,5", Decimal{123450, -2}},
        {"select cast(? as integer) from rdb$database", Decimal{700, -2}, std::int64_t{7}},
        {"select cast(? as date) from rdb$database", "31.12.2023", Date{2023, 12, 31}},
        {"select cast(? as date) from rdb$database", "05/02/2024", Date{2024, 2, 5}},
        {"select cast(? as date) from rdb$database", "2024-02-29", Date{2024, 2, 29}},
        {"select cast(? as date) from rdb$database", Timestamp{{2024, 3, 1}, 10}, Date{2024, 3, 1}},
        {"select cast(? as timestamp) from rdb$database", "2024-03-01 10:20:30",
         Timestamp{{2024, 3, 1}, 10, 20, 30}},
        {"select cast(? as time) from rdb$database", "08:15", Timestamp{{}, 8, 15}},
        {"select cast(? as double precision) from rdb$database", Decimal{25, -1}, 2.5},
        {"select cast(? as boolean) from rdb$database", true, true},
        {"select cast(? as varchar(10)) from rdb$database", Decimal{-5, -2}, "-0.05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectOne(c.sql, {c.bound}), c.expected) << c.sql << " <- " << c.bound.toString();
}

TEST_F(StatementTest, UnconvertibleValuesAreRejected) {
    Transaction tx = db.connection().begin();
    Statement st(tx, "insert into item (id, valor, data, qtd) values (?, ?, ?, ?)");
    // Four good values first. Bindings last from one execute() to the next, so each step below
    // repairs the previous bad value and puts in one new one, leaving a single cause for each
    // exception.
    st.bind(0, 1).bind(1, 1).bind(2, Date{2024, 1, 1}).bind(3, 1);
    // 1.5 replaces the good id. bind() accepts it; the conversion fails only in execute().
    st.bind(0, Decimal{15, -1});
    EXPECT_THROW(st.execute(), std::invalid_argument);  // not whole for an INTEGER
    // The id is good again; 31 February has the right form but is not a day of the calendar.
    st.bind(0, 1).bind(2, "31/02/2024");
    EXPECT_THROW(st.execute(), std::invalid_argument);
    st.bind(2, "2024-02-01").bind(1, "abc");
    EXPECT_THROW(st.execute(), std::invalid_argument);
    // SMALLINT ends at 32767, so 40000 has to be refused and not wrapped to a negative number.
    st.bind(1, 1).bind(3, 40000);  // SMALLINT range
    EXPECT_THROW(st.execute(), std::invalid_argument);
    // After four refusals the same statement still works once all of its values fit.
    st.bind(3, 4);
    st.execute();
    EXPECT_EQ(st.affectedRows(), 1u);
}

TEST_F(StatementTest, DatesTimestampsAndNulls) {
    Transaction tx = db.connection().begin();
    Statement insert(
        tx, "insert into item (id, data, momento, hora, nome, valor) values (?, ?, ?, ?, ?, ?)");
    insert.bind(0, 1)
        .bind(1, Date{1999, 12, 31})
        .bind(2, Timestamp{{2024, 2, 29}, 23, 59, 58, 1234});
    // A time of day is a Timestamp with an empty date. nullptr and an empty Value both bind NULL.
    insert.bind(3, Timestamp{{}, 7, 30, 0}).bind(4, nullptr).bind(5, Value());
    insert.execute();
    Statement select(tx, "select data, momento, hora, nome, valor, ativo from item");
    select.execute();
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select["DATA"], Value(Date{1999, 12, 31}));
    // The 1234 after the seconds has to come back as well. Column names are found in either case,
    // "momento" like "DATA".
    EXPECT_EQ(select["momento"], Value(Timestamp{{2024, 2, 29}, 23, 59, 58, 1234}));
    EXPECT_EQ(select["HORA"], Value(Timestamp{{}, 7, 30, 0}));
    EXPECT_EQ(select.column(2).type, ColumnInfo::Type::Time);
    // ATIVO was not in the insert at all, so it is NULL by default, while the other two were bound
    // as NULL.
    for (const char* name : {"NOME", "VALOR", "ATIVO"}) EXPECT_TRUE(select[name].isNull()) << name;
}

// The null-safe reads: a row of NULLs gives nothing in every column, a filled row gives each
// column's own value (NUMERIC with its scale), and a column of another kind still throws.
TEST_F(StatementTest, OptionalReadsOfNullsAndOfEachType) {
    Transaction tx = db.connection().begin();
    Statement insert(tx,
                     "insert into item (id, valor, qtd, data, momento, nome, preco, ativo) "
                     "values (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(0, 1).bind(1, Decimal{123450, -2}).bind(2, 7).bind(3, Date{2024, 2, 29});
    insert.bind(4, Timestamp{{2024, 3, 1}, 8, 0, 0})
        .bind(5, "Escola")
        .bind(6, 0.25)
        .bind(7, true)
        .execute();
    // The second row reuses the statement; every other parameter has to be set to NULL, or it
    // would repeat the value of the first row.
    insert.bind(0, 2);
    for (std::size_t i = 1; i < 8; ++i) insert.bind(i, nullptr);
    insert.execute();
    Statement select(tx,
                     "select valor, qtd, data, momento, nome, preco, ativo from item order by id");
    select.execute();
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select[0].optDecimal(), (Decimal{123450, -2}));
    EXPECT_EQ(select[0].optDecimal()->toString(), "1234.50");
    // A NUMERIC can also be read as a double, for callers that do not need the exact amount.
    EXPECT_EQ(select[0].optDouble(), 1234.5);
    EXPECT_EQ(select[1].optInt(), 7);
    EXPECT_EQ(select[2].optDate(), (Date{2024, 2, 29}));
    EXPECT_EQ(select[3].optTimestamp(), (Timestamp{{2024, 3, 1}, 8, 0, 0}));
    EXPECT_EQ(select[4].optText(), "Escola");
    EXPECT_EQ(select[5].optDouble(), 0.25);
    EXPECT_EQ(select[6].optBool(), true);
    // On a value that is present the kind still counts: text is not parsed into a number, and a
    // decimal is not turned into text.
    EXPECT_THROW(select[4].optInt(), std::logic_error);
    EXPECT_THROW(select[0].optText(), std::logic_error);
    ASSERT_TRUE(select.next());
    // optText() on column 0 threw for the filled row and gives nothing here, because null is
    // tested before the kind.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_FALSE(select[i].optText()) << i;  // no kind check on null
        EXPECT_FALSE(select[i].optDouble()) << i;
        EXPECT_FALSE(select[i].optDate()) << i;
    }
    // The usual way to read a missing amount as zero.
    EXPECT_EQ(select[0].optDecimal().value_or(Decimal{}), Decimal{});
    EXPECT_FALSE(select[1].optInt());
    EXPECT_FALSE(select[3].optTimestamp());
    EXPECT_FALSE(select[6].optBool());
}

TEST_F(StatementTest, Win1252TextRoundTripsAndCharKeepsBlanks) {
    // Between them the texts hold two-byte and three-byte UTF-8 characters, and several from the
    // Windows range 80 to 9F, which Latin-1 lacks.
    const std::string texts[] = {"Educação Básica", "€ “aspas” – reticências…", "ŠšŽžŒœŸ™ ‰ † ‡ •",
                                 "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïñòóôõöùúûüÿ"};
    Transaction tx = db.connection().begin();
    Statement insert(tx, "insert into item (id, nome, sigla) values (:ID, :NOME, :SIGLA)");
    int id = 0;
    // Parameter names are matched without regard to case: "id" fills :ID and "sigla" fills :SIGLA.
    for (const std::string& t : texts)
        insert.bind("id", ++id).bind("NOME", t).bind("sigla", "é€").execute();
    Statement select(tx, "select nome, sigla, char_length(nome) from item order by id");
    select.execute();
    for (const std::string& t : texts) {
        ASSERT_TRUE(select.next());
        EXPECT_EQ(select[0].asText(), t);
        // Two characters and three blanks make five: the padding is counted in characters, not in
        // UTF-8 bytes.
        EXPECT_EQ(select[1].asText(), "é€   ");  // CHAR(5) keeps its padding
    }
    // The declared length in characters, which a caller can use as a limit without knowing the
    // encoding.
    EXPECT_EQ(select.column(0).charLength, 60);
    // The database stored single characters, not UTF-8 byte pairs.
    Statement length(tx, "select char_length(nome), octet_length(nome) from item where id = 2");
    length.execute();
    ASSERT_TRUE(length.next());
    // Row 2 has 24 characters. Its UTF-8 form takes 35 bytes, so equal lengths prove one byte for
    // each.
    EXPECT_EQ(length[0].asInt(), 24);
    EXPECT_EQ(length[1].asInt(), 24);
}

TEST_F(StatementTest, TooLongTextIsTheServersTruncationError) {
    Transaction tx = db.connection().begin();
    execute(tx, "insert into item (id, sigla) values (1, 'AB')");
    Statement like(tx, "select count(*) from item where sigla like ?");
    like.bind(0, "A%").execute();
    ASSERT_TRUE(like.next());
    EXPECT_EQ(like[0].asInt(), 1);
    // Only one row was fetched, so the cursor is still open and is closed before the statement
    // runs again.
    like.closeCursor();
    // Cutting this pattern short could leave nothing but percent signs, which match every row: a
    // wrong count in place of an error.
    like.bind(0, "%%%%%%%%%%AB%");
    try {
        like.execute();
        FAIL() << "text longer than the parameter accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.hasCode(335544321)) << e.what();  // isc_arith_except: string truncation
    }
    // Eleven characters for a CHAR(5): an insert must not be shortened quietly either.
    EXPECT_THROW(execute(tx, "insert into item (id, sigla) values (2, ?)", {"muito longo"}), Error);
}

TEST_F(StatementTest, TextAndBinaryBlobs) {
    std::string longText;
    while (longText.size() < 100 * 1024) longText += "Transferências do Fundeb – € “ok” … ";
    // 204800 bytes, more than one blob segment can hold, so both writing and reading have to work
    // in pieces.
    Bytes binary(200 * 1024);
    // As 31 is odd, the lowest byte of i * 31 + 7 runs through all 256 values before it repeats:
    // 7, 38, 69 and so on. Zero bytes and high bytes are therefore included, and a piece lost or
    // out of place would show.
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<std::uint8_t>(i * 31 + 7);
    Transaction tx = db.connection().begin();
    execute(tx, "insert into item (id, obs, bin) values (?, ?, ?)", {1, longText, binary});
    // Begins with a zero byte, so a length taken from a terminator would give an empty blob.
    execute(tx, "insert into item (id, obs, bin) values (?, ?, ?)", {2, "curto", Bytes{0, 1, 2}});
    Statement select(tx, "select obs, bin from item order by id");
    select.execute();
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.column(0).type, ColumnInfo::Type::TextBlob);
    EXPECT_EQ(select.column(1).type, ColumnInfo::Type::Blob);
    EXPECT_EQ(select[0].asText(), longText);
    EXPECT_EQ(select[1].asBytes(), binary);
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select[0].asText(), "curto");
    EXPECT_EQ(select[1].asBytes(), (Bytes{0, 1, 2}));
}

TEST_F(StatementTest, NamedParametersAndColumnInfo) {
    Transaction tx = db.connection().begin();
    execute(tx, "insert into item (id, valor, nome) values (1, 10.50, 'a')");
    execute(tx, "insert into item (id, valor, nome) values (2, 20.00, 'b')");
    // :P stands twice as a parameter and once inside quotes, where it is plain text, hence a count
    // of 2.
    Statement st(tx,
                 "select i.id as codigo, i.nome, cast(:P as integer) * 2 as dobro from item i "
                 "where i.id >= :P and i.nome <> ':P' order by i.id");
    EXPECT_EQ(st.parameterCount(), 2u);
    // A misspelt name fails at bind(), before anything is sent.
    EXPECT_THROW(st.bind("NAO_HA", 1), std::invalid_argument);
    // One call fills both places: the filter id >= 2 leaves the second row, and dobro is 2 * 2 =
    // 4.
    st.bind("p", 2).execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st["CODIGO"].asInt(), 2);
    EXPECT_EQ(st["DOBRO"].asInt(), 4);
    EXPECT_FALSE(st.next());
    // The name is the alias, in capitals; relation gives the table itself and not its alias i.
    EXPECT_EQ(st.column(0).name, "CODIGO");
    EXPECT_EQ(st.column(1).relation, "ITEM");
    EXPECT_EQ(st.columnIndex("nome"), 1u);
    EXPECT_THROW(st.columnIndex("X"), std::out_of_range);
    // The last next() returned false, so the rows were read to the end and no closeCursor() is
    // needed here. With 1 both rows pass the filter.
    st.bind("P", 1).execute();  // executed again with a new binding
    int rows = 0;
    while (st.next()) ++rows;
    EXPECT_EQ(rows, 2);
}

TEST_F(StatementTest, SeveralCursorsOnOneTransaction) {
    Transaction tx = db.connection().begin();
    for (int i = 1; i <= 3; ++i)
        execute(tx, "insert into item (id, qtd) values (?, ?)", {i, i * 10});
    Statement outer(tx, "select id from item order by id");
    Statement inner(tx, "select qtd from item where id = ?");
    outer.execute();
    std::int64_t total = 0;
    // The outer cursor has to keep its place while the inner statement is executed and closed once
    // for each of its rows.
    while (outer.next()) {
        inner.bind(0, outer[0]).execute();
        ASSERT_TRUE(inner.next());
        total += inner[0].asInt();
        // Just one row was read, so the inner cursor is still open and must be closed before the
        // next round executes it.
        inner.closeCursor();
    }
    // 10 + 20 + 30; a lost outer row or a stale binding would change the sum.
    EXPECT_EQ(total, 60);
}

TEST_F(StatementTest, ReusedInsertForTenThousandRows) {
    Transaction tx = db.connection().begin();
    Statement insert(tx, "insert into item (id, valor, nome, data, grande) values (?, ?, ?, ?, ?)");
    for (int i = 0; i < 10000; ++i) {
        insert.bind(0, i).bind(1, Decimal{i * 7 + 1, -2}).bind(2, "Linha nº " + std::to_string(i));
        // Days stop at 28, so every month has them. The factor is widened to 64 bits before the
        // product, which would overflow an int from i = 3 on.
        insert.bind(3, Date{2024, 1 + i % 12, 1 + i % 28}).bind(4, std::int64_t{i} * 1000000000);
        insert.execute();
        // ASSERT stops at the first bad row, where EXPECT could print ten thousand failures.
        ASSERT_EQ(insert.affectedRows(), 1u);
    }
    tx.commit();
    Transaction check = db.connection().begin();
    Statement st(check, "select count(*), sum(valor), max(grande), min(nome) from item");
    st.execute();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st[0].asInt(), 10000);
    // 7 * 49995000 + 10000 = 349975000 cents, the same to the last digit.
    EXPECT_EQ(st[1].asDecimal().toString(), "3499750.00");  // sum(i*7+1) / 100
    EXPECT_EQ(st[2].asInt(), 9999000000000LL);
    // Text order, not number order: every other name has a digit from 1 to 9 where this one has 0.
    EXPECT_EQ(st[3].asText(), "Linha nº 0");
}

TEST_F(StatementTest, ProcedureOutputIsReadAsOneRow) {
    // The body holds semicolons, so the script changes the terminator around it.
    db.connection().executeScript(
        "set term ^ ;\n"
        "create procedure dobra (x numeric(14,2)) returns (y numeric(14,2)) as\n"
        "begin y = x * 2; end^\n"
        "set term ; ^");
    Transaction tx = db.connection().begin();
    Statement st(tx, "execute procedure dobra(:X)");
    st.bind("X", Decimal{125, -2}).execute();
    // The output of EXECUTE PROCEDURE is read like a query: one row with the columns named in
    // RETURNS, here 1.25 * 2, and then the end.
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st["Y"].asDecimal().toString(), "2.50");
    EXPECT_FALSE(st.next());
}

}  // namespace edumetra::db

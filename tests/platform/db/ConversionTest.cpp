// Text conversion, decimal formatting, parameter and script parsing: no database needed.

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/ScriptSplitter.h"
#include "platform/db/SqlParams.h"
#include "platform/db/Value.h"
#include "platform/db/Win1252.h"

namespace edumetra::db {

TEST(Win1252, HighRangeMapsToWindowsCharactersAndBack) {
    const char* expected[32] = {"€",      "\u0081", "‚", "ƒ", "„", "…",      "†", "‡",
                                "ˆ",      "‰",      "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",
                                "\u0090", "‘",      "’", "“", "”", "•",      "–", "—",
                                "˜",      "™",      "š", "›", "œ", "\u009D", "ž", "Ÿ"};
    for (int b = 0x80; b <= 0x9F; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(win1252ToUtf8(byte), expected[b - 0x80]) << std::hex << b;
        EXPECT_EQ(utf8ToWin1252(expected[b - 0x80]), byte) << std::hex << b;
    }
}

TEST(Win1252, LatinTextRoundTripsAndUnmappableBecomesQuestionMark) {
    const std::string text = "Educação Básica – “Fundeb” € 1.234,56 ÀÿÑ";
    EXPECT_EQ(win1252ToUtf8(utf8ToWin1252(text)), text);
    EXPECT_EQ(utf8ToWin1252("Ação"), "A\xE7\xE3o");
    EXPECT_EQ(utf8ToWin1252("日本"), "??");
    EXPECT_EQ(utf8ToWin1252("a\xE7\xE3o"), "a\xE7\xE3o");  // already single-byte: kept
}

TEST(Decimal, TextAndDouble) {
    struct Case {
        Decimal value;
        const char* text;
    };
    const Case cases[] = {{{123456789, -2}, "1234567.89"},
                          {{-5, -2}, "-0.05"},
                          {{12, 0}, "12"},
                          {{123450, -2}, "1234.50"},
                          {{-100, -2}, "-1.00"},
                          {{7, -4}, "0.0007"},
                          {{INT64_MIN, -2}, "-92233720368547758.08"}};
    for (const Case& c : cases) EXPECT_EQ(c.value.toString(), c.text);
    EXPECT_DOUBLE_EQ((Decimal{123456789, -2}.toDouble()), 1234567.89);
}

TEST(Value, ConversionsAndKindErrors) {
    EXPECT_EQ(Value(Decimal{1200, -2}).asInt(), 12);
    EXPECT_THROW(Value(Decimal{1250, -2}).asInt(), std::logic_error);
    EXPECT_EQ(Value(5).asDecimal(), (Decimal{5, 0}));
    EXPECT_EQ(Value(Date{2024, 2, 29}).asTimestamp(), (Timestamp{{2024, 2, 29}}));
    EXPECT_THROW(Value().asText(), std::logic_error);
    EXPECT_THROW(Value("x").asInt(), std::logic_error);
    EXPECT_EQ(Value(Date{2024, 1, 5}).toString(), "2024-01-05");
    EXPECT_EQ(Value().toString(), "");
}

TEST(SqlParams, NamedAndPositionalParameters) {
    const ParsedSql p = parseParameters(
        "select ':X', \"A:B\", x::int from t -- :C\n"
        "where a = :ID and b = ? /* :D */ and c = :id or d = :Other_1");
    EXPECT_EQ(p.sql,
              "select ':X', \"A:B\", x::int from t -- :C\n"
              "where a = ? and b = ? /* :D */ and c = ? or d = ?");
    EXPECT_EQ(p.parameterCount, 4u);
    ASSERT_EQ(p.names.size(), 2u);
    EXPECT_EQ(p.names.at("ID"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(p.names.at("OTHER_1"), (std::vector<std::size_t>{3}));
}

TEST(SqlParams, PsqlBodiesKeepTheirVariables) {
    const std::string ddl = "create procedure p (a int) as declare x int; begin x = :a; end";
    EXPECT_EQ(parseParameters(ddl).sql, ddl);
    const ParsedSql block =
        parseParameters("execute block (v int = :V) as declare y int; begin y = :v; end");
    EXPECT_EQ(block.sql, "execute block (v int = ?) as declare y int; begin y = :v; end");
    EXPECT_EQ(block.names.at("V"), (std::vector<std::size_t>{0}));
}

TEST(ScriptSplitter, TerminatorsCommentsAndStrings) {
    const auto statements = splitScript(
        "-- heading comment\n"
        "create table t (a varchar(10));  /* between */\n"
        "insert into t values ('a;b');\n"
        "SET TERM ^ ;\n"
        "create procedure p as\nbegin\n  insert into t values ('x'); -- inside\nend^\n"
        "SET TERM ; ^\n"
        "commit;\n"
        "insert into t values ('last')");
    ASSERT_EQ(statements.size(), 5u);
    EXPECT_EQ(statements[0], "create table t (a varchar(10))");
    EXPECT_EQ(statements[1], "insert into t values ('a;b')");
    EXPECT_EQ(statements[2],
              "create procedure p as\nbegin\n  insert into t values ('x'); -- inside\nend");
    EXPECT_EQ(statements[3], "commit");
    EXPECT_EQ(statements[4], "insert into t values ('last')");
}

TEST(Connection, ServerPathRecognition) {
    struct Case {
        const char* path;
        bool server;
    };
    const Case cases[] = {{"/tmp/x.fdb", false},
                          {"C:\\dados\\x.fdb", false},
                          {"C:/dados/x.fdb", false},
                          {"srv01:/dados/x.fdb", true},
                          {"127.0.0.1/3051:/tmp/x.fdb", true},
                          {"localhost:C:\\x.fdb", true},
                          {"relative.fdb", false}};
    for (const Case& c : cases) EXPECT_EQ(isServerPath(c.path), c.server) << c.path;
}

}  // namespace edumetra::db

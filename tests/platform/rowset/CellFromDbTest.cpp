// Database values arriving in row-set fields.
#include <gtest/gtest.h>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {
using rowset::Cell;
using rowset::FieldType;

TEST(CellFromDb, TakesTheTypeOfTheField) {
    struct Case {
        db::Value in;
        FieldType type;
        Cell out;
    };
    const Case cases[] = {
        {db::Value(db::Decimal{123456789, -2}), FieldType::Double, Cell(1234567.89)},
        {db::Value(db::Decimal{-5, -2}), FieldType::Double, Cell(-0.05)},
        {db::Value(std::int64_t{61}), FieldType::Integer, Cell(std::int32_t{61})},
        {db::Value(std::int64_t{61}), FieldType::Double, Cell(61.0)},
        {db::Value("0061"), FieldType::Integer, Cell(std::int32_t{61})},
        {db::Value("1321"), FieldType::Text, Cell("1321")},
        {db::Value(db::Decimal{1250, -2}), FieldType::Text, Cell("12.5")},
        {db::Value(db::Timestamp{{2024, 12, 31}, 10, 5, 0, 0}), FieldType::Date,
         Cell(db::Date{2024, 12, 31})},
        {db::Value(db::Bytes{1, 2}), FieldType::Blob, Cell(db::Bytes{1, 2})},
        {db::Value(nullptr), FieldType::Integer, Cell()},
        {db::Value(nullptr), FieldType::Text, Cell()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowset::cellFromDb(c.in, c.type), c.out) << c.in.toString();
}

TEST(CellFromDb, RejectsTextThatIsNoNumber) {
    EXPECT_THROW(rowset::cellFromDb(db::Value("abc"), FieldType::Integer), std::invalid_argument);
}

}  // namespace edumetra::rowset

// Lenient reading of cell values, as the row set's callers rely on it.
#include <gtest/gtest.h>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {

TEST(Cell, NullReadsAsZeroEmptyAndFalse) {
    const Cell null;
    EXPECT_EQ(null.asInteger(), 0);
    EXPECT_EQ(null.asDouble(), 0.0);
    EXPECT_EQ(null.asString(), "");
    EXPECT_FALSE(null.asBool());
    EXPECT_TRUE(null.asBytes().empty());
}

TEST(Cell, ConvertsBetweenForms) {
    EXPECT_EQ(Cell(150.35).asString(), "150.35");
    EXPECT_EQ(Cell(0.1 + 0.2).asString(), "0.30000000000000004");
    EXPECT_EQ(Cell(std::int32_t{-7}).asString(), "-7");
    EXPECT_EQ(Cell(Date{2024, 3, 5}).asString(), "05/03/2024");
    EXPECT_EQ(Cell("05.03.2024").asDate(), (Date{2024, 3, 5}));
    EXPECT_EQ(Cell("2024-02-29").asDate(), (Date{2024, 2, 29}));
    EXPECT_THROW(Cell("2023-02-29").asDate(), std::invalid_argument);
    EXPECT_EQ(Cell("0061").asInteger(), 61);
    EXPECT_EQ(Cell(2.5).asInteger(), 2);  // halves to even
    EXPECT_EQ(Cell("12,5").asDouble(), 12.5);
    EXPECT_THROW(Cell("doze").asInteger(), std::invalid_argument);
    EXPECT_TRUE(Cell("Sim").asBool());
    EXPECT_THROW(Cell(std::int32_t{1}).asBytes(), std::logic_error);
}

}  // namespace edumetra::rowset

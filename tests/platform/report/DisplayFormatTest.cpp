/*
 * Checks how report values become printed text and how printer font names become installed font
 * families. The number and font tests loop over tables of inputs and expected strings, so a new
 * case is one more row, while the cell test goes through a few cell types directly.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/report/DisplayFormat.h"
#include "platform/report/FontTable.h"

namespace edumetra::report {
namespace {

// Both strings are read as UTF-8 when the case runs.
struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(DisplayFormat, NumbersPrintWithBrazilianSeparators) {
    // A format holds up to three sections split by semicolons: positive, negative, zero. A
    // negative section without a minus drops the sign, so -1234.5 prints as 1.234,50, while a
    // single section adds it. The percent sign is plain text and does not scale: 12.345 gives
    // 12,35 %. A value that rounds to zero loses its minus, as -0.001 does.
    const FormatCase cases[] = {
        {1234567.891, "#,0.00;-#,0.00", "1.234.567,89"},
        {-1234.5, "#,0.00;-#,0.00", "-1.234,50"},
        {0.0, "#,0.00;-#,0.00", "0,00"},
        {0.5, "#,0.00;-#,0.00", "0,50"},
        {-0.001, "#,0.00;-#,0.00", "0,00"},
        {999.995, "#,0.00;-#,0.00", "1.000,00"},
        {1234.565, "#,0.00;-#,0.00", "1.234,57"},
        {999.0, "#,0.00;-#,0.00", "999,00"},
        {-1234.5, "#,0.00;#,0.00", "1.234,50"},
        {-0.0, "#,0.00;#,0.00", "0,00"},
        {1000000.0, "#,0.00;#,0.00", "1.000.000,00"},
        {12.345, "0.00 %", "12,35 %"},
        {-5.0, "0.00 %", "-5,00 %"},
        {0.0, "0.00 %", "0,00 %"},
        {1234.0, "0.00 %", "1234,00 %"},
        {1000.0, "#,##0.00", "1.000,00"},
        {-1000.0, "#,##0.00", "-1.000,00"},
        {0.0, "#,##0.00", "0,00"},
        {5.0, "#,0.00;-#,0.00;zero", "5,00"},
        {0.0, "#,0.00;-#,0.00;zero", "zero"},
        // Past the 15 significant digits, the cents the export writes are kept.
        {999999999999.99, "#,0.00;-#,0.00", "999.999.999.999,99"},
        {12345678901234.57, "#,0.00;-#,0.00", "12.345.678.901.234,57"},
        {-98765432109876.25, "#,0.00;-#,0.00", "-98.765.432.109.876,25"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.format;
}

// Text ignores the numeric format and keeps its leading spaces, which carry the indentation of a
// caption. Integers go through the same format as doubles.
TEST(DisplayFormat, CellsPrintByType) {
    EXPECT_EQ(formatCell(rowset::Cell(), "#,0.00;-#,0.00"), "");
    EXPECT_EQ(formatCell(rowset::Cell("  IMPOSTOS"), "#,0.00;-#,0.00"), "  IMPOSTOS");
    EXPECT_EQ(formatCell(rowset::Cell(std::int32_t{1234}), "#,0.00;-#,0.00"), "1.234,00");
    EXPECT_EQ(formatCell(rowset::Cell(2.5), ""), "2,5");
    EXPECT_EQ(formatCell(rowset::Cell(std::int32_t{-7}), ""), "-7");
}

TEST(FontTable, PrinterFontsMapToInstalledFamilies) {
    const std::pair<const char*, const char*> table[] = {
        {"Draft 10cpi", "Liberation Mono"},  {"Roman 20cpi", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},  {"Arial", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans"},           {"DejaVu Sans Mono", "DejaVu Sans Mono"},
        {"Nonexistent Face", "DejaVu Sans"},
    };
    for (const auto& [asked, family] : table) {
        const FontSpec spec{QString::fromUtf8(asked), 8, true, false};
        // An unknown name falls back to DejaVu Sans. The check after this one needs the families
        // installed on the machine that runs the test.
        EXPECT_EQ(mappedFamily(spec.family), family) << asked;
        // The family is really installed: the font database resolves to it, not to a substitute.
        EXPECT_EQ(QFontInfo(qtFont(spec)).family(), family) << asked;
    }
}

}  // namespace
}  // namespace edumetra::report

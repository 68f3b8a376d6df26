#pragma once
// Helpers of the report tests: row sets built from a table, and a report laid out and
// drawn on a recording canvas.

#include <string>
#include <vector>

#include "platform/report/Layout.h"
#include "platform/report/RecordingCanvas.h"
#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::report::test {

using rowset::Cell;
using rowset::FieldType;

struct Column {
    std::string name;
    FieldType type;
};

// An open row set with the given columns and rows, cursor on the first row.
void fillRows(rowset::RowSet& rows, const std::vector<Column>& columns,
              const std::vector<std::vector<Cell>>& data);

// Lays the report out and draws it on a recording canvas.
RecordingCanvas record(Report& report);

// A font for tests: "Roman 20cpi" at the given size.
FontSpec roman(double size = 8, bool bold = false);

// Every text drawn on every page, in order, with the page index.
struct PlacedText {
    int page;
    QString text;
    QRectF box;
    bool bold;
};
std::vector<PlacedText> allTexts(const RecordingCanvas& canvas);
// Index in allTexts of the first item with this text; -1 when absent.
int indexOf(const std::vector<PlacedText>& texts, const QString& text);

}  // namespace edumetra::report::test

#include "ReportFixture.h"

namespace edumetra::report::test {

void fillRows(rowset::RowSet& rows, const std::vector<Column>& columns,
              const std::vector<std::vector<Cell>>& data) {
    for (const Column& column : columns)
        rows.addField(column.name, column.type, column.type == FieldType::Text ? 1000 : 0);
    rows.createDataSet();
    for (const auto& values : data) {
        rows.append();
        for (std::size_t i = 0; i < values.size(); ++i) rows.setValue(i, values[i]);
        rows.post();
    }
    rows.first();
}

RecordingCanvas record(Report& report) {
    RecordingCanvas canvas;
    drawDocument(layoutReport(report), canvas);
    return canvas;
}

FontSpec roman(double size, bool bold) {
    return FontSpec{QStringLiteral("Roman 20cpi"), size, bold, false};
}

std::vector<PlacedText> allTexts(const RecordingCanvas& canvas) {
    std::vector<PlacedText> out;
    for (int page = 0; page < canvas.pageCount(); ++page)
        for (const RecordedItem& item : canvas.items(page))
            if (item.kind == ItemKind::Text) out.push_back({page, item.text, item.box, item.bold});
    return out;
}

int indexOf(const std::vector<PlacedText>& texts, const QString& text) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == text) return static_cast<int>(i);
    return -1;
}

}  // namespace edumetra::report::test

#include "ui/EditData.h"

#include <algorithm>

namespace edumetra::ui {

namespace {
const QString kFormato = QStringLiteral("dd/MM/yyyy");
}

EditData::EditData(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
}

bool EditData::vazia() const {
    const QString t = text();
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<QDate> EditData::data() const {
    if (!hasAcceptableInput()) return std::nullopt;
    const QDate d = QDate::fromString(text(), kFormato);
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString EditData::texto() const { return text(); }

void EditData::setData(const QDate& data) { setText(data.toString(kFormato)); }

}  // namespace edumetra::ui

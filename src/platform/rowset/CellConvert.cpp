#include "platform/rowset/CellConvert.h"

#include <algorithm>
#include <stdexcept>

#include "platform/rowset/TextForm.h"
#include "platform/rowset/Utf8.h"

namespace edumetra::rowset {

namespace {

const char* typeName(FieldType type) {
    switch (type) {
    case FieldType::Integer: return "inteiro";
    case FieldType::Text: return "texto";
    case FieldType::Double: return "numérico";
    case FieldType::Boolean: return "lógico";
    case FieldType::Blob: return "blob";
    case FieldType::Date: return "data";
    }
    return "?";
}

bool isBlankText(const Cell& value) {
    const auto* s = std::get_if<std::string>(&value.data());
    return s && text::trim(*s).empty();
}

bool isScalar(const Cell& v) {
    return std::holds_alternative<std::int32_t>(v.data()) ||
           std::holds_alternative<double>(v.data()) || std::holds_alternative<bool>(v.data()) ||
           std::holds_alternative<std::string>(v.data());
}

Cell convert(const Cell& value, FieldType type) {
    const auto& data = value.data();
    switch (type) {
    case FieldType::Text: return Cell(value.asString());
    case FieldType::Integer:
        if (isScalar(value)) return Cell(value.asInteger());
        break;
    case FieldType::Double:
        if (isScalar(value)) return Cell(value.asDouble());
        break;
    case FieldType::Boolean:
        if (isScalar(value)) return Cell(value.asBool());
        break;
    case FieldType::Blob:
        if (std::holds_alternative<Bytes>(data)) return value;
        if (const auto* s = std::get_if<std::string>(&data))
            return Cell(Bytes(s->begin(), s->end()));
        break;
    case FieldType::Date:
        if (std::holds_alternative<Date>(data) || std::holds_alternative<std::string>(data))
            return Cell(value.asDate());
        break;
    }
    throw std::invalid_argument(std::string("valor de outro tipo não pode ser gravado em campo ") +
                                typeName(type));
}

template <class T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isNumber(const Cell& v) {
    return std::holds_alternative<std::int32_t>(v.data()) ||
           std::holds_alternative<double>(v.data());
}

}  // namespace

Cell toFieldType(const Cell& value, const FieldDef& field) {
    if (value.isNull()) return value;
    if (field.type != FieldType::Text && isBlankText(value)) return Cell();
    try {
        return convert(value, field.type);
    } catch (const std::exception& e) {
        throw std::invalid_argument("Campo '" + field.name + "': " + e.what());
    }
}

void cutToFieldSize(Cell& value, const FieldDef& field) {
    if (field.type != FieldType::Text || field.size <= 0) return;
    const auto* s = std::get_if<std::string>(&value.data());
    if (!s || s->size() <= static_cast<std::size_t>(field.size)) return;  // bytes >= chars
    std::string cut = *s;
    utf8::cut(cut, static_cast<std::size_t>(field.size));
    value = Cell(std::move(cut));
}

int compareCells(const Cell& a, const Cell& b) {
    if (a.isNull() || b.isNull()) return threeWay(!a.isNull(), !b.isNull());
    if (isNumber(a) && isNumber(b)) return threeWay(a.asDouble(), b.asDouble());
    if (a.data().index() != b.data().index()) return threeWay(a.data().index(), b.data().index());
    if (const auto* s = std::get_if<std::string>(&a.data()))
        return threeWay(std::string_view(*s), std::string_view(std::get<std::string>(b.data())));
    if (const auto* d = std::get_if<Date>(&a.data())) return threeWay(*d, std::get<Date>(b.data()));
    if (const auto* x = std::get_if<bool>(&a.data())) return threeWay(*x, std::get<bool>(b.data()));
    return threeWay(std::get<Bytes>(a.data()), std::get<Bytes>(b.data()));
}

}  // namespace edumetra::rowset

#include "platform/rowset/Cell.h"

#include <stdexcept>

#include "platform/rowset/TextForm.h"

namespace edumetra::rowset {

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

[[noreturn]] void notConvertible(const char* from, const char* to) {
    throw std::logic_error(std::string("Um valor do tipo ") + from + " não pode ser lido como " +
                           to);
}

}  // namespace

std::int32_t Cell::asInteger() const {
    return std::visit(
        Overload{
            [](std::monostate) -> std::int32_t { return 0; }, [](std::int32_t v) { return v; },
            [](double v) { return text::roundToInteger(v); },
            [](const std::string& v) { return text::trim(v).empty() ? 0 : text::parseInteger(v); },
            [](bool v) -> std::int32_t { return v ? 1 : 0; },
            [](const Bytes&) -> std::int32_t { notConvertible("blob", "inteiro"); },
            [](const Date&) -> std::int32_t { notConvertible("data", "inteiro"); }},
        data_);
}

double Cell::asDouble() const {
    return std::visit(
        Overload{
            [](std::monostate) { return 0.0; },
            [](std::int32_t v) { return static_cast<double>(v); }, [](double v) { return v; },
            [](const std::string& v) { return text::trim(v).empty() ? 0.0 : text::parseDouble(v); },
            [](bool v) { return v ? 1.0 : 0.0; },
            [](const Bytes&) -> double { notConvertible("blob", "número"); },
            [](const Date&) -> double { notConvertible("data", "número"); }},
        data_);
}

std::string Cell::asString() const {
    return std::visit(Overload{[](std::monostate) { return std::string(); },
                               [](std::int32_t v) { return std::to_string(v); },
                               [](double v) { return text::formatDouble(v); },
                               [](const std::string& v) { return v; },
                               [](bool v) { return std::string(v ? "True" : "False"); },
                               [](const Bytes& v) { return std::string(v.begin(), v.end()); },
                               [](const Date& v) { return text::formatDate(v); }},
                      data_);
}

bool Cell::asBool() const {
    return std::visit(
        Overload{
            [](std::monostate) { return false; }, [](std::int32_t v) { return v != 0; },
            [](double v) { return v != 0.0; },
            [](const std::string& v) { return text::trim(v).empty() ? false : text::parseBool(v); },
            [](bool v) { return v; },
            [](const Bytes&) -> bool { notConvertible("blob", "valor lógico"); },
            [](const Date&) -> bool { notConvertible("data", "valor lógico"); }},
        data_);
}

const Bytes& Cell::asBytes() const {
    static const Bytes empty;
    if (isNull()) return empty;
    if (const auto* bytes = std::get_if<Bytes>(&data_)) return *bytes;
    throw std::logic_error("O valor não é um blob");
}

Date Cell::asDate() const {
    return std::visit(Overload{[](std::monostate) { return Date{}; },
                               [](std::int32_t) -> Date { notConvertible("inteiro", "data"); },
                               [](double) -> Date { notConvertible("número", "data"); },
                               [](const std::string& v) { return text::parseDate(v); },
                               [](bool) -> Date { notConvertible("lógico", "data"); },
                               [](const Bytes&) -> Date { notConvertible("blob", "data"); },
                               [](const Date& v) { return v; }},
                      data_);
}

}  // namespace edumetra::rowset

#include "platform/rowset/FieldNames.h"

#include "platform/db/AsciiCase.h"
#include "platform/rowset/TextForm.h"

namespace edumetra::rowset {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (db::asciiUpper(a[i]) != db::asciiUpper(b[i])) return false;
    return true;
}

int findField(const std::vector<FieldDef>& fields, std::string_view name) {
    name = text::trim(name);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> splitNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t sep = list.find(';');
        const std::string_view item = text::trim(list.substr(0, sep));
        if (!item.empty()) names.emplace_back(item);
        list = sep == std::string_view::npos ? std::string_view() : list.substr(sep + 1);
    }
    return names;
}

}  // namespace edumetra::rowset

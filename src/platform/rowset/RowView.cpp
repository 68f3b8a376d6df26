#include "platform/rowset/RowView.h"

#include <algorithm>

#include "platform/rowset/CellConvert.h"

namespace edumetra::rowset {

std::vector<std::size_t> buildView(const std::vector<filter::Row>& rows, const filter::Node* filter,
                                   const std::vector<std::size_t>& indexFields) {
    std::vector<std::size_t> view;
    view.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!filter || filter->matches(rows[i])) view.push_back(i);
    if (indexFields.empty()) return view;
    std::stable_sort(view.begin(), view.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t f : indexFields) {
            const int order = compareCells(rows[a][f], rows[b][f]);
            if (order != 0) return order < 0;
        }
        return false;
    });
    return view;
}

}  // namespace edumetra::rowset

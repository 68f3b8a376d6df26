#pragma once
// The visible rows of a row set: those passing the filter, in index order.

#include <cstddef>
#include <vector>

#include "platform/rowset/FilterNodes.h"

namespace edumetra::rowset {

// Storage indices of the rows that pass filter (all rows when null), stably sorted
// on the index fields (storage order when none, and for ties).
std::vector<std::size_t> buildView(const std::vector<filter::Row>& rows, const filter::Node* filter,
                                   const std::vector<std::size_t>& indexFields);

}  // namespace edumetra::rowset

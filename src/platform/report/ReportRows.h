#pragma once
// The rows a report runs over, read once from its pipeline when printing starts, with
// the group breaks and the sums over group instances computed from them.

#include <string>
#include <utility>
#include <vector>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {
class RowSet;
}

namespace edumetra::report {

class Group;

class ReportRows {
public:
    ReportRows() = default;
    ReportRows(rowset::RowSet* pipeline, const std::vector<const Group*>& groups);

    int count() const { return static_cast<int>(rows_.size()); }
    // Puts the pipeline's cursor on row `row` (0-based, in the pipeline's visible order).
    void moveTo(int row) const;
    // The outermost group level that starts a new instance at `row` (0 for the first row);
    // the number of groups when no group breaks there.
    int breakLevel(int row) const;
    // -1 for nullptr (the whole report); throws when the group belongs to another report.
    int levelOf(const Group* group) const;
    // Sum of `field` over the instance of group `level` that holds `row` (level -1: all rows).
    double sum(int level, int row, const std::string& field) const;
    // The first and last rows of that instance.
    std::pair<int, int> instance(int level, int row) const;

private:
    rowset::RowSet* pipeline_ = nullptr;
    std::vector<const Group*> groups_;
    std::vector<int> groupFields_;
    std::vector<std::vector<rowset::Cell>> rows_;
};

}  // namespace edumetra::report

#include "platform/report/ReportRows.h"

#include <stdexcept>

#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::report {

namespace {

int requireField(const rowset::RowSet& pipeline, const std::string& field) {
    const int index = pipeline.fieldIndex(field);
    if (index < 0)
        throw std::invalid_argument("Campo \"" + field + "\" não existe nos dados \"" +
                                    pipeline.name() + "\" do relatório.");
    return index;
}

}  // namespace

ReportRows::ReportRows(rowset::RowSet* pipeline, const std::vector<const Group*>& groups)
    : pipeline_(pipeline), groups_(groups) {
    if (!pipeline_ || !pipeline_->active()) return;
    for (const Group* group : groups_)
        groupFields_.push_back(requireField(*pipeline_, group->field()));
    const std::size_t fieldCount = pipeline_->fieldDefs().size();
    for (pipeline_->first(); !pipeline_->eof(); pipeline_->next()) {
        std::vector<rowset::Cell> row;
        row.reserve(fieldCount);
        for (std::size_t i = 0; i < fieldCount; ++i) row.push_back(pipeline_->value(i));
        rows_.push_back(std::move(row));
    }
}

void ReportRows::moveTo(int row) const {
    if (pipeline_ && row >= 0 && row < count())
        pipeline_->moveTo(static_cast<std::size_t>(row) + 1);
}

int ReportRows::breakLevel(int row) const {
    if (row <= 0) return 0;
    const auto& current = rows_[static_cast<std::size_t>(row)];
    const auto& previous = rows_[static_cast<std::size_t>(row) - 1];
    for (std::size_t level = 0; level < groupFields_.size(); ++level) {
        const auto field = static_cast<std::size_t>(groupFields_[level]);
        if (!(current[field] == previous[field])) return static_cast<int>(level);
    }
    return static_cast<int>(groupFields_.size());
}

int ReportRows::levelOf(const Group* group) const {
    if (!group) return -1;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i] == group) return static_cast<int>(i);
    throw std::logic_error("Total de um grupo que não pertence a este relatório: " +
                           group->field());
}

std::pair<int, int> ReportRows::instance(int level, int row) const {
    int first = 0;
    int last = count() - 1;
    if (level >= 0) {
        first = row;
        while (first > 0 && breakLevel(first) > level) --first;
        last = row;
        while (last + 1 < count() && breakLevel(last + 1) > level) ++last;
    }
    return {first, last};
}

double ReportRows::sum(int level, int row, const std::string& field) const {
    if (rows_.empty()) return 0;
    const auto index = static_cast<std::size_t>(requireField(*pipeline_, field));
    const auto [first, last] = instance(level, row);
    double total = 0;
    for (int r = first; r <= last; ++r) {
        const rowset::Cell& cell = rows_[static_cast<std::size_t>(r)][index];
        if (!cell.isNull()) total += cell.asDouble();
    }
    return total;
}

}  // namespace edumetra::report

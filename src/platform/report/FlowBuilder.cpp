#include "platform/report/FlowBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::report {

FlowBuilder::FlowBuilder(Report& report, LayoutSession& session)
    : report_(report), session_(session) {}

Flow FlowBuilder::build() {
    if (report_.beforePrint()) report_.beforePrint()();
    std::vector<const Group*> groups;
    for (const auto& group : report_.groups()) groups.push_back(group.get());
    rows_ = ReportRows(report_.pipeline(), groups);
    Flow flow;
    if (rows_.count() == 0) return flow;
    const int levels = static_cast<int>(groups.size());
    appendBand(flow, report_.title(), 0);
    for (int row = 0; row < rows_.count(); ++row) {
        const int level = rows_.breakLevel(row);
        if (row > 0 && level < levels) closeGroups(flow, level, row - 1);
        if (row == 0 || level < levels) openGroups(flow, level, row);
        appendBand(flow, report_.detail(), row);
    }
    closeGroups(flow, 0, rows_.count() - 1);
    appendBand(flow, report_.summary(), rows_.count() - 1);
    return flow;
}

void FlowBuilder::closeGroups(Flow& flow, int fromLevel, int lastRow) {
    const auto& groups = report_.groups();
    for (int level = static_cast<int>(groups.size()) - 1; level >= fromLevel; --level) {
        appendBand(flow, groups[static_cast<std::size_t>(level)]->footer(), lastRow);
        FlowEntry end;
        end.kind = FlowEntry::Kind::GroupEnd;
        end.level = level;
        flow.push_back(std::move(end));
    }
}

void FlowBuilder::openGroups(Flow& flow, int fromLevel, int row) {
    const auto& groups = report_.groups();
    for (int level = fromLevel; level < static_cast<int>(groups.size()); ++level) {
        Group& group = *groups[static_cast<std::size_t>(level)];
        FlowEntry start;
        start.kind = FlowEntry::Kind::GroupStart;
        start.level = level;
        start.newPage = group.newPage() && row > 0;
        start.keepTogether = group.keepTogether();
        flow.push_back(std::move(start));
        const std::size_t startIndex = flow.size() - 1;
        appendBand(flow, group.header(), row, level);
        flow[startIndex].reprintHeader = group.reprintHeader();
        if (flow.size() > startIndex + 1) flow[startIndex].header = flow.back().block;
    }
}

void FlowBuilder::appendBand(Flow& flow, Band& band, int row, int headerLevel) {
    std::optional<Block> block = instantiate(band, row);
    if (!block) return;
    FlowEntry entry;
    entry.kind = FlowEntry::Kind::Band;
    entry.block = std::move(*block);
    entry.level = headerLevel;
    flow.push_back(std::move(entry));
}

std::optional<Block> FlowBuilder::instantiate(Band& band, int row) {
    if (row >= 0 && row < rows_.count()) {
        rows_.moveTo(row);
        current_ = row;
    }
    if (band.beforePrint()) band.beforePrint()();
    if (!band.visible()) return std::nullopt;
    if (band.components().empty() && band.height() <= 0) return std::nullopt;
    Block block;
    block.row = current_;
    const double bottom = band.layoutComponents(*this, 0, 0, block.atoms);
    block.height = band.dynamicHeight() ? std::max(band.height(), bottom) : band.height();
    block.tightenTo = band.tightenTo();
    block.keepWith = band.keepWith();
    return block;
}

rowset::Cell FlowBuilder::fieldValue(rowset::RowSet* pipeline, const std::string& field) const {
    rowset::RowSet* source = pipeline ? pipeline : report_.pipeline();
    if (!source || !source->active() || source->isEmpty() || source->eof()) return {};
    if (source->fieldIndex(field) < 0)
        throw std::invalid_argument("Campo \"" + field + "\" não existe nos dados \"" +
                                    source->name() + "\" do relatório.");
    return source->value(field);
}

ValueOrigin FlowBuilder::fieldOrigin(rowset::RowSet* pipeline, const std::string& field) const {
    const rowset::RowSet* source = pipeline ? pipeline : report_.pipeline();
    if (!source || !source->active() || source->isEmpty() || source->eof()) return {};
    return ValueOrigin{source->name(), source->recNo(), field};
}

double FlowBuilder::sum(const Group* group, const std::string& field) const {
    return rows_.sum(rows_.levelOf(group), std::max(current_, 0), field);
}

ValueOrigin FlowBuilder::sumOrigin(const Group* group, const std::string& field) const {
    const rowset::RowSet* source = report_.pipeline();
    if (!source || rows_.count() == 0) return {};
    const auto [first, last] = rows_.instance(rows_.levelOf(group), std::max(current_, 0));
    return ValueOrigin{source->name(), static_cast<std::size_t>(first) + 1, field,
                       static_cast<std::size_t>(last) + 1};
}

QString& FlowBuilder::lastPrinted(const Component& component) {
    return session_.lastPrinted[&component];
}

double FlowBuilder::layoutSubReport(Report& child, double left, double top, Atoms& out) {
    FlowBuilder builder(child, session_);
    double y = top;
    for (FlowEntry& entry : builder.build()) {
        if (entry.kind != FlowEntry::Kind::Band) continue;
        Atom piece{y, y + entry.block.height, {}, true};
        for (Atom& atom : entry.block.atoms) {
            for (DrawItem& item : atom.items) {
                item.translate(left, y);
                piece.items.push_back(std::move(item));
            }
        }
        out.push_back(std::move(piece));
        y += entry.block.height;
    }
    return y - top;
}

}  // namespace edumetra::report

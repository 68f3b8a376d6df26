#pragma once
// Walks a report's rows and turns its bands into a flow: title, group headers (with
// sums computed ahead), details, group footers, summary. Also instantiates single
// bands (page header and footer) for the paginator.

#include <map>
#include <optional>

#include "platform/report/Flow.h"
#include "platform/report/ReportRows.h"

namespace edumetra::report {

class Band;
class Report;

// State shared by a report and its sub-reports during one layout.
struct LayoutSession {
    const TextMetrics& metrics;
    std::map<const Component*, QString> lastPrinted;
};

class FlowBuilder : public LayoutContext {
public:
    FlowBuilder(Report& report, LayoutSession& session);

    // Runs the report's before-print handler, reads its rows and builds the flow;
    // an empty flow when the pipeline has no rows.
    Flow build();
    bool hasRows() const { return rows_.count() > 0; }
    // The band printed with row `row` (its handler runs first); nothing when hidden.
    std::optional<Block> instantiate(Band& band, int row);

    const TextMetrics& metrics() const override { return session_.metrics; }
    rowset::Cell fieldValue(rowset::RowSet* pipeline, const std::string& field) const override;
    ValueOrigin fieldOrigin(rowset::RowSet* pipeline, const std::string& field) const override;
    double sum(const Group* group, const std::string& field) const override;
    ValueOrigin sumOrigin(const Group* group, const std::string& field) const override;
    QString& lastPrinted(const Component& component) override;
    double layoutSubReport(Report& child, double left, double top, Atoms& out) override;

private:
    void closeGroups(Flow& flow, int fromLevel, int lastRow);
    void openGroups(Flow& flow, int fromLevel, int row);
    void appendBand(Flow& flow, Band& band, int row, int headerLevel = -1);

    Report& report_;
    LayoutSession& session_;
    ReportRows rows_;
    int current_ = -1;
};

}  // namespace edumetra::report

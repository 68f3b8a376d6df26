#pragma once
// What a component needs while it is laid out inside a band: measurement, the current
// row of a pipeline, look-ahead sums and the layout of a child report.

#include <string>
#include <vector>

#include <QString>

#include "platform/report/Document.h"
#include "platform/report/TextMetrics.h"
#include "platform/rowset/Cell.h"

namespace edumetra::rowset {
class RowSet;
}

namespace edumetra::report {

class Component;
class Group;
class Report;

// Items that move to the next page together; top and bottom in millimetres from the band's top.
// A band splits across pages only at the edges of the bands of its sub-reports (`piece`),
// and only where nothing else straddles the cut.
struct Atom {
    double top = 0;
    double bottom = 0;
    std::vector<DrawItem> items;
    bool piece = false;
};
using Atoms = std::vector<Atom>;

class LayoutContext {
public:
    virtual ~LayoutContext() = default;

    virtual const TextMetrics& metrics() const = 0;
    // The field of the current row of `pipeline` (nullptr: the pipeline of the report
    // being laid out); null when that pipeline is closed or has no current row.
    virtual rowset::Cell fieldValue(rowset::RowSet* pipeline, const std::string& field) const = 0;
    // The row that fieldValue reads `field` from, for the printed item; empty when none.
    virtual ValueOrigin fieldOrigin(rowset::RowSet* pipeline, const std::string& field) const = 0;
    // Sum of `field` over the rows of the group instance holding the current row
    // (nullptr: every row of the report), known before those rows print.
    virtual double sum(const Group* group, const std::string& field) const = 0;
    // The rows that sum adds, for the printed item; empty when there are none.
    virtual ValueOrigin sumOrigin(const Group* group, const std::string& field) const = 0;
    // The text the component printed last (for suppressing repeated values).
    virtual QString& lastPrinted(const Component& component) = 0;
    // Lays out a child report at (left, top); appends one atom per child band; returns its height.
    virtual double layoutSubReport(Report& child, double left, double top, Atoms& out) = 0;
};

}  // namespace edumetra::report

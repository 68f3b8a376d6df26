#pragma once
// A banded report: page setup, the pipeline it runs over, its bands and groups,
// and the before-print handlers a report module uses to adjust it at print time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "platform/report/Components.h"
#include "platform/report/PageSetup.h"

namespace edumetra::rowset {
class RowSet;
}

namespace edumetra::report {

using Handler = std::function<void()>;

// A band: components over a height. A band of dynamic height grows to its tallest
// content (wrapped text, sub-report, shifted components). Its before-print handler runs
// each time it is about to print, with its pipeline on the row it prints; the handler
// may hide the band or change its components.
class Band : public Container {
public:
    double height() const { return height_; }
    void setHeight(double mm) { height_ = mm; }
    bool dynamicHeight() const { return dynamic_; }
    void setDynamicHeight(bool on) { dynamic_ = on; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    const Handler& beforePrint() const { return beforePrint_; }
    void setBeforePrint(Handler handler) { beforePrint_ = std::move(handler); }

    // When the band does not fit what is left of the page, the blank above its first item
    // shrinks, down to `gap`, so that it still fits (a summary's signatures under the table).
    double tightenTo() const { return tightenTo_; }
    void setTightenTo(double gap) { tightenTo_ = gap; }
    // When the band still does not fit, the last `bands` bands that printed something before it
    // (with the group headers right above them) move to the next page with it, so that it never
    // prints alone there.
    int keepWith() const { return keepWith_; }
    void setKeepWith(int bands) { keepWith_ = bands; }

private:
    double height_ = 0;
    double tightenTo_ = -1;
    int keepWith_ = 0;
    bool dynamic_ = false;
    bool visible_ = true;
    Handler beforePrint_;
};

// A group of consecutive rows with the same value of a field. The header prints with the
// group's first row, the footer with its last.
class Group {
public:
    explicit Group(std::string field) : field_(std::move(field)) {}
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const std::string& field() const { return field_; }
    Band& header() { return header_; }
    Band& footer() { return footer_; }

    bool newPage() const { return newPage_; }
    void setNewPage(bool on) { newPage_ = on; }  // each group after the first starts a page
    bool keepTogether() const { return keepTogether_; }
    void setKeepTogether(bool on) { keepTogether_ = on; }  // moves to a new page rather than split
    bool reprintHeader() const { return reprintHeader_; }
    void setReprintHeader(bool on) {
        reprintHeader_ = on;
    }  // header again atop each following page

private:
    std::string field_;
    Band header_;
    Band footer_;
    bool newPage_ = false;
    bool keepTogether_ = false;
    bool reprintHeader_ = false;
};

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }
    void setPage(const PageSetup& page) { page_ = page; }

    rowset::RowSet* pipeline() const { return pipeline_; }
    void setPipeline(rowset::RowSet* pipeline) { pipeline_ = pipeline; }

    Band& title() { return title_; }
    Band& pageHeader() { return pageHeader_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }
    Band& pageFooter() { return pageFooter_; }

    // Groups nest in the order they are added: the first is the outermost.
    Group& addGroup(std::string field);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

    // Runs once each time the report starts producing pages, before any row is read.
    const Handler& beforePrint() const { return beforePrint_; }
    void setBeforePrint(Handler handler) { beforePrint_ = std::move(handler); }

    // Printed alone on a page when the pipeline has no rows.
    const QString& noDataText() const { return noDataText_; }
    void setNoDataText(QString text) { noDataText_ = std::move(text); }
    const FontSpec& noDataFont() const { return noDataFont_; }

private:
    PageSetup page_;
    rowset::RowSet* pipeline_ = nullptr;
    Band title_, pageHeader_, detail_, summary_, pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
    Handler beforePrint_;
    QString noDataText_ = QStringLiteral("Nenhum registro para imprimir");
    FontSpec noDataFont_{QStringLiteral("Arial"), 12, true, false};
};

}  // namespace edumetra::report

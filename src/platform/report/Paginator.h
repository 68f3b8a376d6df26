#pragma once
// Cuts a flow into pages: page header and footer on each page, groups that start on a
// new page or keep together, headers reprinted on following pages, and bands taller
// than what is left of a page split between the pieces they are made of.

#include <functional>
#include <optional>
#include <vector>

#include "platform/report/Document.h"
#include "platform/report/Flow.h"

namespace edumetra::report {

class Paginator {
public:
    using BandSource = std::function<std::optional<Block>(int row)>;

    Paginator(const PageSetup& page, double footerReserve, BandSource header, BandSource footer);

    void run(const Flow& flow);
    // Finishes the last page and fills in the page numbers.
    Document finish();

private:
    struct OpenGroup {
        int level;
        const std::optional<Block>* reprint;
        bool headerPlaced;
    };

    // A whole block put on the current page: where its items begin and where it lies.
    struct Placed {
        std::size_t firstItem;
        double top;
        double height;
        bool prints;  // it drew something
        bool header;  // a group header, which goes where the lines after it go
    };

    void place(Block block, bool header = false);
    void tighten(Block& block) const;
    void keepWithPrevious(const Block& block);
    void put(const Block& block, double y);
    void startPage(int row);
    void finishPage();
    void newPage(int row);
    double available() const { return bodyBottom_ - y_; }
    static double heightUntilEnd(const Flow& flow, std::size_t start);
    static int nextRow(const Flow& flow, std::size_t start);

    Document document_;
    double footerReserve_;
    BandSource header_, footer_;
    double y_ = 0;
    double bodyBottom_ = 0;
    double bodyTop_ = 0;
    std::vector<Placed> placed_;
    bool hasBody_ = false;
    bool pageOpen_ = false;
    int lastRow_ = -1;
    std::vector<OpenGroup> open_;
};

}  // namespace edumetra::report

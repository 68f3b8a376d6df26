#pragma once
// Cuts a flow into pages: page header and footer on each page, groups that start on a
// new page or keep together, headers reprinted on following pages, and bands taller
// than what is left of a page split between the pieces they are made of. Lines moved to the
// next page (with a summary that takes lines along, or after a heading) go under their
// groups' headings: a group kept together that began on the page moves whole, and a heading
// never ends a page without the line after it.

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
        const FlowEntry* start;
        bool headerPlaced;
        int first;  // index in placed_ of its first block when that is on the current page, else -1
        bool started;  // a block of it was placed
    };

    // A whole block put on the current page: where its items begin and where it lies.
    struct Placed {
        std::size_t firstItem;
        double top;
        double height;
        bool prints;                    // it drew something
        bool header;                    // a group header, which goes where the lines after it go
        std::vector<OpenGroup> groups;  // the groups it printed in
    };

    using Reprints = std::vector<const Block*>;

    void place(Block block, bool header = false);
    void tighten(Block& block) const;
    void keepWithPrevious(const Block& block);
    std::size_t withWholeGroups(std::size_t start, double extra) const;
    std::size_t withHeadersAbove(std::size_t start) const;
    bool fitsOnEmptyPage(std::size_t start, double extra) const;
    void carry(std::size_t start, int row);
    void breakPage(int row);
    void put(const Block& block, double y);
    void startPage(int row);
    void startPage(int row, const Reprints& reprints);
    static Reprints reprintsOf(const std::vector<OpenGroup>& groups, std::size_t movedFrom,
                               bool carried);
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

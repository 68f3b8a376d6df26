#pragma once
// The body of a report as a flow of band instances, before it is cut into pages.

#include <optional>
#include <vector>

#include "platform/report/LayoutContext.h"

namespace edumetra::report {

// One printed instance of a band: its height and its items, from the band's top-left.
struct Block {
    double height = 0;
    Atoms atoms;
    int row = -1;  // the row it printed with
    // When the block does not fit the rest of the page: the blank above its first item may
    // shrink down to `tightenTo` (negative: never), and, when it still does not fit, the last
    // `keepWith` blocks of the page that print (and the group headers above them) move to the
    // next page with it.
    double tightenTo = -1;
    int keepWith = 0;
};

struct FlowEntry {
    enum class Kind { Band, GroupStart, GroupEnd };
    Kind kind = Kind::Band;
    Block block;                // Band
    int level = -1;             // GroupStart/GroupEnd; Band: the group whose header this is, or -1
    bool newPage = false;       // GroupStart
    bool keepTogether = false;  // GroupStart
    std::optional<Block>
        header;  // GroupStart: the group's header, printed again above lines moved away from it
    bool reprintHeader = false;  // GroupStart: the header prints again atop every following page
};

using Flow = std::vector<FlowEntry>;

}  // namespace edumetra::report

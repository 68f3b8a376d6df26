#include "platform/report/Paginator.h"

#include "platform/report/Layout.h"

#include <algorithm>
#include <iterator>

namespace edumetra::report {

namespace {

constexpr double kEpsilon = 1e-6;

// The deepest cut within `limit` that no piece straddles; 0 when there is none.
double bestCut(const Atoms& atoms, double limit) {
    std::vector<double> candidates;
    for (const Atom& atom : atoms) {
        if (!atom.piece) continue;
        candidates.push_back(atom.top);
        candidates.push_back(atom.bottom);
    }
    std::sort(candidates.rbegin(), candidates.rend());
    for (double cut : candidates) {
        if (cut > limit + kEpsilon || cut <= kEpsilon) continue;
        const bool clean = std::all_of(atoms.begin(), atoms.end(), [cut](const Atom& a) {
            return a.bottom <= cut + kEpsilon || a.top >= cut - kEpsilon;
        });
        if (clean) return cut;
    }
    return 0;
}

// Moves the pieces above `cut` into a block of their own; the rest moves up by `cut`.
Block splitAt(Block& block, double cut) {
    Block head{cut, {}, block.row};
    Atoms rest;
    for (Atom& atom : block.atoms) {
        if (atom.bottom <= cut + kEpsilon) {
            head.atoms.push_back(std::move(atom));
            continue;
        }
        atom.top -= cut;
        atom.bottom -= cut;
        for (DrawItem& item : atom.items) item.translate(0, -cut);
        rest.push_back(std::move(atom));
    }
    block.atoms = std::move(rest);
    block.height -= cut;
    return head;
}

}  // namespace

Paginator::Paginator(const PageSetup& page, double footerReserve, BandSource header,
                     BandSource footer)
    : footerReserve_(footerReserve), header_(std::move(header)), footer_(std::move(footer)) {
    document_.page = page;
}

void Paginator::run(const Flow& flow) {
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const FlowEntry& entry = flow[i];
        switch (entry.kind) {
        case FlowEntry::Kind::GroupStart:
            if (!pageOpen_) startPage(nextRow(flow, i));
            if (hasBody_ && (entry.newPage || (entry.keepTogether &&
                                               heightUntilEnd(flow, i) > available() + kEpsilon)))
                breakPage(nextRow(flow, i));
            open_.push_back({entry.level, &entry, false, -1, false});
            break;
        case FlowEntry::Kind::GroupEnd:
            if (!open_.empty()) open_.pop_back();
            break;
        case FlowEntry::Kind::Band:
            place(entry.block, entry.level >= 0);
            if (entry.level >= 0 && !open_.empty() && open_.back().level == entry.level)
                open_.back().headerPlaced = true;
            break;
        }
    }
}

void Paginator::place(Block block, bool header) {
    if (!pageOpen_) startPage(block.row);
    lastRow_ = block.row;
    if (block.height > available() + kEpsilon) tighten(block);
    if (block.height > available() + kEpsilon) keepWithPrevious(block);
    // A block that goes to the next page whole takes the headings that end this page along.
    if (block.height > available() + kEpsilon && bestCut(block.atoms, available()) <= kEpsilon) {
        const std::size_t start = withHeadersAbove(placed_.size());
        if (start > 0 && start < placed_.size() && fitsOnEmptyPage(start, block.height))
            carry(start, block.row);
    }
    while (block.height > available() + kEpsilon) {
        const double cut = bestCut(block.atoms, available());
        if (cut > kEpsilon) {
            Block head = splitAt(block, cut);
            put(head, y_);
            newPage(block.row);
        } else if (hasBody_) {
            newPage(block.row);
        } else {
            break;  // taller than an empty page and indivisible: it prints cut off at the bottom
        }
    }
    const bool prints = std::any_of(block.atoms.begin(), block.atoms.end(),
                                    [](const Atom& a) { return !a.items.empty(); });
    for (OpenGroup& group : open_) {
        if (group.started) continue;
        group.started = true;
        group.first = static_cast<int>(placed_.size());
    }
    placed_.push_back(
        {document_.pages.back().items.size(), y_, block.height, prints, header, open_});
    put(block, y_);
    y_ += block.height;
    hasBody_ = true;
}

void Paginator::tighten(Block& block) const {
    if (block.tightenTo < 0) return;
    double leading = block.height;
    for (const Atom& atom : block.atoms)
        if (!atom.items.empty()) leading = std::min(leading, atom.top);
    const double excess = block.height - available();
    if (excess > leading - block.tightenTo + kEpsilon) return;
    for (Atom& atom : block.atoms) {
        atom.top -= excess;
        atom.bottom -= excess;
        for (DrawItem& item : atom.items) item.translate(0, -excess);
    }
    block.height -= excess;
}

// Moves the page's last `keepWith` bands that print (with the group headers right above them)
// to the next page, when they and the block fit there and something stays behind. A group
// kept together goes whole when it began on this page.
void Paginator::keepWithPrevious(const Block& block) {
    int count = std::max(block.keepWith, 0);
    if (count == 0) return;
    // A band that splits by itself, or prints nothing, takes no lines along.
    const bool prints = std::any_of(block.atoms.begin(), block.atoms.end(),
                                    [](const Atom& a) { return !a.items.empty(); });
    const bool splits =
        std::any_of(block.atoms.begin(), block.atoms.end(), [](const Atom& a) { return a.piece; });
    if (!prints || splits) return;
    std::size_t start = placed_.size();
    while (start > 0 && count > 0)
        if (placed_[--start].prints) --count;
    if (count > 0) return;
    start = withWholeGroups(withHeadersAbove(start), block.height);
    if (start == 0 || !fitsOnEmptyPage(start, block.height)) return;
    carry(start, block.row);
}

// `start` moved back over the headers right above it.
std::size_t Paginator::withHeadersAbove(std::size_t start) const {
    while (start > 0 && placed_[start - 1].header) --start;
    return start;
}

// `start` moved back to the header of the outermost group kept together that the block at
// `start` belongs to, began on this page and fits a page with `extra` below it.
std::size_t Paginator::withWholeGroups(std::size_t start, double extra) const {
    if (start >= placed_.size()) return start;
    for (const OpenGroup& group : placed_[start].groups) {
        if (!group.start->keepTogether || group.first < 0) continue;
        const std::size_t from = withHeadersAbove(static_cast<std::size_t>(group.first));
        if (from > 0 && from < start && fitsOnEmptyPage(from, extra)) return from;
    }
    return start;
}

// Whether the blocks from `start` on, under the headers they reprint, and `extra` below them
// fit an empty page.
bool Paginator::fitsOnEmptyPage(std::size_t start, double extra) const {
    double height = y_ - placed_[start].top + extra;
    for (const Block* reprint : reprintsOf(placed_[start].groups, start, true))
        height += reprint->height;
    return height <= bodyBottom_ - bodyTop_ + kEpsilon;
}

// The headers to print again atop a page: those of the groups that reprint them; above blocks
// moved from `movedFrom` (`carried`), also the headers of the groups inside the innermost of
// those (the innermost group with a header when none reprints), when they stay behind.
Paginator::Reprints Paginator::reprintsOf(const std::vector<OpenGroup>& groups,
                                          std::size_t movedFrom, bool carried) {
    auto hasHeader = [](const OpenGroup& g) { return g.headerPlaced && g.start->header; };
    int inner =
        -1;  // the innermost group that reprints its header, else the innermost with a header
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (hasHeader(groups[i]) && groups[i].start->reprintHeader) inner = static_cast<int>(i);
    const bool noneReprints = inner < 0;
    if (noneReprints)
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (hasHeader(groups[i])) inner = static_cast<int>(i);
    Reprints reprints;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const OpenGroup& group = groups[i];
        if (!hasHeader(group)) continue;
        if (carried && group.first >= 0 && static_cast<std::size_t>(group.first) >= movedFrom)
            continue;
        const int at = static_cast<int>(i);
        const bool take =
            group.start->reprintHeader || (carried && (noneReprints ? at == inner : at > inner));
        if (take) reprints.push_back(&*group.start->header);
    }
    return reprints;
}

// Moves the blocks placed from `start` on to a new page, under the headers of their groups.
void Paginator::carry(std::size_t start, int row) {
    std::vector<DrawItem>& items = document_.pages.back().items;
    const std::size_t firstItem = placed_[start].firstItem;
    const double top = placed_[start].top;
    const double moved = y_ - top;
    const Reprints reprints = reprintsOf(placed_[start].groups, start, true);
    std::vector<DrawItem> carried(
        std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(firstItem)),
        std::make_move_iterator(items.end()));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(firstItem), items.end());
    std::vector<Placed> blocks(
        std::make_move_iterator(placed_.begin() + static_cast<std::ptrdiff_t>(start)),
        std::make_move_iterator(placed_.end()));
    finishPage();
    startPage(row, reprints);
    const std::size_t base = document_.pages.back().items.size();
    const double offset = y_ - top;
    auto renumber = [start](std::vector<OpenGroup>& groups) {
        for (OpenGroup& group : groups)
            group.first =
                group.first >= static_cast<int>(start) ? group.first - static_cast<int>(start) : -1;
    };
    for (Placed& block : blocks) {
        block.firstItem = block.firstItem - firstItem + base;
        block.top += offset;
        renumber(block.groups);
        placed_.push_back(std::move(block));
    }
    renumber(open_);
    for (DrawItem& item : carried) {
        item.translate(0, offset);
        document_.pages.back().items.push_back(std::move(item));
    }
    y_ += moved;
    hasBody_ = true;
}

// A new page before the next block; headings that end this page go with it.
void Paginator::breakPage(int row) {
    const std::size_t start = withHeadersAbove(placed_.size());
    if (start > 0 && start < placed_.size() && fitsOnEmptyPage(start, 0))
        carry(start, row);
    else
        newPage(row);
}

void Paginator::put(const Block& block, double y) {
    Page& page = document_.pages.back();
    for (const Atom& atom : block.atoms) {
        for (DrawItem item : atom.items) {
            item.translate(document_.page.marginLeft, y);
            page.items.push_back(std::move(item));
        }
    }
}

void Paginator::startPage(int row) {
    const Reprints reprints = reprintsOf(open_, 0, false);
    for (OpenGroup& group : open_) group.first = -1;
    startPage(row, reprints);
}

void Paginator::startPage(int row, const Reprints& reprints) {
    document_.pages.emplace_back();
    pageOpen_ = true;
    hasBody_ = false;
    placed_.clear();
    y_ = document_.page.marginTop;
    bodyBottom_ = document_.page.printableBottom() - footerReserve_;
    if (std::optional<Block> header = header_(row)) {
        put(*header, y_);
        y_ += header->height;
    }
    bodyTop_ = y_;
    document_.pages.back().bodyTop = bodyTop_;
    for (const Block* reprint : reprints) {
        put(*reprint, y_);
        y_ += reprint->height;
    }
}

void Paginator::finishPage() {
    if (!pageOpen_) return;
    if (std::optional<Block> footer = footer_(lastRow_))
        put(*footer, document_.page.printableBottom() - footer->height);
    pageOpen_ = false;
}

void Paginator::newPage(int row) {
    finishPage();
    startPage(row);
}

double Paginator::heightUntilEnd(const Flow& flow, std::size_t start) {
    double height = 0;
    for (std::size_t i = start + 1; i < flow.size(); ++i) {
        if (flow[i].kind == FlowEntry::Kind::GroupEnd && flow[i].level == flow[start].level) break;
        if (flow[i].kind == FlowEntry::Kind::Band) height += flow[i].block.height;
    }
    return height;
}

int Paginator::nextRow(const Flow& flow, std::size_t start) {
    for (std::size_t i = start; i < flow.size(); ++i)
        if (flow[i].kind == FlowEntry::Kind::Band) return flow[i].block.row;
    return -1;
}

void numberPages(Document& document) {
    const int count = static_cast<int>(document.pages.size());
    for (int i = 0; i < count; ++i) {
        for (DrawItem& item : document.pages[static_cast<std::size_t>(i)].items)
            if (item.pageNumber) item.lines = QStringList{item.pattern.arg(i + 1).arg(count)};
    }
}

Document Paginator::finish() {
    finishPage();
    numberPages(document_);
    return std::move(document_);
}

}  // namespace edumetra::report

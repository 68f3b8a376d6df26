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

Paginator::Paginator(const PageSetup& page, double footerReserve, BandSource header, BandSource footer)
    : footerReserve_(footerReserve), header_(std::move(header)), footer_(std::move(footer)) {
    document_.page = page;
}

void Paginator::run(const Flow& flow) {
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const FlowEntry& entry = flow[i];
        switch (entry.kind) {
        case FlowEntry::Kind::GroupStart:
            if (!pageOpen_) startPage(nextRow(flow, i));
            if (hasBody_ && (entry.newPage || (entry.keepTogether && heightUntilEnd(flow, i) > available() + kEpsilon)))
                newPage(nextRow(flow, i));
            open_.push_back({entry.level, &entry.reprint, false});
            break;
        case FlowEntry::Kind::GroupEnd:
            if (!open_.empty()) open_.pop_back();
            break;
        case FlowEntry::Kind::Band:
            place(entry.block, entry.level >= 0);
            if (entry.level >= 0 && !open_.empty() && open_.back().level == entry.level) open_.back().headerPlaced = true;
            break;
        }
    }
}

void Paginator::place(Block block, bool header) {
    if (!pageOpen_) startPage(block.row);
    lastRow_ = block.row;
    if (block.height > available() + kEpsilon) tighten(block);
    if (block.height > available() + kEpsilon) keepWithPrevious(block);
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
    const bool prints = std::any_of(block.atoms.begin(), block.atoms.end(), [](const Atom& a) { return !a.items.empty(); });
    placed_.push_back({document_.pages.back().items.size(), y_, block.height, prints, header});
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
// to the next page, when they and the block fit there and something stays behind.
void Paginator::keepWithPrevious(const Block& block) {
    int count = std::max(block.keepWith, 0);
    if (count == 0) return;
    // A band that splits by itself, or prints nothing, takes no lines along.
    const bool prints = std::any_of(block.atoms.begin(), block.atoms.end(), [](const Atom& a) { return !a.items.empty(); });
    const bool splits = std::any_of(block.atoms.begin(), block.atoms.end(), [](const Atom& a) { return a.piece; });
    if (!prints || splits) return;
    std::size_t start = placed_.size();
    while (start > 0 && count > 0)
        if (placed_[--start].prints) --count;
    while (start > 0 && placed_[start - 1].header) --start;
    if (count > 0 || start == 0) return;
    const Placed first = placed_[start];
    const double moved = y_ - first.top;
    if (moved + block.height > bodyBottom_ - bodyTop_ + kEpsilon) return;
    std::vector<DrawItem>& items = document_.pages.back().items;
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(first.firstItem);
    std::vector<DrawItem> carried(std::make_move_iterator(from), std::make_move_iterator(items.end()));
    items.erase(from, items.end());
    newPage(block.row);
    placed_.push_back({document_.pages.back().items.size(), y_, moved, true, false});
    for (DrawItem& item : carried) {
        item.translate(0, y_ - first.top);
        document_.pages.back().items.push_back(std::move(item));
    }
    y_ += moved;
    hasBody_ = true;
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
    for (const OpenGroup& group : open_) {
        if (!group.headerPlaced || !*group.reprint) continue;
        put(**group.reprint, y_);
        y_ += (*group.reprint)->height;
    }
}

void Paginator::finishPage() {
    if (!pageOpen_) return;
    if (std::optional<Block> footer = footer_(lastRow_)) put(*footer, document_.page.printableBottom() - footer->height);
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

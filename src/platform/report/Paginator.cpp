#include "platform/report/Paginator.h"

#include "platform/report/Layout.h"

#include <algorithm>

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
            place(entry.block);
            if (entry.level >= 0 && !open_.empty() && open_.back().level == entry.level) open_.back().headerPlaced = true;
            break;
        }
    }
}

void Paginator::place(Block block) {
    if (!pageOpen_) startPage(block.row);
    lastRow_ = block.row;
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
    put(block, y_);
    y_ += block.height;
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
    y_ = document_.page.marginTop;
    bodyBottom_ = document_.page.printableBottom() - footerReserve_;
    if (std::optional<Block> header = header_(row)) {
        put(*header, y_);
        y_ += header->height;
    }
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

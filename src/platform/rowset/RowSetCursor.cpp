// Row set: the visible view, the cursor, index order, filter and locate.
#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FilterParser.h"
#include "platform/rowset/RowSet.h"
#include "platform/rowset/RowSetImpl.h"
#include "platform/rowset/RowView.h"

namespace edumetra::rowset {

// --- the view -----------------------------------------------------------------

const std::vector<std::size_t>& RowSet::Impl::visible() const {
    if (!viewDirty) return view;
    view = buildView(rows, filtered ? filterTree.get() : nullptr, indexFields);
    std::optional<std::size_t> found;
    if (anchor)
        for (std::size_t p = 0; p < view.size() && !found; ++p)
            if (view[p] == *anchor) found = p;
    if (found)
        cursor = *found;
    else if (cursor >= view.size())
        cursor = view.empty() ? 0 : view.size() - 1;
    anchor.reset();
    viewDirty = false;
    return view;
}

void RowSet::Impl::invalidate(std::optional<std::size_t> anchorRow) const {
    viewDirty = true;
    anchor = anchorRow;
}

std::optional<std::size_t> RowSet::Impl::currentStorageRow() const {
    const auto& v = visible();
    if (v.empty()) return std::nullopt;
    return v[cursor];
}

void RowSet::Impl::goFirst() {
    invalidate(std::nullopt);
    cursor = 0;
    bof = true;
    eof = false;
}

// --- cursor -------------------------------------------------------------------

void RowSet::first() {
    impl_->requireActive();
    impl_->postPending();
    impl_->goFirst();
}

void RowSet::last() {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    const auto& v = d.visible();
    d.cursor = v.empty() ? 0 : v.size() - 1;
    d.bof = false;
    d.eof = true;
}

void RowSet::next() {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    const auto& v = d.visible();
    d.bof = false;
    if (d.cursor + 1 < v.size()) {
        ++d.cursor;
        d.eof = false;
    } else {
        d.eof = true;
    }
}

void RowSet::prior() {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    d.visible();
    d.eof = false;
    if (d.cursor > 0) {
        --d.cursor;
        d.bof = false;
    } else {
        d.bof = true;
    }
}

bool RowSet::eof() const { return !impl_->active || impl_->visible().empty() || impl_->eof; }
bool RowSet::bof() const { return !impl_->active || impl_->visible().empty() || impl_->bof; }
bool RowSet::isEmpty() const { return recordCount() == 0; }
std::size_t RowSet::recordCount() const { return impl_->active ? impl_->visible().size() : 0; }

std::size_t RowSet::recNo() const {
    if (recordCount() == 0) return 0;
    return impl_->cursor + 1;
}

void RowSet::moveTo(std::size_t recNo) {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    const auto& v = d.visible();
    if (recNo < 1 || recNo > v.size())
        throw std::out_of_range(d.message("Registro " + std::to_string(recNo) + " não existe"));
    d.cursor = recNo - 1;
    d.bof = d.eof = false;
}

// --- order --------------------------------------------------------------------

void RowSet::setIndexFieldNames(std::string names) {
    Impl& d = *impl_;
    if (d.active) d.postPending();
    std::vector<std::size_t> fields;
    if (!d.defs.empty()) fields = d.resolveFields(names);
    d.indexNames = std::move(names);
    if (d.bound) d.indexFields = std::move(fields);
    if (d.active) d.invalidate(d.currentStorageRow());
}

const std::string& RowSet::indexFieldNames() const { return impl_->indexNames; }

// --- filter -------------------------------------------------------------------

void RowSet::setFilter(std::string expression) {
    Impl& d = *impl_;
    if (d.active) d.postPending();
    filter::NodePtr tree;
    if (!d.defs.empty()) tree = filter::parse(expression, d.defs);
    d.filterText = std::move(expression);
    if (d.bound) d.filterTree = std::move(tree);
    if (d.active && d.filtered) d.goFirst();
}

const std::string& RowSet::filter() const { return impl_->filterText; }

void RowSet::setFiltered(bool on) {
    Impl& d = *impl_;
    if (d.active) d.postPending();
    if (d.filtered == on) return;
    d.filtered = on;
    if (d.active) d.goFirst();
}

bool RowSet::filtered() const { return impl_->filtered; }

// --- locate -------------------------------------------------------------------

bool RowSet::locate(std::string_view fields, const std::vector<Cell>& values) {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    const std::vector<std::size_t> idx = d.resolveFields(fields);
    if (idx.empty() || idx.size() != values.size())
        throw std::invalid_argument(d.message("Localização com " + std::to_string(idx.size()) +
                                              " campos e " + std::to_string(values.size()) +
                                              " valores"));
    std::vector<Cell> keys;
    for (std::size_t i = 0; i < idx.size(); ++i) {
        FieldDef target = d.defs[idx[i]];
        if (target.type == FieldType::Integer)
            target.type = FieldType::Double;  // 61.5 never finds 62
        keys.push_back(toFieldType(values[i], target));
    }
    const auto& v = d.visible();
    for (std::size_t p = 0; p < v.size(); ++p) {
        const Row& row = d.rows[v[p]];
        bool equal = true;
        for (std::size_t i = 0; i < idx.size() && equal; ++i)
            equal = compareCells(row[idx[i]], keys[i]) == 0;
        if (equal) {
            d.cursor = p;
            d.bof = d.eof = false;
            return true;
        }
    }
    return false;
}

}  // namespace edumetra::rowset

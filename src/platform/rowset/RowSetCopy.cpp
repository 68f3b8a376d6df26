// Row set: copies of structure and rows, and the rows as plain tables.
#include "platform/rowset/RowSet.h"
#include "platform/rowset/RowSetImpl.h"

namespace edumetra::rowset {

void RowSet::copyStructureFrom(const RowSet& other) {
    if (&other == this) return;
    close();
    impl_->defs = other.impl_->defs;
    impl_->bound = false;
}

void RowSet::copyFrom(const RowSet& other, bool visibleOnly) {
    if (other.impl_->defs.empty())
        throw std::logic_error(
            impl_->message("O conjunto de dados copiado não tem definição de campos"));
    std::vector<FieldDef> defs = other.impl_->defs;
    std::vector<Row> rows = visibleOnly ? other.visibleRows() : other.allRows();
    std::string index = other.impl_->indexNames;

    close();
    Impl& d = *impl_;
    d.defs = std::move(defs);
    d.indexNames = std::move(index);
    d.filterText.clear();
    d.filtered = false;
    d.bound = false;
    open();
    d.replaceRows(std::move(rows));
    d.goFirst();
}

std::vector<std::vector<Cell>> RowSet::allRows() const { return impl_->rows; }

std::vector<std::vector<Cell>> RowSet::visibleRows() const {
    std::vector<Row> out;
    if (!impl_->active) return out;
    for (std::size_t i : impl_->visible()) out.push_back(impl_->rows[i]);
    return out;
}

}  // namespace edumetra::rowset

// Row set: the change log, and loading rows without one.
#include <algorithm>
#include <stdexcept>

#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FilterParser.h"
#include "platform/rowset/RowSet.h"
#include "platform/rowset/RowSetImpl.h"

namespace edumetra::rowset {

// --- Impl helpers -------------------------------------------------------------

void RowSet::Impl::clearRows() {
    rows.clear();
    rowIds.clear();
    changeLog.clear();
}

void RowSet::Impl::replaceRows(std::vector<Row> newRows) {
    clearRows();
    rows = std::move(newRows);
    rowIds.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rowIds.push_back(nextRowId++);
}

RowSet::Impl::LogEntry* RowSet::Impl::findLogEntry(std::uint64_t rowId) {
    auto it = std::find_if(changeLog.begin(), changeLog.end(),
                           [rowId](const LogEntry& e) { return e.rowId == rowId; });
    return it == changeLog.end() ? nullptr : &*it;
}

void RowSet::Impl::logInsert(std::uint64_t rowId) {
    changeLog.push_back(LogEntry{rowId, RowChange::Kind::Inserted, {}});
}

void RowSet::Impl::logModify(std::uint64_t rowId, const Row& before) {
    if (findLogEntry(rowId)) return;  // already inserted or modified: the original stays
    changeLog.push_back(LogEntry{rowId, RowChange::Kind::Modified, before});
}

void RowSet::Impl::logDelete(std::uint64_t rowId, const Row& before) {
    LogEntry* entry = findLogEntry(rowId);
    if (!entry) {
        changeLog.push_back(LogEntry{rowId, RowChange::Kind::Deleted, before});
        return;
    }
    if (entry->kind == RowChange::Kind::Inserted) {  // never reached the database
        changeLog.erase(changeLog.begin() + (entry - changeLog.data()));
        return;
    }
    entry->kind = RowChange::Kind::Deleted;  // keeps the values as loaded
}

// --- public -------------------------------------------------------------------

std::vector<RowChange> RowSet::changes() const {
    const Impl& d = *impl_;
    std::vector<RowChange> out;
    out.reserve(d.changeLog.size());
    for (const Impl::LogEntry& e : d.changeLog) {
        RowChange change;
        change.kind = e.kind;
        change.rowId = e.rowId;
        change.original = e.original;
        if (e.kind != RowChange::Kind::Deleted) {
            const auto it = std::find(d.rowIds.begin(), d.rowIds.end(), e.rowId);
            change.current = d.rows[static_cast<std::size_t>(it - d.rowIds.begin())];
        }
        out.push_back(std::move(change));
    }
    return out;
}

std::size_t RowSet::changeCount() const { return impl_->changeLog.size(); }

void RowSet::mergeChangeLog() { impl_->changeLog.clear(); }

void RowSet::refreshValue(std::uint64_t rowId, std::size_t fieldIndex, const Cell& value) {
    Impl& d = *impl_;
    const auto it = std::find(d.rowIds.begin(), d.rowIds.end(), rowId);
    if (it == d.rowIds.end()) throw std::out_of_range(d.message("Registro não encontrado"));
    if (fieldIndex >= d.defs.size())
        throw std::out_of_range(
            d.message("Campo de número " + std::to_string(fieldIndex) + " não existe"));
    const std::size_t row = static_cast<std::size_t>(it - d.rowIds.begin());
    Cell stored = toFieldType(value, d.defs[fieldIndex]);
    cutToFieldSize(stored, d.defs[fieldIndex]);
    d.rows[row][fieldIndex] = stored;
    if (d.state == State::Edit && d.editing == row) d.pending[fieldIndex] = stored;
    d.invalidate(d.currentStorageRow());
}

void RowSet::assign(std::vector<FieldDef> defs, std::vector<std::vector<Cell>> rows) {
    if (defs.empty())
        throw std::logic_error(impl_->message("O conjunto de dados não tem definição de campos"));
    for (auto& row : rows) {
        if (row.size() != defs.size())
            throw std::invalid_argument(
                impl_->message("Registro com número de campos diferente da estrutura"));
        for (std::size_t i = 0; i < defs.size(); ++i) {
            row[i] = toFieldType(row[i], defs[i]);
            cutToFieldSize(row[i], defs[i]);
        }
    }
    close();
    Impl& d = *impl_;
    d.defs = std::move(defs);
    d.bound = false;
    try {
        d.resolveFields(d.indexNames);
    } catch (const std::exception&) {
        d.indexNames.clear();
    }
    try {
        filter::parse(d.filterText, d.defs);
    } catch (const std::exception&) {
        d.filterText.clear();
        d.filtered = false;
    }
    open();
    d.replaceRows(std::move(rows));
    d.goFirst();
}

}  // namespace edumetra::rowset

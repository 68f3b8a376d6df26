#pragma once
// The state behind RowSet, shared by its source files.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/rowset/FilterNodes.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

using Row = filter::Row;

struct RowSet::Impl {
    std::string name;
    std::vector<FieldDef> defs;
    bool active = false;
    State state = State::Inactive;

    std::vector<Row> rows;              // storage order
    std::vector<std::uint64_t> rowIds;  // identity of each stored row, parallel to rows
    std::uint64_t nextRowId = 1;
    Row pending;              // the row being inserted or edited
    std::size_t editing = 0;  // storage index of the row in Edit state

    std::string indexNames;
    std::vector<std::size_t> indexFields;
    std::string filterText;
    filter::NodePtr filterTree;
    bool filtered = false;
    bool bound = false;  // index and filter resolved against defs

    // The visible rows, rebuilt on first use after a change. After the rebuild the
    // cursor moves to the anchor row when it is still visible, and otherwise keeps
    // its position (bounded by the new row count).
    // Changes since the last load or merge, one entry per row, in the order of each
    // row's first change.
    struct LogEntry {
        std::uint64_t rowId;
        RowChange::Kind kind;
        Row original;  // Modified/Deleted: the row as loaded or last merged
    };
    std::vector<LogEntry> changeLog;

    std::string pkField;  // FPK: temporary negative keys on new rows
    std::string dbField;  // FDB: the partition of new rows
    std::function<int()> partitionSource;
    std::mt19937 random{std::random_device{}()};

    mutable std::vector<std::size_t> view;
    mutable bool viewDirty = true;
    mutable std::optional<std::size_t> anchor;
    mutable std::size_t cursor = 0;
    bool bof = true;
    bool eof = true;

    const std::vector<std::size_t>& visible() const;
    // Marks the view for rebuilding, keeping the cursor on storage row anchorRow if given.
    void invalidate(std::optional<std::size_t> anchorRow) const;
    std::optional<std::size_t> currentStorageRow() const;
    void goFirst();

    std::string message(const std::string& text) const;  // prefixed with the row set's name
    void requireActive() const;
    void requireEditing() const;
    void postPending();  // the implicit post before navigation, order and filter changes
    void bind();         // resolves index and filter against defs (throws)
    std::vector<std::size_t> resolveFields(std::string_view names) const;

    // Rows without a change log (loads and copies); clearRows also forgets the log.
    void clearRows();
    void replaceRows(std::vector<Row> newRows);
    LogEntry* findLogEntry(std::uint64_t rowId);
    void logInsert(std::uint64_t rowId);
    void logModify(std::uint64_t rowId, const Row& before);
    void logDelete(std::uint64_t rowId, const Row& before);

    // Key and partition conventions (RowSetKeys.cpp).
    void determineKeyFields();
    void initNewRow();
    int partition() const;
};

}  // namespace edumetra::rowset

#pragma once
// The state behind RowSet, shared by its source files.

#include <optional>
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

    std::vector<Row> rows;      // storage order
    Row pending;                // the row being inserted or edited
    std::size_t editing = 0;    // storage index of the row in Edit state

    std::string indexNames;
    std::vector<std::size_t> indexFields;
    std::string filterText;
    filter::NodePtr filterTree;
    bool filtered = false;
    bool bound = false;         // index and filter resolved against defs

    // The visible rows, rebuilt on first use after a change. After the rebuild the
    // cursor moves to the anchor row when it is still visible, and otherwise keeps
    // its position (bounded by the new row count).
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
    void postPending();    // the implicit post before navigation, order and filter changes
    void bind();           // resolves index and filter against defs (throws)
    std::vector<std::size_t> resolveFields(std::string_view names) const;
};

}  // namespace edumetra::rowset

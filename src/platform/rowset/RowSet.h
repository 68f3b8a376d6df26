#pragma once
// The in-memory row set every statement is computed into: field definitions,
// append/edit/post, a cursor, an index order over several fields, a filter
// expression, locate, copy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {

// A filter that does not parse. what() names the expression and the position, e.g.
// "Filtro inválido na posição 7: valor esperado em 'SEQ = = 2'". The position is the
// 1-based character (not byte) position of the fault; length + 1 for the end of the text.
class FilterError : public std::invalid_argument {
public:
    FilterError(const std::string& expression, std::size_t position, const std::string& reason);
    const std::string& expression() const { return expression_; }
    std::size_t position() const { return position_; }

private:
    std::string expression_;
    std::size_t position_;
};

// One row's change since the row set was loaded or its change log last merged.
struct RowChange {
    enum class Kind { Inserted, Modified, Deleted };
    Kind kind = Kind::Inserted;
    std::uint64_t rowId = 0;     // identity of the stored row (see RowSet::refreshValue)
    std::vector<Cell> current;   // Inserted/Modified: the values now; Deleted: empty
    std::vector<Cell> original;  // Modified/Deleted: the values as loaded; Inserted: empty
};

class RowSet {
public:
    enum class State { Inactive, Browse, Insert, Edit };

    RowSet();
    explicit RowSet(std::string name);
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;
    RowSet(RowSet&&) noexcept;
    RowSet& operator=(RowSet&&) noexcept;
    ~RowSet();

    const std::string& name() const;

    // --- structure ---------------------------------------------------------
    void addField(FieldDef def);  // only while closed
    void addField(std::string name, FieldType type, int size = 0);
    const std::vector<FieldDef>& fieldDefs() const;
    bool hasFieldDefs() const;
    int fieldIndex(std::string_view name) const;  // case-insensitive; -1 when absent
    void clearFieldDefs();                        // only while closed

    // --- life cycle --------------------------------------------------------
    void createDataSet();  // opens an empty table with the field definitions
    void open();           // opens an empty table with the field definitions; throws without them
    // Closing keeps the field definitions and drops the rows, so a reopen starts empty.
    void close();
    bool active() const;
    State state() const;
    void emptyDataSet();  // drops every row, stays open

    // --- editing -----------------------------------------------------------
    // A pending row (Insert/Edit) is posted implicitly before append, navigation, locate,
    // and changes of filter or index order. A post that fails (a required field null)
    // throws and keeps the pending row.
    void append();  // new row at the end of the storage order, fields null
    void edit();    // edit the current row (with no visible row: starts a new one)
    void post();    // stores the pending row; a post in Browse does nothing
    void cancel();
    void remove();  // deletes the current row

    // Field access on the current row (the pending one in Insert/Edit state).
    const Cell& value(
        std::string_view field) const;  // throws std::out_of_range on an unknown field
    const Cell& value(std::size_t fieldIndex) const;
    void setValue(std::string_view field,
                  const Cell& value);  // only in Insert/Edit; text cut to the field size
    void setValue(std::size_t fieldIndex, const Cell& value);
    void setNull(std::string_view field);

    // --- cursor over the visible rows (filtered, in index order) ----------
    // As in a client dataset: first() sets bof, last() sets eof, next() on the last row
    // sets eof and stays there, prior() on the first sets bof; both are true when there
    // is no visible row (fields then read as null). After a post the cursor is on the posted
    // row at its place in the order; when the row does not pass the filter it leaves the
    // view and the cursor stays at the same position, on a neighbour.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    std::size_t recordCount() const;  // visible rows
    std::size_t recNo()
        const;  // 1-based position of the cursor among the visible rows; 0 when empty
    void moveTo(std::size_t recNo);

    // --- order -------------------------------------------------------------
    // Field names separated by ';'; empty for storage (insertion) order. Sorting is stable,
    // nulls first, text compared bytewise, numbers numerically.
    void setIndexFieldNames(std::string names);
    const std::string& indexFieldNames() const;

    // --- filter ------------------------------------------------------------
    // The filter language: comparisons (= <> < > <= >= LIKE IN (...)), AND/OR/NOT,
    // parentheses, 'text' constants, prefix match with a trailing asterisk for = and <>,
    // numeric comparison for numeric fields, IS [NOT] NULL. setFilter parses at once and
    // throws FilterError, keeping the previous filter; without field definitions yet, the
    // expression is parsed when the row set opens. Nulls: a null text field reads as the
    // empty text; a null field of another type equals no constant, so only <> holds for it.
    // Changing the filter or switching it on or off moves the cursor to the first row.
    void setFilter(std::string expression);
    const std::string& filter() const;
    void setFiltered(bool on);
    bool filtered() const;

    // Moves to the first visible row whose fields (';'-separated) equal the values exactly
    // (numbers numerically, text bytewise). Not found: false, cursor unchanged.
    bool locate(std::string_view fields, const std::vector<Cell>& values);

    // --- change log --------------------------------------------------------
    // Every post of a new row, post of an edited row and deletion is logged against the
    // rows as they were loaded (open, copy, load from a packet or a query) or last merged.
    // A row inserted and then deleted leaves no trace; a row edited twice is one
    // modification; a modified row deleted becomes a deletion of its original values.
    // Closing and emptyDataSet forget the log together with the rows.
    std::vector<RowChange> changes() const;  // in the order of each row's first change
    std::size_t changeCount() const;
    void mergeChangeLog();  // the current rows become the original ones
    // Replaces a field of a stored row without logging a change (a provider writing back
    // the key the database assigned). Throws std::out_of_range for an unknown row or field.
    void refreshValue(std::uint64_t rowId, std::size_t fieldIndex, const Cell& value);

    // Replaces structure and rows, opens with an empty change log, cursor on the first row.
    // Values are converted to the field types (std::invalid_argument when one does not fit);
    // the index order and the filter are kept when they still name existing fields.
    void assign(std::vector<FieldDef> defs, std::vector<std::vector<Cell>> rows);

    // --- key and partition conventions --------------------------------------
    // On opening, the primary-key field becomes the first field whose name in upper case
    // begins with "PK_" and is neither "PK_AD_REQ" nor "PK_ORIGEM", and the partition field
    // the field "DB", unless set to an existing field before; every "PK_" field and "DB"
    // is made not required. A new row (append) gets the current partition in an empty
    // partition field, and a temporary negative key no other row holds in an empty or
    // negative key field; the database's key generator replaces it when the row is applied.
    const std::string& primaryKeyField() const;  // empty when none
    const std::string& partitionField() const;   // empty when none
    void setPrimaryKeyField(std::string name);
    // The current partition for new rows and for a query parameter "DB"; -1 without a
    // source. When the source throws on a new row, the partition field stays empty.
    void setPartitionSource(std::function<int()> source);
    int currentPartition() const;
    // Reseeds the draw of temporary keys, for reproducible runs.
    void setRandomSeed(std::uint32_t seed);

    // --- copying -----------------------------------------------------------
    void copyStructureFrom(const RowSet& other);  // field definitions only (closed)
    // Replaces structure and rows with other's visible rows (or all rows), opens, cursor on first.
    // The copy takes other's index order, not its filter; a row pending in other is not copied.
    void copyFrom(const RowSet& other, bool visibleOnly = false);

    // Every stored row in storage order, regardless of filter and index (for exports).
    std::vector<std::vector<Cell>> allRows() const;
    // The visible rows in cursor order.
    std::vector<std::vector<Cell>> visibleRows() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace edumetra::rowset

#pragma once
// The in-memory row set every statement is computed into: field definitions,
// append/edit/post, a cursor, an index order over several fields, a filter
// expression, locate, copy.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {

// A filter that does not parse. what() names the expression and the position.
class FilterError : public std::invalid_argument {
public:
    FilterError(const std::string& expression, std::size_t position, const std::string& reason);
    const std::string& expression() const { return expression_; }
    std::size_t position() const { return position_; }

private:
    std::string expression_;
    std::size_t position_;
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
    void setName(std::string name);

    // --- structure ---------------------------------------------------------
    void addField(FieldDef def);                 // only while closed
    void addField(std::string name, FieldType type, int size = 0);
    const std::vector<FieldDef>& fieldDefs() const;
    bool hasFieldDefs() const;
    int fieldIndex(std::string_view name) const;  // case-insensitive; -1 when absent
    void clearFieldDefs();                        // only while closed

    // --- life cycle --------------------------------------------------------
    void createDataSet();   // opens an empty table with the field definitions
    void open();            // opens keeping rows kept from before (an empty table the first time)
    // Closing keeps the field definitions and drops the rows, so a reopen starts empty.
    void close();
    bool active() const;
    State state() const;
    void emptyDataSet();    // drops every row, stays open

    // --- editing -----------------------------------------------------------
    void append();          // new row at the end of the storage order, fields null
    void edit();            // edit the current row
    void post();            // stores the pending row; a post in Browse does nothing
    void cancel();
    void remove();          // deletes the current row

    // Field access on the current row (the pending one in Insert/Edit state).
    const Cell& value(std::string_view field) const;  // throws std::out_of_range on an unknown field
    const Cell& value(std::size_t fieldIndex) const;
    void setValue(std::string_view field, Cell value); // only in Insert/Edit; text cut to the field size
    void setValue(std::size_t fieldIndex, Cell value);
    void setNull(std::string_view field);

    // --- cursor over the visible rows (filtered, in index order) ----------
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    std::size_t recordCount() const;  // visible rows
    std::size_t recNo() const;        // 1-based position of the cursor among the visible rows; 0 when empty
    void moveTo(std::size_t recNo);

    // --- order -------------------------------------------------------------
    // Field names separated by ';'; empty for storage (insertion) order. Sorting is stable,
    // nulls first, text compared bytewise, numbers numerically.
    void setIndexFieldNames(std::string names);
    const std::string& indexFieldNames() const;

    // --- filter ------------------------------------------------------------
    // The filter language: comparisons (= <> < > <= >= LIKE IN (...)), AND/OR/NOT,
    // parentheses, 'text' constants, prefix match with a trailing asterisk for = and <>,
    // numeric comparison for numeric fields. setFilter parses at once and throws FilterError.
    void setFilter(std::string expression);
    const std::string& filter() const;
    void setFiltered(bool on);
    bool filtered() const;

    // Moves to the first visible row whose fields (';'-separated) equal the values exactly.
    bool locate(std::string_view fields, const std::vector<Cell>& values);

    // --- copying -----------------------------------------------------------
    void copyStructureFrom(const RowSet& other);  // field definitions only (closed)
    // Replaces structure and rows with other's visible rows (or all rows), opens, cursor on first.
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

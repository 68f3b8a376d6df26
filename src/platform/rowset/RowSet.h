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
    void open();            // opens an empty table with the field definitions; throws without them
    // Closing keeps the field definitions and drops the rows, so a reopen starts empty.
    void close();
    bool active() const;
    State state() const;
    void emptyDataSet();    // drops every row, stays open

    // --- editing -----------------------------------------------------------
    // A pending row (Insert/Edit) is posted implicitly before append, navigation, locate,
    // and changes of filter or index order. A post that fails (a required field null)
    // throws and keeps the pending row.
    void append();          // new row at the end of the storage order, fields null
    void edit();            // edit the current row (with no visible row: starts a new one)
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

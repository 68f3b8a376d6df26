#pragma once
// The parsed form of a filter expression: a tree of conditions evaluated per row.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/rowset/Cell.h"

namespace edumetra::rowset::filter {

using Row = std::vector<Cell>;

class Node {
public:
    virtual ~Node() = default;
    virtual bool matches(const Row& row) const = 0;
};
using NodePtr = std::unique_ptr<Node>;

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

NodePtr makeAnd(NodePtr left, NodePtr right);
NodePtr makeOr(NodePtr left, NodePtr right);
NodePtr makeNot(NodePtr operand);

// field OP constant; the constant already has the field's type (a number for
// numeric fields). Null in a text field reads as the empty text; null in any other
// field is different from every constant: only <> holds.
NodePtr makeComparison(std::size_t field, CompareOp op, Cell constant, bool textField);

// The field's text form begins (or, negated, does not begin) with prefix.
NodePtr makePrefix(std::size_t field, std::string prefix, bool negate);

// The field's text form matches the pattern: '%' any run, '_' one character.
NodePtr makeLike(std::size_t field, const std::string& pattern, bool negate);

NodePtr makeIsNull(std::size_t field, bool negate);

// '%' and '_' matching over code points.
bool likeMatch(const std::vector<char32_t>& text, const std::vector<char32_t>& pattern);

}  // namespace edumetra::rowset::filter

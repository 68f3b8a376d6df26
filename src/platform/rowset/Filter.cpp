#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FilterNodes.h"
#include "platform/rowset/RowSet.h"
#include "platform/rowset/Utf8.h"

namespace edumetra::rowset {

FilterError::FilterError(const std::string& expression, std::size_t position,
                         const std::string& reason)
    : std::invalid_argument("Filtro inválido na posição " + std::to_string(position) + ": " +
                            reason + " em '" + expression + "'"),
      expression_(expression),
      position_(position) {}

namespace filter {

namespace {

class And final : public Node {
public:
    And(NodePtr l, NodePtr r) : l_(std::move(l)), r_(std::move(r)) {}
    bool matches(const Row& row) const override { return l_->matches(row) && r_->matches(row); }

private:
    NodePtr l_, r_;
};

class Or final : public Node {
public:
    Or(NodePtr l, NodePtr r) : l_(std::move(l)), r_(std::move(r)) {}
    bool matches(const Row& row) const override { return l_->matches(row) || r_->matches(row); }

private:
    NodePtr l_, r_;
};

class Not final : public Node {
public:
    explicit Not(NodePtr operand) : operand_(std::move(operand)) {}
    bool matches(const Row& row) const override { return !operand_->matches(row); }

private:
    NodePtr operand_;
};

bool holds(CompareOp op, int order) {
    switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order != 0;
    case CompareOp::Less: return order < 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::LessEqual: return order <= 0;
    case CompareOp::GreaterEqual: return order >= 0;
    }
    return false;
}

class Comparison final : public Node {
public:
    Comparison(std::size_t field, CompareOp op, Cell constant, bool textField)
        : field_(field), op_(op), constant_(std::move(constant)), textField_(textField) {}

    bool matches(const Row& row) const override {
        const Cell& value = row[field_];
        if (value.isNull()) {
            if (!textField_) return op_ == CompareOp::NotEqual;
            static const Cell emptyText{std::string()};
            return holds(op_, compareCells(emptyText, constant_));
        }
        return holds(op_, compareCells(value, constant_));
    }

private:
    std::size_t field_;
    CompareOp op_;
    Cell constant_;
    bool textField_;
};

class Prefix final : public Node {
public:
    Prefix(std::size_t field, std::string prefix, bool negate)
        : field_(field), prefix_(std::move(prefix)), negate_(negate) {}

    bool matches(const Row& row) const override {
        const Cell& value = row[field_];
        const auto* text = std::get_if<std::string>(&value.data());
        const bool begins =
            text ? text->starts_with(prefix_) : value.asString().starts_with(prefix_);
        return begins != negate_;
    }

private:
    std::size_t field_;
    std::string prefix_;
    bool negate_;
};

class Like final : public Node {
public:
    Like(std::size_t field, const std::string& pattern, bool negate)
        : field_(field),
          literal_(pattern.find_first_of("%_") == std::string::npos),
          text_(pattern),
          pattern_(utf8::decode(pattern)),
          negate_(negate) {}

    bool matches(const Row& row) const override {
        const std::string value = row[field_].asString();
        const bool match = literal_ ? value == text_ : likeMatch(utf8::decode(value), pattern_);
        return match != negate_;
    }

private:
    std::size_t field_;
    bool literal_;
    std::string text_;
    std::vector<char32_t> pattern_;
    bool negate_;
};

class IsNull final : public Node {
public:
    IsNull(std::size_t field, bool negate) : field_(field), negate_(negate) {}
    bool matches(const Row& row) const override { return row[field_].isNull() != negate_; }

private:
    std::size_t field_;
    bool negate_;
};

}  // namespace

NodePtr makeAnd(NodePtr l, NodePtr r) { return std::make_unique<And>(std::move(l), std::move(r)); }
NodePtr makeOr(NodePtr l, NodePtr r) { return std::make_unique<Or>(std::move(l), std::move(r)); }
NodePtr makeNot(NodePtr operand) { return std::make_unique<Not>(std::move(operand)); }

NodePtr makeComparison(std::size_t field, CompareOp op, Cell constant, bool textField) {
    return std::make_unique<Comparison>(field, op, std::move(constant), textField);
}

NodePtr makePrefix(std::size_t field, std::string prefix, bool negate) {
    return std::make_unique<Prefix>(field, std::move(prefix), negate);
}

NodePtr makeLike(std::size_t field, const std::string& pattern, bool negate) {
    return std::make_unique<Like>(field, pattern, negate);
}

NodePtr makeIsNull(std::size_t field, bool negate) {
    return std::make_unique<IsNull>(field, negate);
}

bool likeMatch(const std::vector<char32_t>& t, const std::vector<char32_t>& p) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t ti = 0, pi = 0, starP = none, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] != U'%' && (p[pi] == U'_' || p[pi] == t[ti])) {
            ++ti;
            ++pi;
        } else if (pi < p.size() && p[pi] == U'%') {
            starP = pi++;
            starT = ti;
        } else if (starP != none) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'%') ++pi;
    return pi == p.size();
}

}  // namespace filter
}  // namespace edumetra::rowset

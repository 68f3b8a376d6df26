// Row set: the suite's key and partition conventions. Keys are "PK_" fields that the
// database fills from a generator; the row set gives new rows a temporary negative key
// of their own, and the partition field "DB" the current partition.
#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FieldNames.h"
#include "platform/rowset/RowSet.h"
#include "platform/rowset/RowSetImpl.h"

namespace edumetra::rowset {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isKeyName(std::string_view name) {
    const std::string u = upper(name);
    return u.rfind("PK_", 0) == 0;
}

bool isPrimaryKeyCandidate(std::string_view name) {
    const std::string u = upper(name);
    return isKeyName(u) && u != "PK_AD_REQ" && u != "PK_ORIGEM";
}

bool isPartitionName(std::string_view name) { return upper(name) == "DB"; }

bool isNegative(const Cell& value) { return !value.isNull() && value.asDouble() < 0; }

constexpr int kMaxDraws = 1000;

}  // namespace

// --- Impl helpers -------------------------------------------------------------

void RowSet::Impl::determineKeyFields() {
    auto pick = [this](std::string& name, bool (*wanted)(std::string_view)) {
        if (!name.empty() && findField(defs, name) >= 0) return;
        name.clear();
        for (const FieldDef& def : defs)
            if (wanted(def.name)) {
                name = def.name;
                return;
            }
    };
    pick(pkField, isPrimaryKeyCandidate);
    pick(dbField, isPartitionName);
    for (FieldDef& def : defs)  // the database fills them in
        if (isKeyName(def.name) || isPartitionName(def.name)) def.required = false;
}

int RowSet::Impl::partition() const { return partitionSource ? partitionSource() : -1; }

// The new row's partition and temporary key. Failures leave the fields as they are:
// the row can still be filled in and posted.
void RowSet::Impl::initNewRow() {
    try {
        const int campo = findField(defs, dbField);
        if (campo >= 0) {
            const auto db = static_cast<std::size_t>(campo);
            if (pending[db].isNull()) pending[db] = toFieldType(Cell(partition()), defs[db]);
        }
    } catch (const std::exception&) {
    }
    try {
        const int campo = findField(defs, pkField);
        if (campo < 0) return;
        const auto pk = static_cast<std::size_t>(campo);
        Cell& key = pending[pk];
        if (!key.isNull() && !isNegative(key)) return;
        auto taken = [&](const Cell& candidate) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const Row& r) { return compareCells(r[pk], candidate) == 0; });
        };
        std::uniform_int_distribution<std::int32_t> draw(1,
                                                         std::numeric_limits<std::int32_t>::max());
        Cell candidate = key.isNull() ? Cell() : toFieldType(key, defs[pk]);
        for (int i = 0; i < kMaxDraws && (candidate.isNull() || taken(candidate)); ++i)
            candidate = toFieldType(Cell(static_cast<std::int32_t>(-draw(random))), defs[pk]);
        key = taken(candidate) ? Cell() : candidate;
    } catch (const std::exception&) {
    }
}

// --- public -------------------------------------------------------------------

const std::string& RowSet::primaryKeyField() const { return impl_->pkField; }
const std::string& RowSet::partitionField() const { return impl_->dbField; }

void RowSet::setPrimaryKeyField(std::string name) {
    impl_->pkField = std::move(name);
    if (impl_->active) impl_->determineKeyFields();
}

void RowSet::setPartitionSource(std::function<int()> source) {
    impl_->partitionSource = std::move(source);
}

int RowSet::currentPartition() const { return impl_->partition(); }

void RowSet::setRandomSeed(std::uint32_t seed) { impl_->random.seed(seed); }

}  // namespace edumetra::rowset

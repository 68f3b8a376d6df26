#pragma once
// The sums of a split pass gathered: the parts' rows of one group (the same key values, the
// same interval of the cut dates and the same NULL-ness of each sum) become one row, its
// latest date the latest and its sums added exactly. Rows whose sums are not NUMERIC, or of
// differing scales, stay as they are: the statements add sums of sums anyway.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

namespace edumetra::statements::somas {

class SomasReunidas {
public:
    // `chaves`: the key columns each row begins with, before DATAE, DEBIT and CREDI; `cortes`:
    // the earlier cut dates, sorted, whose intervals the pass grouped apart (a group's latest
    // date tells its interval).
    SomasReunidas(std::size_t chaves, std::vector<db::Date> cortes)
        : chaves_(chaves), cortes_(std::move(cortes)) {}

    void junta(const std::vector<db::Value>& linha);
    // The gathered rows: the keys, DATAE, DEBIT, CREDI.
    const std::vector<std::vector<db::Value>>& linhas() const { return linhas_; }

private:
    std::size_t chaves_;
    std::vector<db::Date> cortes_;
    std::map<std::string, std::size_t> posicoes_;  // group -> its row
    std::vector<std::vector<db::Value>> linhas_;
};

}  // namespace edumetra::statements::somas

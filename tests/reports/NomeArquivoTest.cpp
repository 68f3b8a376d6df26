// The printout's suggested file name tells the quarter, or the dates, so that periods never
// overwrite each other.

#include "reports/NomeArquivo.h"

#include <gtest/gtest.h>

namespace edumetra::reports {
namespace {

TEST(NomeArquivo, TrimestreOuDatas) {
    const struct {
        db::Date de, ate;
        const char* nome;
    } casos[] = {
        {{2024, 1, 1}, {2024, 3, 31}, "QUADRO 1 - 1º trimestre 2024"},
        {{2024, 4, 1}, {2024, 6, 30}, "QUADRO 1 - 2º trimestre 2024"},
        {{2024, 10, 1}, {2024, 12, 31}, "QUADRO 1 - 4º trimestre 2024"},
        {{2024, 1, 1}, {2024, 12, 31}, "QUADRO 1 - 01-01-2024 a 31-12-2024"},
        {{2024, 4, 1}, {2024, 6, 29}, "QUADRO 1 - 01-04-2024 a 29-06-2024"},
        {{2024, 2, 1}, {2024, 4, 30}, "QUADRO 1 - 01-02-2024 a 30-04-2024"},
    };
    for (const auto& c : casos) EXPECT_EQ(NomeArquivoDoPeriodo("QUADRO 1", c.de, c.ate), c.nome);
}

}  // namespace
}  // namespace edumetra::reports

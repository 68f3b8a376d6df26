#pragma once
// The demo installation the insight tests share: generated once per test program (50,000
// ledger entries of 2024, as the command line's demo), removed at its end.

#include <filesystem>

#include "platform/db/Connection.h"

namespace edumetra::testes {

struct DemoInsight {
    std::filesystem::path pasta;  // folder of NUVA.INI
    std::filesystem::path banco;  // the year's database
};

const DemoInsight& demoInsight();
db::Connection abreDemo();

}  // namespace edumetra::testes

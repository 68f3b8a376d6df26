#pragma once
// The demo installations the insight tests share: generated once per test program and schema
// (50,000 ledger entries of 2024, as the command line's demo), removed at its end.

#include <filesystem>
#include <string>

#include "db/Schema.h"
#include "platform/db/Connection.h"

namespace edumetra::insight::test {

struct DemoInsight {
    std::filesystem::path pasta;  // folder of NUVA.INI
    std::filesystem::path banco;  // the year's database
};

// PartsOnly: the same demo on the schema of only the columns the module names.
const DemoInsight& demoInsight(schema::Variant esquema = schema::Variant::Full);
db::Connection abreDemo(schema::Variant esquema = schema::Variant::Full);

// Both schemas, for parameterised tests, and a name for each.
inline const schema::Variant kEsquemas[] = {schema::Variant::Full, schema::Variant::PartsOnly};
std::string nomeDoEsquema(schema::Variant esquema);

}  // namespace edumetra::insight::test

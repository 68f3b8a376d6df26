#pragma once
// Deterministic demo installation: a configuration file NUVA.INI and the fiscal
// year's database ARQ<ano>/NUVA<ano>.FDB of a fictitious municipality, with a
// full year of ledger entries that give every education statement content.

#include <filesystem>
#include <functional>

#include "db/Schema.h"

namespace edumetra::demo {

// Padrao: one commitment value and a handful of budget lines, the data the golden files
// were recorded on. Municipio: the shape of a real municipality's ledger, with several more
// entities, hundreds of budget lines and revenue codes, and thousands of commitments, each
// committed, liquidated and paid over the months; their number grows with the entries.
enum class Perfil { Padrao, Municipio };

struct Options {
    std::filesystem::path dir;  // installation folder; created when missing
    int ano = 2024;             // fiscal year
    long lancamentos = 50000;   // ledger rows to write (a small minimum applies)
    unsigned semente = 1;       // the same seed always gives the same data
    bool logTriggers = false;   // the database also logs changes by triggers (TLOG_CADCLI)
    // Called with the folder the installation is built in, once made and once gone (renamed
    // into place or removed), so that an interruption can remove it meanwhile.
    std::function<void(const std::filesystem::path&, bool existe)> pastaProvisoria = {};
    // Last step before the installation is moved into place, with the paths of its
    // configuration file and database in the folder it is built in.
    std::function<void(const std::filesystem::path& ini, const std::filesystem::path& banco)>
        completa = {};
    // PartsOnly: the same installation on the schema of only the columns the module names
    // (written on the full schema first, then copied column by column).
    schema::Variant esquema = schema::Variant::Full;
    Perfil perfil = Perfil::Padrao;
};

// The most ledger rows a demo may ask for (about 2 GB of database).
inline constexpr long kMaximoLancamentos = 20'000'000;

struct Summary {
    std::filesystem::path iniPath;
    std::filesystem::path databasePath;
    long lancamentos = 0;  // ledger rows written
    double seconds = 0;    // time spent writing the database
};

// The installation is built in a new folder beside `dir` and moved into place only when
// complete (the whole folder when `dir` is missing or empty, else the database and then
// NUVA.INI), so a failed or interrupted run leaves `dir` as it was.
// Throws std::invalid_argument with a Portuguese message for bad options or
// when the folder already holds a configuration file or the year's database
// (nothing is overwritten); database errors propagate as db::Error.
Summary generate(const Options& options);

}  // namespace edumetra::demo

#pragma once
// Deterministic demo installation: a configuration file NUVA.INI and the fiscal
// year's database ARQ<ano>/NUVA<ano>.FDB of a fictitious municipality, with a
// full year of ledger entries that give every education statement content.

#include <filesystem>

namespace edumetra::demo {

// Padrao: one commitment value and a handful of budget lines, the data the golden files
// were recorded on. Municipio: the shape of a real municipality's ledger, with several more
// entities, hundreds of budget lines and revenue codes, and thousands of commitments, each
// committed, liquidated and paid over the months; their number grows with the entries.
enum class Perfil { Padrao, Municipio };

struct Options {
    std::filesystem::path dir;   // installation folder; created when missing
    int ano = 2024;              // fiscal year
    long lancamentos = 50000;    // ledger rows to write (a small minimum applies)
    unsigned semente = 1;        // the same seed always gives the same data
    bool logTriggers = false;    // the database also logs changes by triggers (TLOG_CADCLI)
    Perfil perfil = Perfil::Padrao;
};

struct Summary {
    std::filesystem::path iniPath;
    std::filesystem::path databasePath;
    long lancamentos = 0;        // ledger rows written
    double seconds = 0;          // time spent writing the database
};

// Throws std::invalid_argument with a Portuguese message for bad options or
// when the folder already holds a configuration file or the year's database
// (nothing is overwritten); database errors propagate as db::Error.
Summary generate(const Options& options);

}  // namespace edumetra::demo

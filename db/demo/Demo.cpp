#include "db/demo/Demo.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>

#include "db/Schema.h"
#include "db/demo/Installation.h"
#include "db/demo/Ledger.h"
#include "db/demo/PartsOnlyCopy.h"
#include "db/demo/Registers.h"

namespace edumetra::demo {

namespace {

namespace fs = std::filesystem;

void valida(const Options& options)
{
    if (options.dir.empty())
        throw std::invalid_argument("Informe a pasta onde criar a base de demonstração.");
    if (options.ano < 2000 || options.ano > 2099)
        throw std::invalid_argument("Exercício inválido: " + std::to_string(options.ano) +
                                    ". Informe um ano entre 2000 e 2099.");
    if (options.esquema == schema::Variant::PartsOnly && options.logTriggers)
        throw std::invalid_argument("Os triggers de log exigem o esquema completo da base.");
    if (options.lancamentos <= 0)
        throw std::invalid_argument("O número de lançamentos deve ser maior que zero.");
    if (fs::exists(iniPath(options.dir)))
        throw std::invalid_argument("A pasta " + options.dir.string() +
                                    " já tem um arquivo NUVA.INI; escolha outra pasta.");
    if (fs::exists(databasePath(options.dir, options.ano)))
        throw std::invalid_argument("A base " + databasePath(options.dir, options.ano).string() +
                                    " já existe; escolha outra pasta.");
}

// Writes the whole installation's data into a new database of the full schema; returns the
// ledger rows written.
long writeFull(const fs::path& banco, const Options& options)
{
    db::ConnectParams params;
    params.database = banco.string();
    db::Connection connection = schema::createDatabase(params, options.logTriggers);
    {
        db::Transaction registros = connection.begin();
        insertRegisters(registros, options.ano);
        registros.commit();
    }
    const long lancamentos = writeLedger(connection, options.ano, options.lancamentos, options.semente);
    connection.close();
    return lancamentos;
}

// The data written on the full schema beside `banco`, then copied into `banco` of the
// Parts-only schema; the intermediate file is removed, also when a step fails (and then the
// unfinished copy too).
long writePartsOnly(const fs::path& banco, const Options& options)
{
    const fs::path completa = banco.parent_path() / (banco.stem().string() + ".COMPLETA.FDB");
    struct Remove {
        const fs::path& file;
        ~Remove() { std::error_code ignored; fs::remove(file, ignored); }
    } removeCompleta{completa};
    const long lancamentos = writeFull(completa, options);
    try {
        db::ConnectParams origem, destino;
        origem.database = completa.string();
        destino.database = banco.string();
        db::Connection source = db::Connection::open(origem);
        db::Connection target = schema::createDatabase(destino, schema::Variant::PartsOnly);
        copyIntoPartsOnly(source, target);
        target.close();
        source.close();
    } catch (...) {
        std::error_code ignored;
        fs::remove(banco, ignored);
        throw;
    }
    return lancamentos;
}

}  // namespace

Summary generate(const Options& options)
{
    valida(options);
    const auto inicio = std::chrono::steady_clock::now();
    const fs::path banco = fs::absolute(databasePath(options.dir, options.ano));
    fs::create_directories(banco.parent_path());

    Summary summary;
    summary.lancamentos = options.esquema == schema::Variant::Full ? writeFull(banco, options)
                                                                   : writePartsOnly(banco, options);
    writeIni(options.dir, options.ano);

    summary.iniPath = fs::absolute(iniPath(options.dir));
    summary.databasePath = banco;
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return summary;
}

}  // namespace edumetra::demo

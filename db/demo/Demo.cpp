#include "db/demo/Demo.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "db/Schema.h"
#include "db/demo/Installation.h"
#include "db/demo/Ledger.h"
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
    if (options.lancamentos <= 0)
        throw std::invalid_argument("O número de lançamentos deve ser maior que zero.");
    if (fs::exists(iniPath(options.dir)))
        throw std::invalid_argument("A pasta " + options.dir.string() +
                                    " já tem um arquivo NUVA.INI; escolha outra pasta.");
    if (fs::exists(databasePath(options.dir, options.ano)))
        throw std::invalid_argument("A base " + databasePath(options.dir, options.ano).string() +
                                    " já existe; escolha outra pasta.");
}

}  // namespace

Summary generate(const Options& options)
{
    valida(options);
    const auto inicio = std::chrono::steady_clock::now();
    const fs::path banco = fs::absolute(databasePath(options.dir, options.ano));
    fs::create_directories(banco.parent_path());

    db::ConnectParams params;
    params.database = banco.string();
    db::Connection connection = schema::createDatabase(params, options.logTriggers);
    {
        db::Transaction registros = connection.begin();
        insertRegisters(registros, options.ano);
        if (options.perfil == Perfil::Municipio)
            insertRegistersMunicipio(registros, options.ano);
        registros.commit();
    }
    Summary summary;
    summary.lancamentos =
        writeLedger(connection, options.ano, options.lancamentos, options.semente, options.perfil);
    connection.close();
    writeIni(options.dir, options.ano);

    summary.iniPath = fs::absolute(iniPath(options.dir));
    summary.databasePath = banco;
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return summary;
}

}  // namespace edumetra::demo

#include "db/demo/Demo.h"

#include <chrono>
#include <functional>
#include <random>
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

void valida(const Options& options) {
    if (options.dir.empty())
        throw std::invalid_argument("Informe a pasta onde criar a base de demonstração.");
    if (options.ano < 2000 || options.ano > 2099)
        throw std::invalid_argument("Exercício inválido: " + std::to_string(options.ano) +
                                    ". Informe um ano entre 2000 e 2099.");
    if (options.esquema == schema::Variant::PartsOnly && options.logTriggers)
        throw std::invalid_argument("Os triggers de log exigem o esquema completo da base.");
    if (options.lancamentos <= 0)
        throw std::invalid_argument("O número de lançamentos deve ser maior que zero.");
    if (options.lancamentos > kMaximoLancamentos)
        throw std::invalid_argument(
            "O número de lançamentos deve ser no máximo 20000000 (foram pedidos " +
            std::to_string(options.lancamentos) + ").");
    if (fs::exists(iniPath(options.dir)))
        throw std::invalid_argument("A pasta " + options.dir.string() +
                                    " já tem um arquivo NUVA.INI; escolha outra pasta.");
    if (fs::exists(databasePath(options.dir, options.ano)))
        throw std::invalid_argument("A base " + databasePath(options.dir, options.ano).string() +
                                    " já existe; escolha outra pasta.");
}

// The absolute folder without a closing separator ("demo/" names the folder "demo").
fs::path pastaDestino(const fs::path& dir) {
    fs::path destino = fs::absolute(dir).lexically_normal();
    if (!destino.has_filename() && destino.has_parent_path() && destino != destino.root_path())
        destino = destino.parent_path();
    return destino;
}

// A new folder ".NAME.demo-N" beside the destination, removed with its contents unless it
// was moved into place.
struct PastaProvisoria {
    fs::path caminho;
    std::function<void(const fs::path&, bool)> aviso;

    PastaProvisoria(const fs::path& destino, std::function<void(const fs::path&, bool)> observador)
        : aviso(std::move(observador)) {
        fs::create_directories(destino.parent_path());
        std::random_device fonte;
        for (int tentativa = 0;; ++tentativa) {
            const fs::path nome =
                "." + destino.filename().string() + ".demo-" + std::to_string(fonte() % 1000000);
            if (fs::create_directory(destino.parent_path() / nome)) {
                caminho = destino.parent_path() / nome;
                break;
            }
            if (tentativa == 100)
                throw std::runtime_error(
                    "Não foi possível criar a pasta provisória da demonstração.");
        }
        if (aviso) aviso(caminho, true);
    }
    ~PastaProvisoria() {
        std::error_code erro;
        fs::remove_all(caminho, erro);
        if (aviso) aviso(caminho, false);
    }
    PastaProvisoria(const PastaProvisoria&) = delete;
    PastaProvisoria& operator=(const PastaProvisoria&) = delete;
};

bool vazia(const fs::path& pasta) {
    std::error_code erro;
    return fs::is_directory(pasta, erro) && fs::is_empty(pasta, erro) && !erro;
}

// Moves the finished installation into place: the whole folder when the destination is
// missing or empty (one rename), else the year's database and, last, NUVA.INI, whose
// presence marks an installation as complete.
void instala(const fs::path& provisoria, const fs::path& destino, int ano) {
    if (!fs::exists(destino) || vazia(destino)) {
        fs::rename(provisoria, destino);
        return;
    }
    const fs::path pastaAno = databasePath(destino, ano).parent_path();
    if (!fs::exists(pastaAno))
        fs::rename(databasePath(provisoria, ano).parent_path(), pastaAno);
    else
        fs::rename(databasePath(provisoria, ano), databasePath(destino, ano));
    fs::rename(iniPath(provisoria), iniPath(destino));
}

// Writes the whole installation's data into a new database of the full schema; returns the
// ledger rows written.
long writeFull(const fs::path& banco, const Options& options) {
    db::ConnectParams params;
    params.database = banco.string();
    db::Connection connection = schema::createDatabase(params, options.logTriggers);
    {
        db::Transaction registros = connection.begin();
        insertRegisters(registros, options.ano);
        if (options.perfil == Perfil::Municipio) insertRegistersMunicipio(registros, options.ano);
        registros.commit();
    }
    const long lancamentos =
        writeLedger(connection, options.ano, options.lancamentos, options.semente, options.perfil);
    connection.close();
    return lancamentos;
}

// The data written on the full schema beside `banco`, then copied into `banco` of the
// Parts-only schema; the intermediate file is removed, also when a step fails (and then the
// unfinished copy too).
long writePartsOnly(const fs::path& banco, const Options& options) {
    const fs::path completa = banco.parent_path() / (banco.stem().string() + ".COMPLETA.FDB");
    struct Remove {
        const fs::path& file;
        ~Remove() {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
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

Summary generate(const Options& options) {
    valida(options);
    const auto inicio = std::chrono::steady_clock::now();
    const fs::path destino = pastaDestino(options.dir);
    const PastaProvisoria provisoria(destino, options.pastaProvisoria);
    const fs::path banco = databasePath(provisoria.caminho, options.ano);
    fs::create_directories(banco.parent_path());

    Summary summary;
    summary.lancamentos = options.esquema == schema::Variant::Full ? writeFull(banco, options)
                                                                   : writePartsOnly(banco, options);
    writeIni(provisoria.caminho, options.ano, destino);
    if (options.completa) options.completa(iniPath(provisoria.caminho), banco);
    instala(provisoria.caminho, destino, options.ano);

    summary.iniPath = iniPath(destino);
    summary.databasePath = databasePath(destino, options.ano);
    summary.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return summary;
}

}  // namespace edumetra::demo

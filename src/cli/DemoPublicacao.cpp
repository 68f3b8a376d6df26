#include "cli/DemoPublicacao.h"

#include <random>
#include <string>

#include "core/IniFile.h"
#include "publish/Usuarios.h"

namespace edumetra::cli {

namespace {

// Four letters and digits from the system's random source (never the demo data's seed).
std::string chaveAleatoria() {
    static constexpr char kSimbolos[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device fonte;
    std::uniform_int_distribution<std::size_t> sorteio(0, sizeof kSimbolos - 2);
    std::string chave;
    for (int i = 0; i < 4; ++i) chave += kSimbolos[sorteio(fonte)];
    return chave;
}

}  // namespace

void preparaPublicacaoDemo(const std::filesystem::path& ini, const std::filesystem::path& banco) {
    const std::string chave = chaveAleatoria();
    core::IniFile nuva = core::IniFile::load(ini);
    nuva.write("EDUMETRA", "ChaveCifra", chave);
    nuva.save();
    db::ConnectParams params;
    params.database = banco.string();
    db::Connection conexao = db::Connection::open(params);
    const publish::CifraSenha cifra(chave);
    publish::GravaUsuario(
        conexao, cifra,
        {"1", "ANA PAULA DEMONSTRAÇÃO", "111.444.777-35", std::string(19, 'N') + "S"});
    publish::GravaUsuario(conexao, cifra, {"2", "BRUNO SEM PUBLICAÇÃO", "", std::string(20, 'N')});
}

}  // namespace edumetra::cli

#include "telemetry/ConfiguracaoAnalytics.h"

#include <cstdlib>
#include <optional>

#include "telemetry/GA.Core.GoogleAnalytics.h"

namespace edumetra::telemetry {

namespace {

std::string valor(const core::IniFile& nuva, const char* chave, const char* variavel,
                  const std::string& padrao) {
    if (const char* v = std::getenv(variavel); v && *v) return v;
    return nuva.read(kSecaoAnalytics, chave, padrao);
}

}  // namespace

ConfiguracaoAnalytics LerConfiguracaoAnalytics(const core::IniFile& nuva) {
    return {valor(nuva, "endereco", "EDUMETRA_ANALYTICS_URL", kEnderecoColetaPadrao),
            valor(nuva, "id_propriedade", "EDUMETRA_ANALYTICS_ID", ""),
            valor(nuva, "produto", "EDUMETRA_ANALYTICS_PRODUTO", kProdutoPadrao)};
}

Geografia LerGeografia(const std::filesystem::path& arquivoIni, const FonteEntidade& entidade) {
    Geografia g;
    std::optional<core::IniFile> ini;
    try {
        ini = core::IniFile::load(arquivoIni);
    } catch (const std::exception&) {
        return g;
    }
    bool alterado = false;
    std::optional<std::pair<std::string, std::string>> daEntidade;
    const auto entidadeLida = [&]() -> const std::pair<std::string, std::string>& {
        if (!daEntidade) daEntidade = entidade ? entidade() : std::pair<std::string, std::string>{};
        return *daEntidade;
    };
    // The key's value, or the one written when it is missing; empty when that fails.
    const auto chave = [&](const char* nome, const auto& padrao) -> std::string {
        try {
            if (auto v = ini->find(kSecaoAnalytics, nome)) return *v;
            std::string novo = padrao();
            ini->write(kSecaoAnalytics, nome, novo);
            alterado = true;
            return novo;
        } catch (const std::exception&) {
            return {};
        }
    };
    g.cidade = chave("cidade", [&] { return entidadeLida().first; });
    g.estado = chave("estado", [&] { return entidadeLida().second; });
    g.pais = chave("pais", [] { return std::string("Brasil"); });
    const auto primeira = ini->find(kSecaoAnalytics, "first_open");
    g.primeiraAbertura = !primeira || *primeira == "S";
    if (!primeira) chave("first_open", [] { return std::string("N"); });
    if (alterado) {
        try {
            ini->save();
        } catch (const std::exception&) {
        }
    }
    return g;
}

}  // namespace edumetra::telemetry

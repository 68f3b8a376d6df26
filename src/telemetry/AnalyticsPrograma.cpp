#include "telemetry/AnalyticsPrograma.h"

#include <array>
#include <string_view>

#include "telemetry/GA.Core.GoogleAnalytics.h"

namespace edumetra::telemetry {

namespace {

DadosCriacao dadosDeCriacao(const ContextoPrograma& contexto, const ConfiguracaoAnalytics& config) {
    const auto geografia = LerGeografia(contexto.arquivoIni, contexto.entidade);
    DadosCriacao dados;
    dados.endereco = config.endereco;
    dados.cidade = geografia.cidade;
    dados.estado = geografia.estado;
    dados.pais = geografia.pais;
    dados.primeiraAbertura = geografia.primeiraAbertura;
    dados.resolucao = contexto.resolucao;
    dados.profundidade = contexto.profundidade;
    return dados;
}

}  // namespace

bool FormularioExcluido(const std::string& nomeClasse) {
    static constexpr std::array<std::string_view, 1> kExcluidos{"TfrmAguardeVista"};
    for (const auto nome : kExcluidos)
        if (nome == nomeClasse) return true;
    return false;
}

void RelataPaginaFormulario(const std::string& nomeClasse,
                            const std::function<ContextoPrograma()>& obterContexto) {
    if (FormularioExcluido(nomeClasse)) return;
    try {
        const auto contexto = obterContexto();
        const auto config = LerConfiguracaoAnalytics(core::IniFile::load(contexto.arquivoIni));
        if (!config.ligada()) return;
        if (!TGoogleAnalytics::Existe() && contexto.aoCriarCliente) contexto.aoCriarCliente();
        auto cliente =
            TGoogleAnalytics::Existe()
                ? TGoogleAnalytics::New(config.idPropriedade, "")
                : TGoogleAnalytics::New(config.idPropriedade, "", dadosDeCriacao(contexto, config));
        cliente->AppInfo().AppName = config.produto;
        cliente->AppInfo().AppVersion = contexto.versao;
        try {
            cliente->UserID(contexto.login);
        } catch (...) {
            cliente->UserID("");
        }
        cliente->PageView(nomeClasse, nomeClasse);
    } catch (...) {  // reporting never disturbs the user
    }
}

}  // namespace edumetra::telemetry

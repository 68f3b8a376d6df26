#include "telemetry/GA.Core.Factory.h"

namespace edumetra::telemetry::FabricaRelatos {

namespace {
Relato pagina(const char* en, const std::string& pagina, const std::string& titulo) {
    Relato r{en, {}, {}};
    r.proprios.adiciona("dl", pagina).adiciona("dt", titulo);
    return r;
}
}  // namespace

Relato PageView(const std::string& p, const std::string& t) { return pagina("page_view", p, t); }
Relato FirstVisit(const std::string& p, const std::string& t) {
    return pagina("first_visit", p, t);
}

Relato ScreenView(const std::string& nomeAplicacao, const std::string& nomeTela) {
    Relato r{"screen_view", {}, {}};
    r.extras.adiciona("app_name", nomeAplicacao).adiciona("screen_name", nomeTela);
    return r;
}

Relato Event(const std::string& acao, const std::vector<std::string>& parametros) {
    Relato r{acao, {}, {}};
    for (const auto& linha : parametros) {
        const auto igual = linha.find('=');
        r.extras.adiciona(linha.substr(0, igual),
                          igual == std::string::npos ? "" : linha.substr(igual + 1));
    }
    return r;
}

Relato Exception(const std::string& descricao, bool fatal) {
    Relato r{"error", {}, {}};
    r.extras.adiciona("description", descricao).adiciona("fatal", fatal ? "-1" : "0");
    return r;
}

Relato SessionStart(const std::string& cidade, const std::string& estado, const std::string& pais,
                    const std::string& versao, const std::string& login) {
    Relato r{"session_start", {}, {}};
    r.extras.adiciona("user_city", cidade)
        .adiciona("user_region", estado)
        .adiciona("user_country", pais)
        .adiciona("app_version", versao)
        .adiciona("user_login", login);
    return r;
}

Relato SessionEnd() { return {"session_end", {}, {}}; }

}  // namespace edumetra::telemetry::FabricaRelatos

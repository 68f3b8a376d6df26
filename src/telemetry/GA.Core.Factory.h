#pragma once
// The kinds of report: each is the event name "en", its own query parameters and its extra
// parameters (sent as "ep." + name), built here and run by the invoker.

#include <string>
#include <vector>

#include "telemetry/GA.Core.Parametros.h"

namespace edumetra::telemetry {

struct Relato {
    std::string en;
    Parametros proprios;
    Parametros extras;  // names without the "ep." prefix
};

namespace FabricaRelatos {

Relato PageView(const std::string& pagina, const std::string& titulo);
Relato FirstVisit(const std::string& pagina, const std::string& titulo);
Relato ScreenView(const std::string& nomeAplicacao, const std::string& nomeTela);
// parametros: "name=value" lines (a line without "=" is a name with an empty value).
Relato Event(const std::string& acao, const std::vector<std::string>& parametros);
Relato Exception(const std::string& descricao, bool fatal);
Relato SessionStart(const std::string& cidade, const std::string& estado, const std::string& pais,
                    const std::string& versao, const std::string& login);
Relato SessionEnd();

}  // namespace FabricaRelatos

}  // namespace edumetra::telemetry

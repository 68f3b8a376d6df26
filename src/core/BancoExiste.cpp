#include "core/BancoExiste.h"

#include <cctype>
#include <string>

#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "platform/db/Connection.h"

namespace edumetra::core {

namespace {

std::string lugarDoCodigo(std::string_view codigo) {
    std::string maiusculo(codigo);
    for (auto& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (maiusculo == "D") return "B";
    if (maiusculo == "DA") return "BA";
    return {};
}

}  // namespace

bool BancoExiste(std::string_view nomeArquivo, std::string_view codigo, const Ambiente& ambiente) {
    const auto lugar = lugarDoCodigo(codigo);
    if (lugar.empty()) return false;
    auto parametros = ParametrosConexao({}, ambiente);
    try {
        parametros.database = Caminho(lugar, LerConfiguracao(ambiente)) + std::string(nomeArquivo);
        auto conexao = db::Connection::open(parametros);
        conexao.close();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace edumetra::core

#include "errors/Reconexao.h"

namespace edumetra::errors {

std::string ParametrosVisiveis(const db::ConnectParams& p) {
    std::string texto = "DriverID=FB\rDatabase=" + p.database + "\rUser_Name=" + p.user +
                        "\rPassword=" + kSenhaOculta;
    if (!p.role.empty()) texto += "\rRoleName=" + p.role;
    return texto + "\rCharacterSet=" + p.charset;
}

void ReabreConexao(db::Connection& conexao) {
    const db::ConnectParams parametros = conexao.params();
    conexao = db::Connection::open(parametros);
}

}  // namespace edumetra::errors

#include "audit/VersaoServidor.h"

#include "platform/db/Services.h"

namespace edumetra::audit {

std::string VersaoServidorFB(const db::ConnectParams& conexao) {
    // "host:path" or "host/port:path": the services manager of that server and port.
    const std::string servidor = db::isServerPath(conexao.database)
                                     ? conexao.database.substr(0, conexao.database.find(':'))
                                     : std::string();
    return db::serverVersion(servidor, conexao.user, conexao.password);
}

}  // namespace edumetra::audit

#include "core/ErroSistema.h"

#include <cerrno>

namespace edumetra::core {

std::string DescricaoErroSistema(int numero) {
    switch (numero) {
    case ENOSPC: return "não há espaço no disco";
    case EDQUOT: return "a cota de disco foi excedida";
    case EACCES:
    case EPERM: return "permissão negada";
    case EISDIR: return "é uma pasta";
    case ENOTDIR: return "parte do caminho não é uma pasta";
    case ENOENT: return "arquivo ou pasta não encontrado";
    case EROFS: return "o sistema de arquivos é somente leitura";
    case EPIPE: return "o destino foi fechado";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ELOOP: return "há ligações simbólicas em ciclo";
    case EIO: return "erro de entrada e saída do dispositivo";
    case EBUSY: return "o arquivo está em uso";
    case 0: return "erro de gravação";
    default: return "erro " + std::to_string(numero) + " do sistema";
    }
}

}  // namespace edumetra::core

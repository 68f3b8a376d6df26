#include "core/ConfereTrimestre.h"

#include "core/BaseDados.h"
#include "core/funcoes.h"

namespace edumetra::core {

bool TrimestreConfere(const std::string& trimestre, const std::string& inicio,
                      const std::string& fim, const std::string& ano) {
    if (trimestre.empty()) return false;
    const char* limites[4][2] = {
        {"01/01/", "31/03/"}, {"01/04/", "30/06/"}, {"01/07/", "30/09/"}, {"01/10/", "31/12/"}};
    const int q = trimestre.front() - '1';
    if (q < 0 || q > 3) return false;
    return inicio == limites[q][0] + ano && fim == limites[q][1] + ano;
}

bool ConfereTrimestre(const std::string& trimestre, const std::string& inicio,
                      const std::string& fim) {
    Tdm* principal = dm();
    const std::string ano =
        principal ? std::to_string(principal->ExercicioDaEntidade()) : std::string();
    if (TrimestreConfere(trimestre, inicio, fim, ano)) return true;
    Mensagem(kMensagemTrimestreDivergente, TipoMensagem::Informacao, Botao::OK);
    return false;
}

}  // namespace edumetra::core

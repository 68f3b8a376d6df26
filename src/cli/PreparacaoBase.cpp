#include "cli/PreparacaoBase.h"

#include <iostream>

namespace edumetra::cli {

statements::Preparacao preparaBase(db::Connection& conexao) {
    statements::Preparacao p = statements::PreparaCalculo(conexao);
    if (p.lancamentosAcertados > 0)
        std::cerr << "Conta bancária preenchida em " << p.lancamentosAcertados
                  << (p.lancamentosAcertados == 1 ? " lançamento" : " lançamentos")
                  << " do diário que não a tinham.\n";
    if (!p.aviso.empty()) std::cerr << p.aviso << '\n';
    return p;
}

}  // namespace edumetra::cli

#include "cli/Pedidos.h"

#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "statements/CatalogoQuadros.h"

namespace edumetra::cli {

void validaEntrada(const std::string& entrada, const std::string& outra) {
    if (statements::entradaConhecida(entrada) || (!outra.empty() && entrada == outra)) return;
    throw core::ErroUsuario("Quadro desconhecido: " + core::TextoResumido(entrada) + " (use " +
                            statements::entradasPorExtenso(outra) + ").");
}

void validaTrimestre(int trimestre) {
    if (trimestre < 1 || trimestre > 4)
        throw core::ErroUsuario("Trimestre inválido: " + std::to_string(trimestre) +
                                " (use 1, 2, 3 ou 4).");
}

void validaUnidade(int unidade) {
    if (unidade != 1 && unidade != 1000)
        throw core::ErroUsuario("Unidade inválida: " + std::to_string(unidade) +
                                " (use 1 ou 1000).");
}

std::string tipoQuadro2Configurado() {
    const std::string tipo = core::LerConfiguracao().read("EDUMETRA", "QUADRO2");
    return tipo.empty() ? "O" : tipo;
}

}  // namespace edumetra::cli

// Tdm::SALVA_WEB: the question before a report goes to the transparency portal.

#include <string>

#include "core/BaseDados.h"
#include "core/Interacao.h"

namespace edumetra::core {

void Tdm::SALVA_WEB(const std::string& Entidade, const std::string& SIGLA,
                    const std::string& Titulo, const std::string& PERIODO,
                    RelatorioExportavel& ppreport, const std::string& PGRUPO,
                    const std::string& PSUBGRUPO, const std::string& ITEM) {
    if (!Publicador || !Publicador->PodePublicar(Conexao())) return;
    // Read before the question: a register whose year is not one is refused before the user is
    // asked, and a register without it publishes under the configuration's year.
    const int exercicio = ExercicioDaEntidade();
    if (!interacao().pergunta(
            "PUBLICAR WEB ?",
            "Deseja publicar ou republicar esse relatório no Portal da Transparência?", false))
        return;
    PedidoPublicacao pedido;
    pedido.exercicio = std::to_string(exercicio);
    pedido.entidade = Entidade.empty() ? CADCLI().Empresa() : Entidade;
    pedido.grupo = PGRUPO;
    pedido.subgrupo = PSUBGRUPO;
    pedido.sigla = SIGLA;
    pedido.titulo = Titulo;
    pedido.periodo = PERIODO;
    pedido.item = ITEM;
    Publicador->GravaPublicacao(pedido, ppreport);
}

}  // namespace edumetra::core

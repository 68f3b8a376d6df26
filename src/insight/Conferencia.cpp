#include "insight/Conferencia.h"

#include <algorithm>

#include "core/ErroUsuario.h"
#include "insight/ConferenciaDiario.h"
#include "insight/ConferenciaIdentidades.h"
#include "statements/CatalogoQuadros.h"
#include "statements/ContextoCalculo.h"

namespace edumetra::insight {

const char* textoGravidade(Gravidade g) {
    switch (g) {
    case Gravidade::ImpedeCalculo: return "impede o cálculo";
    case Gravidade::AlteraValores: return "altera valores";
    case Gravidade::Aviso: return "aviso";
    }
    return "";
}

std::size_t Conferencia::conta(Gravidade g) const {
    return static_cast<std::size_t>(std::count_if(
        achados.begin(), achados.end(), [g](const Achado& a) { return a.gravidade == g; }));
}

Conferencia confere(db::Connection& conexao, const statements::PedidoQuadro& pedido,
                    const std::string& colunaHistorico) {
    Conferencia c{pedido.de, pedido.ate, pedido.unidade, {}};
    bool lancado = true;
    try {
        statements::VerificaDiario(conexao, pedido.ate);
    } catch (const core::ErroUsuario& e) {
        lancado = false;
        c.achados.push_back(
            {"DIARIO_NAO_LANCADO",
             Gravidade::ImpedeCalculo,
             std::string(e.what()) + ": nenhum quadro é calculado para este período.",
             statements::entradasQuadros(),
             {},
             0,
             0,
             {}});
    }
    statements::ContextoCalculo contexto(
        conexao, statements::periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
        pedido.tipoQuadro2);
    db::Transaction& tr = contexto.Transacao();
    auto diario = confereDiario(tr, contexto.Periodo(), colunasDoDiario(tr, colunaHistorico));
    c.achados.insert(c.achados.end(), std::make_move_iterator(diario.begin()),
                     std::make_move_iterator(diario.end()));
    if (lancado) {
        auto identidades = confereIdentidades(contexto);
        c.achados.insert(c.achados.end(), std::make_move_iterator(identidades.begin()),
                         std::make_move_iterator(identidades.end()));
    }
    std::stable_sort(c.achados.begin(), c.achados.end(),
                     [](const Achado& a, const Achado& b) { return a.gravidade < b.gravidade; });
    return c;
}

}  // namespace edumetra::insight

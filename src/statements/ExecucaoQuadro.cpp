#include "statements/ExecucaoQuadro.h"

#include "core/ErroUsuario.h"
#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/PreparacaoCalculo.h"

namespace edumetra::statements {

void VerificaDiario(db::Connection& conexao, const db::Date& dataFim) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT MAX(DATAE) AS DATA FROM CONDIA_TCE");
    st.execute();
    std::optional<db::Date> ultima;
    if (st.next()) ultima = st[0].optDate();
    tr.commit();
    if (ultima && ultima->month >= dataFim.month) return;
    const std::string texto = ultima ? core::TextoData(*ultima) : std::string();
    throw core::ErroUsuario("O diário só foi lançado até a data de " + texto +
                            ". Modifique a data final até " + texto);
}

ResultadoQuadro executaQuadro(db::Connection& conexao, const PedidoQuadro& pedido,
                              const std::function<void(const std::string&)>& passo,
                              const std::atomic<bool>* cancelado) {
    const QuadroCatalogo* quadro = quadroCatalogo(pedido.entrada);
    if (!quadro) throw core::ErroUsuario("Quadro desconhecido: " + pedido.entrada);
    int numero = 0;
    const std::string passos = pedido.prepara ? " de 4: " : " de 3: ";
    auto anuncia = [&](const char* texto) {
        if (cancelado && *cancelado) throw CalculoInterrompido();
        if (passo) passo("passo " + std::to_string(++numero) + passos + texto);
        if (cancelado && *cancelado) throw CalculoInterrompido();
    };
    anuncia("verificando o diário");
    VerificaDiario(conexao, pedido.ate);
    Preparacao preparacao;
    if (pedido.prepara) {
        anuncia("preparando");
        preparacao = PreparaCalculo(conexao);
    }
    ContextoCalculo contexto(conexao,
                             periodoEnsino(pedido.exercicio, pedido.de, pedido.ate, pedido.unidade),
                             pedido.tipoQuadro2);
    contexto.DefineCancelamento(cancelado);
    contexto.DefineColunas(quadro->colunas);
    anuncia("somando os lançamentos do diário");
    contexto.Diario();
    anuncia("calculando");
    ResultadoQuadro r = calculaQuadro(*quadro, contexto);
    r.preparacao = std::move(preparacao);
    return r;
}

}  // namespace edumetra::statements

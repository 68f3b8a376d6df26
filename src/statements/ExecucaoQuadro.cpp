#include "statements/ExecucaoQuadro.h"

#include <algorithm>
#include <cstdio>

#include "core/ErroUsuario.h"
#include "platform/db/Statement.h"
#include "statements/CalculosQuadros.h"
#include "statements/ReusoQuadros.h"

namespace edumetra::statements {

namespace {

std::string textoData(const db::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", d.day, d.month, d.year);
    return texto;
}

}  // namespace

const std::vector<std::string>& entradasQuadros() {
    static const std::vector<std::string> entradas = {"1", "2", "3", "4", "5",
                                                      "5.1", "6", "7", "8"};
    return entradas;
}

bool entradaConhecida(const std::string& entrada) {
    const auto& e = entradasQuadros();
    return std::find(e.begin(), e.end(), entrada) != e.end();
}

void VerificaDiario(db::Connection& conexao, const db::Date& dataFim) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT MAX(DATAE) AS DATA FROM CONDIA_TCE");
    st.execute();
    db::Value ultima;
    if (st.next()) ultima = st[0];
    tr.commit();
    if (!ultima.isNull() && ultima.asDate().month >= dataFim.month) return;
    const std::string texto = ultima.isNull() ? std::string() : textoData(ultima.asDate());
    throw core::ErroUsuario("O diário só foi lançado até a data de " + texto +
                            ". Modifique a data final até " + texto);
}

ResultadoQuadro executaQuadro(db::Connection& conexao, const PedidoQuadro& pedido) {
    using Calculo = ResultadoQuadro (*)(db::Connection&, const PedidoQuadro&);
    static const std::vector<std::pair<std::string, Calculo>> calculos = {
        {"1", calculaQuadro1}, {"2", calculaQuadro2}, {"3", calculaQuadro3},
        {"4", calculaQuadro4}, {"5", calculaQuadro5}, {"5.1", calculaQuadro51},
        {"6", calculaQuadro6}, {"7", calculaQuadro7}, {"8", calculaQuadro8}};
    const auto it = std::find_if(calculos.begin(), calculos.end(),
                                 [&](const auto& c) { return c.first == pedido.entrada; });
    if (it == calculos.end())
        throw core::ErroUsuario("Quadro desconhecido: " + pedido.entrada);
    // One computation runs each embedded Quadro 1 to 4 once, however many statements use it.
    ResultadoQuadro r;
    {
        ReusoQuadros reuso;
        r = it->second(conexao, pedido);
    }
    r.de = pedido.de;
    r.ate = pedido.ate;
    r.unidade = pedido.unidade;
    return r;
}

}  // namespace edumetra::statements

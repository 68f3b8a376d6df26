#include "statements/ExecucaoQuadro.h"

#include <algorithm>
#include <cstdio>

#include "core/ErroUsuario.h"
#include "platform/db/Statement.h"
#include "statements/PreparacaoQuadro1.h"
#include "statements/UClasseEnsinoQuadro1.h"

namespace edumetra::statements {

namespace {

std::string textoData(const db::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", d.day, d.month, d.year);
    return texto;
}

void definePeriodo(PeriodoEnsino& periodo, const PedidoQuadro& pedido) {
    if (!pedido.exercicio.empty()) periodo.Exercicio = pedido.exercicio;
    periodo.DataIni = literalData(pedido.de);
    periodo.DataFim = literalData(pedido.ate);
    periodo.Divisor = pedido.unidade == 1000 ? 1000 : 1;
}

ResultadoQuadro quadro1(db::Connection& conexao, const PedidoQuadro& pedido) {
    ResultadoQuadro r;
    r.quadro = "QUADRO 1";
    r.titulo = "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino";
    PreparaCodigosReceita(conexao);
    definePeriodo(TEnsinoQ1::Periodo, pedido);
    auto cds = std::make_unique<rowset::RowSet>("cdsQ1");
    TEnsinoQ1::GeraQuadro(conexao, *cds);
    r.conjuntos.push_back({"cdsQ1", std::move(cds),
                           {{"TITULO", "Discriminação"},
                            {"PREV_INICIAL", "Previsão Inicial do Exercício"},
                            {"PREV_ATUAL", "Previsão Atualizada do Exercício"},
                            {"ACUMULADO", "Arrecadação até o Período"}}});
    return r;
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

bool entradaDisponivel(const std::string& entrada) { return entrada == "1"; }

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
    ResultadoQuadro r;
    if (pedido.entrada == "1") {
        r = quadro1(conexao, pedido);
    } else {
        throw core::ErroUsuario("O QUADRO " + pedido.entrada +
                                " ainda não está disponível nesta versão.");
    }
    r.de = pedido.de;
    r.ate = pedido.ate;
    r.unidade = pedido.unidade;
    return r;
}

}  // namespace edumetra::statements

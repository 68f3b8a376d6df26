#include "insight/PainelMinimos.h"

#include "core/ErroUsuario.h"
#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"

namespace edumetra::insight {

namespace {

using statements::ResultadoQuadro;

struct Definicao {
    const char* chave;
    const char* titulo;
    double minimo;
};

const Definicao kIndicadores[] = {
    {"ensino25", "Recursos próprios aplicados no ensino (receita de impostos)", 25},
    {"profissionais70", "FUNDEB nos profissionais da educação básica", 70},
    {"fundeb90", "FUNDEB aplicado no exercício", 90},
    {"vaatCapital15", "Complementação VAAT em despesas de capital", 15},
    {"vaatInfantil50", "Complementação VAAT na educação infantil", 50},
};

const rowset::RowSet& conjunto(const ResultadoQuadro& r, const std::string& nome) {
    const auto* c = r.conjunto(nome);
    if (!c) throw std::logic_error("conjunto ausente: " + nome);
    return *c;
}

std::size_t campo(const rowset::RowSet& rs, const std::string& nome) {
    const int i = rs.fieldIndex(nome);
    if (i < 0) throw std::logic_error("campo ausente: " + nome);
    return static_cast<std::size_t>(i);
}

// The column of the rows whose ORDEM is one of `ordens`: the sum, or nothing when every
// value is empty.
std::optional<double> soma(const rowset::RowSet& rs, std::initializer_list<int> ordens,
                           const std::string& nome) {
    const std::size_t ordem = campo(rs, "ORDEM"), coluna = campo(rs, nome);
    std::optional<double> total;
    for (const auto& linha : rs.visibleRows()) {
        if (std::find(ordens.begin(), ordens.end(), linha[ordem].asInteger()) == ordens.end())
            continue;
        if (linha[coluna].isNull()) continue;
        total = total.value_or(0) + linha[coluna].asDouble();
    }
    return total;
}

// The percentage and amounts of one expenditure row set line(s) against a revenue base.
Apuracao apuracao(const rowset::RowSet& despesas, std::initializer_list<int> ordens, double base) {
    const auto percentual = soma(despesas, ordens, "LIQUIDADO_PER");
    return {percentual ? std::optional(core::round2(*percentual)) : std::nullopt,
            {soma(despesas, ordens, "LIQUIDADO").value_or(0), base}};
}

double receitaImpostos(const rowset::RowSet& q6a) {
    double base = 0;
    const std::size_t subgrupo = campo(q6a, "SUBGRUPO"), valor = campo(q6a, "VALOR2");
    for (const auto& linha : q6a.visibleRows())
        if (linha[subgrupo].asString() == "RECEITAS") base += linha[valor].asDouble();
    return base;
}

db::Date fimDoMes(int ano, int mes) { return {ano, mes, core::UltimoDiaMes(ano, mes)}; }

// Quadros 5 and 6 for January to the end of each month up to `meses` and their indicators,
// one list per month: each month in a context of its own, all in one snapshot of the ledger,
// so that the months agree with each other and one grouped pass serves them all. `andamento`
// hears of each month and may stop the computation.
std::vector<std::vector<Apuracao>> apuraMeses(db::Connection& conexao, int ano, int meses,
                                              const std::string& tipoQuadro2,
                                              const AndamentoPainel& andamento) {
    std::vector<db::Date> cortes;
    for (int mes = 1; mes <= meses; ++mes) cortes.push_back(fimDoMes(ano, mes));
    statements::InstantaneoDiario instantaneo(conexao, cortes);
    instantaneo.DefineColunas(statements::colunasEntradas({"5", "6"}));
    std::vector<std::vector<Apuracao>> apurados;
    for (const db::Date& corte : cortes) {
        if (andamento.passo)
            andamento.passo("Mínimos legais de " + std::to_string(ano) + " - janeiro a " +
                            std::to_string(corte.month) + "/" + std::to_string(ano));
        statements::ContextoCalculo contexto(
            instantaneo, statements::periodoEnsino(ano, {ano, 1, 1}, corte, 1), tipoQuadro2);
        contexto.DefineCancelamento(andamento.cancelado);
        const auto q5 = statements::calculaQuadro(*statements::quadroCatalogo("5"), contexto);
        const auto q6 = statements::calculaQuadro(*statements::quadroCatalogo("6"), contexto);
        apurados.push_back(apuraIndicadores(q5, q6));
    }
    return apurados;
}

// The month of the ledger's latest entry within the year: 12 when it goes beyond it, 0 when it
// has none of the year.
int ultimoMesLancado(db::Connection& conexao, int ano) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, "SELECT MAX(DATAE) FROM CONDIA_TCE WHERE DATAE <= :FIM");
    st.bind("FIM", db::Date{ano, 12, 31});
    st.execute();
    int mes = 0;
    if (st.next() && !st[0].isNull() && st[0].asDate().year == ano) mes = st[0].asDate().month;
    st.closeCursor();
    tr.commit();
    return mes;
}

// Last year's accumulated amounts per indicator at each month's end; empty when its ledger
// does not reach December.
std::vector<PerfilAnual> perfis(db::Connection& anterior, int ano, const std::string& tipoQuadro2,
                                const AndamentoPainel& andamento) {
    if (ultimoMesLancado(anterior, ano) != 12) return {};
    std::vector<PerfilAnual> p(std::size(kIndicadores));
    for (const auto& apurados : apuraMeses(anterior, ano, 12, tipoQuadro2, andamento))
        for (std::size_t i = 0; i < p.size(); ++i) p[i].push_back(apurados[i].acumulado);
    return p;
}

}  // namespace

std::vector<Apuracao> apuraIndicadores(const ResultadoQuadro& q5, const ResultadoQuadro& q6) {
    const auto& q5a = conjunto(q5, "cdsQ5A");
    const auto& q5c = conjunto(q5, "cdsQ5C");
    const double fundeb = soma(q5a, {1, 2, 3, 4, 5, 6, 7, 8}, "VALOR2").value_or(0);
    const double fundebSemVaar = soma(q5a, {9}, "VALOR2").value_or(0);
    const double vaat = soma(q5a, {5, 6}, "VALOR2").value_or(0);
    return {apuracao(conjunto(q6, "cdsQ6C"), {30, 31, 32}, receitaImpostos(conjunto(q6, "cdsQ6A"))),
            apuracao(q5c, {41}, fundebSemVaar), apuracao(q5c, {40}, fundeb),
            apuracao(conjunto(q5, "cdsQ5D"), {1}, vaat),
            apuracao(conjunto(q5, "cdsQ5E"), {1}, vaat)};
}

Painel calculaPainel(db::Connection& conexao, int exercicio, db::Connection* anterior,
                     const std::string& tipoQuadro2, const AndamentoPainel& andamento) {
    Painel painel;
    painel.exercicio = exercicio;
    painel.mes = ultimoMesLancado(conexao, exercicio);
    if (painel.mes == 0)
        throw core::ErroUsuario("O diário não tem lançamentos do exercício de " +
                                std::to_string(exercicio) + ".");
    const auto perfilAnterior = anterior ? perfis(*anterior, exercicio - 1, tipoQuadro2, andamento)
                                         : std::vector<PerfilAnual>{};
    painel.perfilAnterior = !perfilAnterior.empty();

    const std::vector<std::vector<Apuracao>> meses =
        apuraMeses(conexao, exercicio, painel.mes, tipoQuadro2, andamento);
    for (std::size_t i = 0; i < std::size(kIndicadores); ++i) {
        Indicador ind;
        ind.chave = kIndicadores[i].chave;
        ind.titulo = kIndicadores[i].titulo;
        ind.minimo = kIndicadores[i].minimo;
        std::vector<Acumulado> acumulados;
        for (const auto& mes : meses) {
            ind.mensal.push_back(mes[i].percentual);
            acumulados.push_back(mes[i].acumulado);
        }
        ind.percentual = meses.back()[i].percentual;
        // A closed year needs no projection: its figure is the year's end.
        ind.projecao = painel.mes >= 12
                           ? ind.percentual
                           : projetaPercentual(
                                 acumulados, painel.perfilAnterior ? &perfilAnterior[i] : nullptr);
        ind.situacao = situacao(ind.percentual, ind.projecao, ind.minimo, painel.mes);
        if (const auto falta = quantoFalta(
                acumulados, painel.perfilAnterior ? &perfilAnterior[i] : nullptr, ind.minimo)) {
            ind.falta = falta->valor;
            ind.ritmoMensal = falta->ritmoMensal;
        }
        painel.indicadores.push_back(std::move(ind));
    }
    return painel;
}

std::string explicacaoProjecao(const Painel& painel) {
    const std::string ate =
        "janeiro a " + std::to_string(painel.mes) + "/" + std::to_string(painel.exercicio);
    if (painel.mes >= 12)
        return "Exercício encerrado: os percentuais são os de " + ate + " (despesa liquidada).";
    return "Projeção para 31/12: receitas e despesas de " + ate +
           (painel.perfilAnterior ? " crescem até o fim do ano como cresceram no exercício "
                                    "anterior (perfil mensal de " +
                                        std::to_string(painel.exercicio - 1) + ")"
                                  : " crescem em ritmo linear (média mensal × 12), sem o exercício "
                                    "anterior lançado até dezembro") +
           "; despesa liquidada.";
}

}  // namespace edumetra::insight

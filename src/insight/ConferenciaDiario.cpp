#include "insight/ConferenciaDiario.h"

#include <functional>
#include <set>

#include "insight/LancamentosDiario.h"
#include "platform/db/Statement.h"
#include "statements/CatalogoQuadros.h"
#include "statements/FiltrosQuadro1.h"
#include "statements/FiltrosQuadro3.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::insight {

namespace {

using statements::kCategoriaQ3;
using statements::kFuncaoQ3;
using statements::kSubfuncaoQ3;

struct Verificacao {
    const char* codigo;
    Gravidade gravidade;
    std::string explicacao;
    std::vector<std::string> quadros;
    std::vector<FiltroDiario> filtros;
    bool movimento = false;  // the amount is what the entries move (debit plus credit)
    // The codes or keys the finding names, read in the snapshot (none: nothing to add).
    std::function<std::vector<std::string>(db::Transaction&, const std::vector<Lancamento>&,
                                           const db::Date&)>
        nomes = {};
    const char* rotuloNomes = "";  // heads the list in the explanation
};

std::string texto(const db::Value& v) { return v.toString(); }

// At most this many codes or keys are named in an explanation.
constexpr std::size_t kNomesNaExplicacao = 20;

std::string lista(const std::vector<std::string>& nomes) {
    std::string s;
    for (std::size_t i = 0; i < nomes.size() && i < kNomesNaExplicacao; ++i)
        s += (i ? ", " : "") + nomes[i];
    if (nomes.size() > kNomesNaExplicacao)
        s += " e outros " + std::to_string(nomes.size() - kNomesNaExplicacao);
    return s;
}

// The distinct rows of a query that binds the period end, their columns joined by `separador`.
std::vector<std::string> distintos(db::Transaction& tr, const std::string& sql,
                                   const db::Date& dataFim, const std::string& separador) {
    db::Statement st(tr, sql);
    st.bind("DATAFIM", dataFim);
    st.execute();
    std::vector<std::string> nomes;
    while (st.next()) {
        std::string nome = texto(st[0]);
        for (std::size_t i = 1; i < st.columnCount(); ++i) nome += separador + texto(st[i]);
        nomes.push_back(nome);
    }
    return nomes;
}

std::vector<std::string> codigosDosLancamentos(db::Transaction&,
                                               const std::vector<Lancamento>& lancamentos,
                                               const db::Date&) {
    std::set<std::string> codigos;
    for (const auto& l : lancamentos) codigos.insert(l.codigo);
    return {codigos.begin(), codigos.end()};
}

// Quadro 3's accounts: the appropriations (debit less credit) and the execution (credit less
// debit), as its section queries read them.
const char* const kContasDotacao = "(P.BALCO LIKE '5221%' AND P.BALCO NOT LIKE '52213%')";
const char* const kContasExecucao =
    "(P.BALCO LIKE '62213%' OR P.BALCO LIKE '853210000' OR P.BALCO LIKE '853220000' OR "
    "P.BALCO LIKE '853230000' OR P.BALCO LIKE '853240000')";

const char* const kBancoSemConta =
    " WHERE P.BALCO LIKE '11111%' AND P.CONTA IS NULL AND P.VINGRUPO LIKE '2%' AND P.IE < 33 AND "
    "P.DATAE <= :DATAFIM";

std::vector<std::string> chavesSemConta(db::Transaction& tr, const std::vector<Lancamento>&,
                                        const db::Date& fim) {
    auto chaves =
        distintos(tr,
                  std::string("SELECT DISTINCT P.CONTA_XML, P.DVCONTA_XML FROM CONDIA_TCE P") +
                      kBancoSemConta + " ORDER BY 1, 2",
                  fim, "-");
    for (auto& c : chaves)
        if (c == "-") c = "(sem conta do TCE)";
    return chaves;
}

std::string naoNumerico(const char* expressao) {
    const std::string e = expressao;
    return "(" + e + " IS NOT NULL AND NOT (TRIM(" + e + ") SIMILAR TO '[0-9]+'))";
}

std::string codigosNaoNumericos() {
    return naoNumerico(kFuncaoQ3) + " OR " + naoNumerico(kSubfuncaoQ3);
}

std::string vazio(const std::string& coluna) { return "TRIM(COALESCE(" + coluna + ", '')) = ''"; }

// Expense entries of Quadro 3's accounts up to the period end that satisfy `condicao`.
std::vector<FiltroDiario> despesas(const std::string& condicao) {
    const std::string base = " AND P.DATAE <= :DATAFIM AND P.IE <> 34 AND (" + condicao + ")";
    return {{statements::juncoesQuadro3(),
             std::string(" WHERE ") + kContasDotacao + base,
             {},
             Sinal::DebitoMenosCredito},
            {statements::juncoesQuadro3(),
             std::string(" WHERE ") + kContasExecucao + base,
             {},
             Sinal::CreditoMenosDebito}};
}

// The entries of Quadro 1's revenue and deduction lines (updated forecast, collection,
// deductions) that satisfy `condicao`, with `juncoes`.
std::vector<FiltroDiario> receitasQuadro1(const std::string& juncoes, const std::string& condicao) {
    std::vector<FiltroDiario> filtros;
    for (const auto& linha : statements::linhasQuadro1()) {
        using Tipo = statements::LinhaQuadro1::Tipo;
        if (linha.tipo != Tipo::Receita && linha.tipo != Tipo::Fundeb) continue;
        const auto f = statements::filtrosDaLinha(linha);
        const std::pair<const std::string*, Sinal> passos[] = {
            {&f.Filtro2, Sinal::DebitoMenosCredito},
            {&f.Filtro3, Sinal::CreditoMenosDebito},
            {&f.Filtro4, Sinal::DeducaoAbsoluta}};
        for (const auto& [filtro, sinal] : passos)
            if (!filtro->empty())
                filtros.push_back({juncoes, *filtro + " AND (" + condicao + ")", {}, sinal});
    }
    return filtros;
}

std::string funcaoEducacao() { return std::string("TRIM(") + kFuncaoQ3 + ") IN ('12', '012')"; }

std::vector<std::string> funcoesNaoNumericas(db::Transaction& tr, const std::vector<Lancamento>&,
                                             const db::Date& fim) {
    return distintos(tr,
                     std::string("SELECT DISTINCT ") + kFuncaoQ3 + ", " + kSubfuncaoQ3 +
                         " FROM CONDIA_TCE P" + statements::juncoesQuadro3() + " WHERE (" +
                         kContasDotacao + " OR " + kContasExecucao +
                         ") AND P.DATAE <= :DATAFIM AND P.IE <> 34 AND (" + codigosNaoNumericos() +
                         ") ORDER BY 1, 2",
                     fim, "/");
}

// Expense of education: codes a statement converts, source and earmark, category.
std::vector<Verificacao> verificacoesDespesa() {
    const std::string execucao = std::string(" WHERE ") + kContasExecucao +
                                 " AND P.DATAE <= :DATAFIM AND P.IE <> 34 AND " + funcaoEducacao() +
                                 " AND (" + vazio("P.FONGRUPO") + " OR " + vazio("P.VINGRUPO") +
                                 " OR " + vazio("P.VINCODIGO") + ")";
    return {
        {"CODIGO_NAO_NUMERICO",
         Gravidade::ImpedeCalculo,
         "Função ou subfunção não numérica em lançamentos de despesa (CDFUNCAO, CDSUBFUNCAO, ou as "
         "da dotação e do "
         "empenho): o QUADRO 3 compara esses códigos com números e para com erro de conversão, e "
         "com ele os "
         "QUADROS 5, 5.1, 6 e 8, que o usam.",
         {"3", "5", "5.1", "6", "8"},
         despesas(codigosNaoNumericos()),
         false,
         funcoesNaoNumericas,
         "Função/subfunção"},
        {"EDUCACAO_SEM_FONTE_OU_VINCULO",
         Gravidade::AlteraValores,
         "Despesas executadas da função 12 (educação) sem fonte de recursos (FONGRUPO) ou sem "
         "aplicação "
         "(VINGRUPO, VINCODIGO): sem aplicação, o QUADRO 3 as deixa fora das colunas empenhado, "
         "liquidado e pago; "
         "os QUADROS 5, 6 e 8 separam a despesa por fonte e aplicação e não as contam onde "
         "deveriam.",
         {"3", "5", "6", "8"},
         {{statements::juncoesQuadro3(), execucao, {}, Sinal::CreditoMenosDebito}}},
        {"CATEGORIA_NAO_RESOLVIDA",
         Gravidade::AlteraValores,
         "Despesas da função 12 (educação) cuja categoria econômica não se resolve (sem CDCATEC no "
         "diário, nem no "
         "empenho, nem na dotação): o QUADRO 3 as mostra sem categoria, e as linhas dos QUADROS 5 "
         "e 6 que "
         "separam as despesas por categoria (pessoal, capital) não as contam.",
         {"3", "5", "6", "8"},
         despesas(funcaoEducacao() + " AND " + vazio(kCategoriaQ3))},
    };
}

// Revenue of Quadro 1: names by the statements' join, registrations sharing the digits.
std::vector<Verificacao> verificacoesReceita() {
    return {
        {"RECEITA_SEM_NOME",
         Gravidade::Aviso,
         "Códigos de receita do diário sem nome no cadastro de receitas (RECTAB, pela ligação dos "
         "quadros, "
         "CODRENUMERO = CODRE||'0000'): as linhas de receita do QUADRO 1 saem como \"<código> - "
         "\", sem o nome; "
         "os valores não mudam.",
         {"1"},
         receitasQuadro1(statements::kJuncaoReceitaQ1, "TRIM(COALESCE(R.NOMRE, '')) = ''"),
         false,
         codigosDosLancamentos,
         "Códigos"},
        {"RECEITA_CADASTRADA_DUAS_VEZES",
         Gravidade::Aviso,
         "Códigos de receita cadastrados mais de uma vez no RECTAB com os mesmos dígitos "
         "(CODRENUMERO): os "
         "quadros contam o valor uma vez e usam o primeiro nome em ordem alfabética; os outros "
         "cadastros são "
         "ignorados. Confira qual nome vale e remova o cadastro repetido.",
         {"1"},
         receitasQuadro1(
             " JOIN (SELECT CODRENUMERO FROM RECTAB GROUP BY CODRENUMERO HAVING COUNT(*) > 1) X "
             "ON X.CODRENUMERO = (P.CODRE||'0000')",
             "1 = 1"),
         false,
         codigosDosLancamentos,
         "Códigos"},
    };
}

// Bank accounts and dates of the ledger.
std::vector<Verificacao> verificacoesDiario(const statements::PeriodoEnsino& periodo) {
    const std::string ano = std::to_string(periodo.Exercicio);
    const std::vector<std::string>& todos = statements::entradasQuadros();
    return {
        {"CONTA_BANCARIA_SEM_CODIGO",
         Gravidade::AlteraValores,
         "Lançamentos de caixa, bancos e aplicações sem o código da conta bancária (CONTA) que o "
         "acerto das "
         "contas não conseguiu completar (a conta e o dígito do TCE não localizam conta cadastrada "
         "em DESCON): "
         "o QUADRO 4 os mostra numa linha sem banco, agência e conta.",
         {"4"},
         {{"", kBancoSemConta, {}, Sinal::DebitoMenosCredito}},
         false,
         chavesSemConta,
         "Contas do TCE (CONTA_XML-DVCONTA_XML) que não localizam conta"},
        {"DATA_ANTERIOR_AO_EXERCICIO",
         Gravidade::AlteraValores,
         "Lançamentos com data anterior a 01/01/" + ano +
             ": os quadros não têm limite inicial de data e os contam como se fossem do exercício.",
         todos,
         {{"",
           " WHERE P.DATAE < :INICIOEXERCICIO",
           {{"INICIOEXERCICIO", db::Date{periodo.Exercicio, 1, 1}}},
           Sinal::DebitoMenosCredito}},
         true},
        {"DATA_POSTERIOR_AO_EXERCICIO",
         Gravidade::Aviso,
         "Lançamentos com data posterior a 31/12/" + ano +
             ": nenhum quadro os conta, mas a conferência de que o diário foi lançado até o mês do "
             "período os "
             "toma como a última data lançada.",
         todos,
         {{"",
           " WHERE P.DATAE > :FIMEXERCICIO",
           {{"FIMEXERCICIO", db::Date{periodo.Exercicio, 12, 31}}},
           Sinal::DebitoMenosCredito}},
         true},
    };
}

std::vector<Verificacao> verificacoes(const statements::PeriodoEnsino& periodo) {
    std::vector<Verificacao> todas = verificacoesDespesa();
    for (auto grupo : {verificacoesReceita(), verificacoesDiario(periodo)})
        for (auto& v : grupo) todas.push_back(std::move(v));
    return todas;
}

}  // namespace

std::vector<Achado> confereDiario(db::Transaction& transacao,
                                  const statements::PeriodoEnsino& periodo,
                                  const ColunasDiario& colunas) {
    std::vector<Achado> achados;
    for (auto& v : verificacoes(periodo)) {
        auto lancamentos = lancamentosDosFiltros(transacao, v.filtros, periodo, colunas);
        if (lancamentos.empty()) continue;
        if (v.nomes)
            v.explicacao += " " + std::string(v.rotuloNomes) + ": " +
                            lista(v.nomes(transacao, lancamentos, periodo.DataFim)) + ".";
        Achado a{v.codigo, v.gravidade, std::move(v.explicacao), std::move(v.quadros), {}, 0,
                 0,        {}};
        for (auto& l : lancamentos) {
            if (v.movimento) l.valor = l.debito + l.credito;
            a.valor += l.valor;
        }
        a.quantidade = lancamentos.size();
        a.lancamentos = std::move(lancamentos);
        achados.push_back(std::move(a));
    }
    return achados;
}

}  // namespace edumetra::insight

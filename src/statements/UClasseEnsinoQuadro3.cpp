#include "statements/UClasseEnsinoQuadro3.h"

#include <array>
#include <cstddef>
#include <vector>

#include "core/funcoes.h"
#include "platform/db/Statement.h"
#include "platform/rowset/CellConvert.h"
#include "statements/CamposQuadros.h"
#include "statements/ChaveLocalizacao.h"

namespace edumetra::statements {

using core::round2;
using rowset::Cell;
using rowset::FieldType;
using rowset::RowSet;

namespace {

// The ten grouped columns, in the order of the select list, and the row set field of each.
constexpr std::array<const char*, 10> kColunas = {
    "FUNCAO",   "SUBFUNCAO", "FUNCAONOME",    "FONGRUPO", "FONGRUPODESC",
    "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "CATEC",    "NOME"};
// Positions in kColunas of the key a row is merged by (with QUADRO).
constexpr std::array<std::size_t, 6> kChave = {0, 1, 3, 5, 6, 8};
const char* const kCamposChave = "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC";
constexpr std::array<const char*, 5> kMontantes = {"INICIAL", "ATUALIZADO", "EMPENHADO",
                                                   "LIQUIDADO", "PAGO"};

std::string consultaSecao(const std::string& diario, const ClassificacaoDespesa& c,
                          const std::string& diferenca, const std::string& alias,
                          const std::string& filtro) {
    return "SELECT " + c.funcao + " AS FUNCAO, " + c.subfuncao +
           " AS SUBFUNCAO, S.NOME AS FUNCAONOME, P.FONGRUPO, F.FONGRUPODESC, " + kVingrupoQ3 +
           " AS VINGRUPO, " + kVincodigoQ3 + " AS VINCODIGO, V.VINCODIGONOME, " + c.categoria +
           " AS CATEC, T.NOME, CAST(COALESCE(" + diferenca + ",0) AS NUMERIC(14,2)) AS " + alias +
           " FROM " + diario + " P" + juncoesQuadro3(c) + filtro +
           " GROUP BY 1,2,3,4,5,6,7,8,9,10 ORDER BY 1,2,3,5,6,8";
}

// One result row of a section query: the ten grouped columns as text (absent: empty) and
// the amount.
struct LinhaSecao {
    std::array<std::string, 10> textos;
    double valor = 0;
};

std::vector<LinhaSecao> consulta(db::Statement& st, const db::Date& dataFim) {
    st.bind("DATAFIM", dataFim);
    st.execute();
    std::vector<LinhaSecao> linhas;
    while (st.next()) {
        LinhaSecao l;
        for (std::size_t i = 0; i < l.textos.size(); ++i)
            l.textos[i] = st[i].optText().value_or("");
        l.valor = st[10].optDouble().value_or(0.0);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

void appendLinha(RowSet& cds, int quadro, int seq, const std::string& titulo, const LinhaSecao& l,
                 const char* coluna, double valor) {
    cds.append();
    cds.setValue("QUADRO", quadro);
    cds.setValue("SEQ", seq);
    cds.setValue("TITULO", titulo);
    for (std::size_t i = 0; i < kColunas.size(); ++i) cds.setValue(kColunas[i], l.textos[i]);
    for (const char* montante : kMontantes) cds.setValue(montante, 0.0);
    cds.setValue(coluna, valor);
    cds.post();
}

// The key values whole: a code longer than its field is refused, never cut into another's key.
bool localiza(RowSet& cds, int quadro, const LinhaSecao& l) {
    std::vector<Cell> chave{Cell(static_cast<std::int32_t>(quadro))};
    for (std::size_t i : kChave) chave.push_back(chaveInteira(cds, kColunas[i], l.textos[i]));
    return cds.locate(kCamposChave, chave);
}

// Adds the amount to the column of the current row. A column is 0 until its own step, so
// this sets it; a key that comes twice in one step (an entry without application code
// groups apart from the explicit "000", its name being joined on the ledger's own value)
// adds both amounts, and a name missing from the row is taken from the later result row.
void acumula(RowSet& cds, const LinhaSecao& l, const char* coluna, double valor) {
    cds.edit();
    cds.setValue(coluna, round2(cds.value(coluna).asDouble() + valor));
    for (std::size_t i = 0; i < kColunas.size(); ++i)
        if (cds.value(kColunas[i]).asString().empty() && !l.textos[i].empty())
            cds.setValue(kColunas[i], l.textos[i]);
    cds.post();
}

}  // namespace

std::string juncoesQuadro3(const ClassificacaoDespesa& c) {
    return " LEFT JOIN FONGRUPO F ON F.FONGRUPO = P.FONGRUPO"
           " LEFT JOIN VINCODIGO V ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO" +
           c.juncoes + " LEFT JOIN TABCATEC T ON T.CATEC = " + c.categoria +
           " LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = " + c.subfuncao;
}

void TEnsinoQ3::DefineCampos(RowSet& CDS) {
    CDS.addField("QUADRO", FieldType::Integer);
    CDS.addField("SEQ", FieldType::Integer);
    CDS.addField("FUNCAO", FieldType::Text, 3);
    CDS.addField("SUBFUNCAO", FieldType::Text, 3);
    CDS.addField("FUNCAONOME", FieldType::Text, 70);
    CDS.addField("TITULO", FieldType::Text, 255);
    CDS.addField("FONGRUPO", FieldType::Text, 3);
    CDS.addField("FONGRUPODESC", FieldType::Text, 70);
    CDS.addField("VINGRUPO", FieldType::Text, 3);
    CDS.addField("VINCODIGO", FieldType::Text, 4);  // the ledger's width
    CDS.addField("VINCODIGONOME", FieldType::Text, 70);
    CDS.addField("CATEC", FieldType::Text, 13);
    CDS.addField("NOME", FieldType::Text, 60);
    for (const char* montante : kMontantes) CDS.addField(montante, FieldType::Double);
}

void TEnsinoQ3::MontaLinhas(int Quadro, int Seq, const std::string& Titulo,
                            const FiltrosSecaoQ3& filtros, RowSet& CDS, ContextoCalculo& Contexto) {
    if (Quadro < 1 || Quadro > 4) return;
    if (!CDS.active()) CDS.open();
    const db::Date dataFim = Contexto.Periodo().DataFim;
    const double divisor = Contexto.Periodo().Divisor;

    struct Passo {
        const std::string& filtro;
        const char* diferenca;
    };
    const char* const dotacao = "SUM(P.DEBIT)-SUM(P.CREDI)";
    const char* const execucao = "SUM(P.CREDI)-SUM(P.DEBIT)";
    const std::array<Passo, 5> passos = {{{filtros.Filtro1, dotacao},
                                          {filtros.Filtro2, dotacao},
                                          {filtros.Filtro3, execucao},
                                          {filtros.Filtro4, execucao},
                                          {filtros.Filtro5, execucao}}};

    for (std::size_t p = 0; p < passos.size(); ++p) {
        if (passos[p].filtro.empty()) continue;
        const char* coluna = kMontantes[p];
        const std::string& diario = Contexto.Diario();
        db::Statement st(Contexto.Transacao(),
                         consultaSecao(diario, Contexto.Classificacao(), passos[p].diferenca,
                                       coluna, passos[p].filtro));
        for (const auto& l : consulta(st, dataFim)) {
            const double valor = round2(l.valor / divisor);
            // Each column fills the row of the same key, or makes a row of its own.
            if (localiza(CDS, Quadro, l)) {
                acumula(CDS, l, coluna, valor);
                continue;
            }
            appendLinha(CDS, Quadro, Seq, Titulo, l, coluna, valor);
        }
    }
}

void TEnsinoQ3::GeraQuadro(ContextoCalculo& Contexto, RowSet& CDS, const std::string& QUADRO) {
    const std::string chave = std::string("3|") + QUADRO;
    if (Contexto.Reusa(chave, CDS)) return;
    const ClassificacaoDespesa& classificacao = Contexto.Classificacao();
    const std::string FiltroExclusao =
        QUADRO == "3" ? exclusaoQuadro3(classificacao) : std::string();

    preparaConjunto(CDS, DefineCampos);

    MontaLinhas(1, 1, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO",
                filtrosSecao(SecaoQ3::Tipicas, FiltroExclusao, classificacao), CDS, Contexto);
    MontaLinhas(2, 3, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO",
                filtrosSecao(SecaoQ3::Atipicas, FiltroExclusao, classificacao), CDS, Contexto);

    CDS.setIndexFieldNames(kCamposChave);
    if (!CDS.active()) CDS.open();
    Contexto.Guarda(chave, CDS);
}

void TEnsinoQ3::Calcula(ContextoCalculo& Contexto, ResultadoQuadro& Resultado) {
    ConjuntoQuadro& q3 = Resultado.conjuntos.at(0);
    // The statement's own report: the Quadro 3 exclusions apply.
    GeraQuadro(Contexto, *q3.dados, "3");
    q3.colunasTexto = {{"SUBFUNCAO", "Sub Função"},
                       {"FONGRUPO", "Fonte Recurso"},
                       {"VINGRUPO", "Aplic."},
                       {"VINCODIGO", "Cód."},
                       {"CATEC", "Classificação Econômica"},
                       {"NOME", "Nome"},
                       {"INICIAL", "Dotação Inicial"},
                       {"ATUALIZADO", "Dotação Atualizada"},
                       {"EMPENHADO", "Despesa Empenhada"},
                       {"LIQUIDADO", "Despesa Liquidada"},
                       {"PAGO", "Despesa Paga"}};
}

}  // namespace edumetra::statements

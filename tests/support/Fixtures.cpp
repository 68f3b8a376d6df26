#include "support/Fixtures.h"

#include <cctype>
#include <stdexcept>

#include "platform/db/Statement.h"

namespace edumetra::fixtures {

namespace {

bool isIdentifier(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isupper(static_cast<unsigned char>(c)) &&
            !std::isdigit(static_cast<unsigned char>(c)) && c != '_' && c != '$')
            return false;
    return true;
}

db::Value optional(const std::optional<std::string>& value) {
    return value ? db::Value(*value) : db::Value();
}

db::Value optional(const std::optional<int>& value) {
    return value ? db::Value(*value) : db::Value();
}

db::Value text(std::string_view value) { return db::Value(std::string(value)); }

void append(Columns& columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
}

}  // namespace

db::Decimal money(std::string_view text) {
    std::string_view s = text;
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::int64_t units = 0;
    int decimals = -1;
    bool digits = false;
    for (char c : s) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)) || decimals >= 2)
            throw std::invalid_argument("not an amount with at most two decimals: " +
                                        std::string(text));
        units = units * 10 + (c - '0');
        digits = true;
        if (decimals >= 0) ++decimals;
    }
    if (!digits) throw std::invalid_argument("not an amount: " + std::string(text));
    for (int d = std::max(decimals, 0); d < 2; ++d) units *= 10;
    return db::Decimal{negative ? -units : units, -2};
}

void insertRow(db::Transaction& transaction, std::string_view table, const Columns& columns) {
    if (!isIdentifier(table)) throw std::invalid_argument("bad table name: " + std::string(table));
    std::string names, marks;
    std::vector<db::Value> values;
    for (const auto& [name, value] : columns) {
        if (!isIdentifier(name)) throw std::invalid_argument("bad column name: " + name);
        names += (names.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    db::execute(transaction,
                "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")",
                values);
}

void insertLancamento(db::Transaction& transaction, const Lancamento& l) {
    insertRow(transaction, "CONDIA_TCE",
              {{"BALCO", l.balco},
               {"CODRE", l.codre.empty() ? db::Value() : db::Value(l.codre)},
               {"DEBIT", l.debit.value},
               {"CREDI", l.credi.value},
               {"DATAE", l.datae},
               {"IE", l.ie},
               {"UG", l.ug},
               {"FONGRUPO", optional(l.fongrupo)},
               {"VINGRUPO", optional(l.vingrupo)},
               {"VINCODIGO", optional(l.vincodigo)},
               {"CDFUNCAO", optional(l.cdfuncao)},
               {"CDSUBFUNCAO", optional(l.cdsubfuncao)},
               {"CDCATEC", optional(l.cdcatec)},
               {"CONTA", optional(l.conta)},
               {"CONTA_XML", optional(l.contaXml)},
               {"DVCONTA_XML", optional(l.dvContaXml)},
               {"PKEMP", optional(l.pkemp)},
               {"FICHA_DES", optional(l.fichaDes)}});
}

void insertLancamentos(db::Connection& connection, const std::vector<Lancamento>& lancamentos) {
    db::Transaction transaction = connection.begin();
    for (const Lancamento& lancamento : lancamentos) insertLancamento(transaction, lancamento);
    transaction.commit();
}

void insertReceita(db::Transaction& transaction, std::string_view codre,
                   std::string_view codrenumero, std::string_view nomre) {
    std::string numero(codrenumero);
    if (numero.empty())
        for (char c : codre)
            if (std::isdigit(static_cast<unsigned char>(c))) numero += c;
    insertReceitaComoGravada(transaction, codre, numero, nomre);
}

void insertReceitaComoGravada(db::Transaction& transaction, std::string_view codre,
                              std::string_view codrenumero, std::string_view nomre) {
    insertRow(transaction, "RECTAB",
              {{"CODRE", text(codre)}, {"CODRENUMERO", text(codrenumero)}, {"NOMRE", text(nomre)}});
}

void insertEmpresa(db::Transaction& transaction, const Empresa& e) {
    Columns columns{
        {"EMPRESA", e.empresa}, {"NOME", e.nome}, {"ADM", e.adm}, {"INCORPORADO", e.incorporado}};
    append(columns, e.outras);
    insertRow(transaction, "TABEMPRESA", columns);
}

void insertCadcli(db::Transaction& transaction, const Cadcli& c) {
    Columns columns{
        {"CLNT1", c.clnt1}, {"MEXER", c.mexer}, {"EMPRESA", c.empresa}, {"DB", optional(c.db)}};
    append(columns, c.outras);
    insertRow(transaction, "CADCLI", columns);
}

void insertFonte(db::Transaction& transaction, std::string_view fongrupo,
                 std::string_view descricao) {
    insertRow(transaction, "FONGRUPO",
              {{"FONGRUPO", text(fongrupo)}, {"FONGRUPODESC", text(descricao)}});
}

void insertVinculo(db::Transaction& transaction, std::string_view vingrupo,
                   std::string_view vincodigo, std::string_view nome) {
    insertRow(transaction, "VINCODIGO",
              {{"VINGRUPO", text(vingrupo)},
               {"VINCODIGO", text(vincodigo)},
               {"VINCODIGONOME", text(nome)}});
}

void insertCategoria(db::Transaction& transaction, std::string_view catec, std::string_view nome) {
    insertRow(transaction, "TABCATEC", {{"CATEC", text(catec)}, {"NOME", text(nome)}});
}

void insertSubfuncao(db::Transaction& transaction, std::string_view subfuncao,
                     std::string_view nome) {
    insertRow(transaction, "TABSUBFUNCAO", {{"SUBFUNCAO", text(subfuncao)}, {"NOME", text(nome)}});
}

void insertContaBancaria(db::Transaction& transaction, const ContaBancaria& c) {
    insertRow(transaction, "DESCON",
              {{"CONTA", c.conta},
               {"UG", c.ug},
               {"BANCO", c.banco},
               {"AGENCIA", c.agencia},
               {"CONTA_XML", optional(c.contaXml)},
               {"DV_CONTA_XML", optional(c.dvContaXml)},
               {"RECUR", c.recur},
               {"VINGRUPO", optional(c.vingrupo)},
               {"VINCODIGO", optional(c.vincodigo)}});
}

void insertDotacao(db::Transaction& transaction, const Dotacao& d) {
    insertRow(transaction, "DESDIS",
              {{"FICHA", d.ficha},
               {"FUNCAO", optional(d.funcao)},
               {"SUBFUNCAO", optional(d.subfuncao)},
               {"CATEC", optional(d.catec)},
               {"MODALIDADE", optional(d.modalidade)}});
}

void insertEmpenho(db::Transaction& transaction, const Empenho& e) {
    insertRow(transaction, "DESPES",
              {{"PKEMP", e.pkemp},
               {"CATEC", optional(e.catec)},
               {"CATEC_ANT", optional(e.catecAnt)},
               {"CFPRO_ANT", optional(e.cfproAnt)}});
}

void setVersao(db::Transaction& transaction, int nroscript) {
    db::execute(transaction, "DELETE FROM VERSAO");
    insertRow(transaction, "VERSAO", {{"NROSCRIPT", nroscript}});
}

}  // namespace edumetra::fixtures

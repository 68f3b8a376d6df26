#pragma once
// Small insert helpers for test fixtures: ledger entries and the registers the
// statements join. Every value is a bound parameter; column and table names
// are checked to be plain identifiers.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

namespace edumetra::fixtures {

// "1234.56", "-150", "0.5" -> an exact decimal with two places. Throws
// std::invalid_argument for anything else.
db::Decimal money(std::string_view text);

// An amount given as decimal text or as an exact decimal.
struct Amount {
    db::Decimal value{0, -2};
    Amount() = default;
    Amount(const char* text) : value(money(text)) {}
    Amount(std::string_view text) : value(money(text)) {}
    Amount(db::Decimal decimal) : value(decimal) {}
};

using Columns = std::vector<std::pair<std::string, db::Value>>;

// INSERT INTO table (columns...) VALUES (?...).
void insertRow(db::Transaction& transaction, std::string_view table, const Columns& columns);

struct Lancamento {
    std::string balco = {};
    std::string codre = {};
    Amount debit = {};
    Amount credi = {};
    db::Date datae = {2024, 1, 31};
    int ie = 10;
    int ug = 1;
    std::optional<std::string> fongrupo = {}, vingrupo = {}, vincodigo = {};
    std::optional<std::string> cdfuncao = {}, cdsubfuncao = {}, cdcatec = {};
    std::optional<std::string> conta = {}, contaXml = {}, dvContaXml = {};
    std::optional<int> pkemp = {}, fichaDes = {};
};
void insertLancamento(db::Transaction& transaction, const Lancamento& lancamento);
// The entries in one transaction of `connection`, committed.
void insertLancamentos(db::Connection& connection, const std::vector<Lancamento>& lancamentos);

// RECTAB row. codrenumero empty: the digits of codre.
void insertReceita(db::Transaction& transaction, std::string_view codre,
                   std::string_view codrenumero, std::string_view nomre);
// RECTAB row with CODRENUMERO exactly as given, empty included: a register the preparation
// before a computation has to rewrite.
void insertReceitaComoGravada(db::Transaction& transaction, std::string_view codre,
                              std::string_view codrenumero, std::string_view nomre);

struct Empresa {
    int empresa = 1;
    std::string nome = "PREFEITURA MUNICIPAL DE TESTE";
    std::string adm = "D";
    std::string incorporado = "N";
    Columns outras = {};  // e.g. {"NOME_CONT", "FULANO"}, {"TIPO", 1}
};
void insertEmpresa(db::Transaction& transaction, const Empresa& empresa);

struct Cadcli {
    std::string clnt1 = "PREFEITURA MUNICIPAL DE TESTE";
    std::string mexer = "2024";
    int empresa = 1;
    std::optional<int> db = {};
    Columns outras = {};  // e.g. {"TRANSP_WEB", "S"}, {"CID", "SÃO PAULO"}
};
void insertCadcli(db::Transaction& transaction, const Cadcli& cadcli);

void insertFonte(db::Transaction& transaction, std::string_view fongrupo,
                 std::string_view descricao);
void insertVinculo(db::Transaction& transaction, std::string_view vingrupo,
                   std::string_view vincodigo, std::string_view nome);
void insertCategoria(db::Transaction& transaction, std::string_view catec, std::string_view nome);
void insertSubfuncao(db::Transaction& transaction, std::string_view subfuncao,
                     std::string_view nome);

struct ContaBancaria {
    std::string conta;
    int ug = 1;
    std::string banco = "001", agencia = "0001";
    std::optional<std::string> contaXml = {}, dvContaXml = {};
    std::string recur = "CONTA MOVIMENTO";
    std::optional<std::string> vingrupo = {}, vincodigo = {};
};
void insertContaBancaria(db::Transaction& transaction, const ContaBancaria& conta);

// Budget line (DESDIS) and commitment (DESPES), for the classification fall-backs.
struct Dotacao {
    int ficha;
    std::optional<std::string> funcao = {}, subfuncao = {}, catec = {};
    std::optional<int> modalidade = {};
};
void insertDotacao(db::Transaction& transaction, const Dotacao& dotacao);

struct Empenho {
    int pkemp;
    std::optional<std::string> catec = {}, catecAnt = {}, cfproAnt = {};
};
void insertEmpenho(db::Transaction& transaction, const Empenho& empenho);

// Replaces the structure version (VERSAO.NROSCRIPT).
void setVersao(db::Transaction& transaction, int nroscript);

}  // namespace edumetra::fixtures

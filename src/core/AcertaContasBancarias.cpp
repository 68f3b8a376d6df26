#include "core/AcertaContasBancarias.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/Interacao.h"
#include "core/funcoes.h"
#include "platform/db/LockTimeout.h"
#include "platform/db/Statement.h"

namespace edumetra::core {

namespace {

constexpr const char* kSqlContasSemCodigo =
    "SELECT DISTINCT CONTA_XML, DVCONTA_XML FROM CONDIA_TCE P LEFT JOIN TABEMPRESA E ON "
    "E.EMPRESA = P.UG WHERE (NOT P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND "
    "COALESCE(E.INCORPORADO,'N') = 'N' AND P.BALCO LIKE '111%'";
constexpr const char* kSqlContasRegistradas =
    "select conta, conta_xml, dv_conta_xml from descon order by conta";
constexpr const char* kSqlGuardaTravas = "UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO";
constexpr const char* kSqlLiberaTravas = "UPDATE TABEMPRESA SET TRAVADIARIO = NULL";
constexpr const char* kSqlRestauraTravas = "UPDATE TABEMPRESA SET TRAVADIARIO = BKP_TRAVADIARIO";
// An entry whose check digit is NULL matches an empty check digit.
constexpr const char* kSqlAcertaLancamentos =
    "UPDATE CONDIA_TCE SET CONTA = :CONTA WHERE CONTA_XML = :CONTA_XML AND "
    "COALESCE(DVCONTA_XML, '') = :DVCONTA_XML AND CONTA IS NULL AND BALCO LIKE '111%'";

std::string texto(const db::Value& valor) { return valor.optText().value_or(""); }

bool emBranco(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string maiuscula(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::optional<ContaRegistrada> primeira(const std::vector<ContaRegistrada>& contas,
                                        const std::function<bool(const ContaRegistrada&)>& passa) {
    const auto it = std::find_if(contas.begin(), contas.end(), passa);
    if (it == contas.end()) return std::nullopt;
    return *it;
}

}  // namespace

std::vector<ChaveConta> ContasSemCodigo(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::Statement qrAtualiza(tr, kSqlContasSemCodigo);
    qrAtualiza.execute();
    std::vector<ChaveConta> chaves;
    while (qrAtualiza.next()) chaves.push_back({texto(qrAtualiza[0]), texto(qrAtualiza[1])});
    tr.commit();
    return chaves;
}

std::vector<ContaRegistrada> ContasRegistradas(db::Transaction& transacao) {
    db::Statement cdsDESCON(transacao, kSqlContasRegistradas);
    cdsDESCON.execute();
    std::vector<ContaRegistrada> contas;
    while (cdsDESCON.next())
        contas.push_back({texto(cdsDESCON[0]), texto(cdsDESCON[1]), texto(cdsDESCON[2])});
    return contas;
}

std::optional<ContaRegistrada> LocalizaConta(const std::vector<ContaRegistrada>& contas,
                                             const ChaveConta& chave) {
    if (auto exata = primeira(contas, [&](const ContaRegistrada& c) {
            return c.contaXml == chave.conta && c.dvContaXml == chave.dv;
        }))
        return exata;
    if (auto porNumero =
            primeira(contas, [&](const ContaRegistrada& c) { return c.contaXml == chave.conta; }))
        return porNumero;
    return primeira(contas,
                    [&](const ContaRegistrada& c) { return c.conta.starts_with(chave.conta); });
}

ChaveConta ChaveDaConta(const ContaRegistrada& conta) {
    if (emBranco(conta.conta)) return {};
    if (!emBranco(conta.contaXml))
        return {conta.contaXml, emBranco(conta.dvContaXml) ? std::string() : conta.dvContaXml};
    const std::string& codigo = conta.conta;
    const std::string ultimo = maiuscula(codigo.substr(codigo.size() - 1));
    return {SoNumeros(codigo.substr(0, codigo.size() - 1)),
            emBranco(ultimo) ? std::string() : ultimo};
}

namespace {

// An entry whose check digit is NULL matches an empty check digit.
constexpr const char* kSqlHaPendentes =
    "SELECT FIRST 1 1 FROM CONDIA_TCE WHERE CONTA_XML = :CONTA_XML AND "
    "COALESCE(DVCONTA_XML, '') = :DVCONTA_XML AND CONTA IS NULL AND BALCO LIKE '111%'";

// A registered account and the key of the entries it completes.
struct Acerto {
    std::string conta;
    ChaveConta alvo;
};

// The repairs that will complete at least one entry: a key that names no account, an account
// with a blank key, or a key whose entries were completed meanwhile, writes nothing.
std::vector<Acerto> acertosEfetivos(db::Transaction& tr, const std::vector<ChaveConta>& chaves) {
    const std::vector<ContaRegistrada> contas = ContasRegistradas(tr);
    db::Statement pendentes(tr, kSqlHaPendentes);
    std::vector<Acerto> acertos;
    for (const ChaveConta& chave : chaves) {
        const auto conta = LocalizaConta(contas, chave);
        if (!conta) continue;
        Acerto acerto{conta->conta, ChaveDaConta(*conta)};
        if (acerto.alvo.conta.empty()) continue;
        const bool repetido = std::any_of(acertos.begin(), acertos.end(), [&](const Acerto& a) {
            return a.conta == acerto.conta && a.alvo == acerto.alvo;
        });
        if (repetido) continue;
        pendentes.bind("CONTA_XML", acerto.alvo.conta).bind("DVCONTA_XML", acerto.alvo.dv);
        pendentes.execute();
        const bool ha = pendentes.next();
        pendentes.closeCursor();
        if (ha) acertos.push_back(std::move(acerto));
    }
    return acertos;
}

std::uint64_t acertaNaTransacao(db::Transaction& tr, const std::vector<ChaveConta>& chaves) {
    const std::vector<Acerto> acertos = acertosEfetivos(tr, chaves);
    std::uint64_t acertados = 0;
    if (!acertos.empty()) {
        db::execute(tr, kSqlGuardaTravas);
        db::execute(tr, kSqlLiberaTravas);
        db::Statement acerto(tr, kSqlAcertaLancamentos);
        for (const Acerto& a : acertos) {
            acerto.bind("CONTA", a.conta)
                .bind("CONTA_XML", a.alvo.conta)
                .bind("DVCONTA_XML", a.alvo.dv);
            acerto.execute();
            acertados += acerto.affectedRows();
        }
        db::execute(tr, kSqlRestauraTravas);
    }
    tr.commit();
    return acertados;
}

}  // namespace

std::uint64_t AcertaContas(db::Connection& conexao, const std::vector<ChaveConta>& chaves,
                           int esperaSegundos) {
    db::Transaction tr = db::beginWithLockTimeout(conexao, esperaSegundos);
    return acertaNaTransacao(tr, chaves);  // on failure the transaction rolls back as it goes
}

std::uint64_t ACERTA_CONTAS_BANCARIA(db::Connection& conexao,
                                     const std::vector<ChaveConta>& chaves) {
    const auto espera = interacao().mostraEspera();
    return AcertaContas(conexao, chaves, kEsperaAcertoSegundos);
}

std::uint64_t AcertaContasPendentes(db::Connection& conexao, int esperaSegundos) {
    const std::vector<ChaveConta> chaves = ContasSemCodigo(conexao);
    if (chaves.empty()) return 0;
    return AcertaContas(conexao, chaves, esperaSegundos);
}

}  // namespace edumetra::core

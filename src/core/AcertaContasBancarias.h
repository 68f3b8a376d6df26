#pragma once
// Bank-account fix-up of the ledger: cash entries (accounts "111...") that carry the audit
// court's bank-account key (CONTA_XML, DVCONTA_XML) but no bank account code (CONTA) get the
// code of the registered account (DESCON) that the key names.
//
// The entities' ledger locks (TABEMPRESA.TRAVADIARIO) are lifted for the repair and restored
// afterwards, when there is an entry to complete. The whole repair is one transaction: the locks, their backup column and the
// ledger are either all written (locks restored) or, on any failure or an interrupted run,
// all left as they were.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"

namespace edumetra::core {

// The bank-account key of a ledger entry; a NULL column reads as an empty text.
struct ChaveConta {
    std::string conta;  // CONTA_XML
    std::string dv;     // DVCONTA_XML
    bool operator==(const ChaveConta&) const = default;
};

// A registered bank account (DESCON); NULL columns read as empty texts.
struct ContaRegistrada {
    std::string conta;       // CONTA
    std::string contaXml;    // CONTA_XML
    std::string dvContaXml;  // DV_CONTA_XML
};

// The distinct keys of cash entries without a bank account code, leaving out entities marked
// as incorporated, in the order the database returns them. Reads only.
std::vector<ChaveConta> ContasSemCodigo(db::Connection& conexao);

// The registered accounts ordered by CONTA.
std::vector<ContaRegistrada> ContasRegistradas(db::Transaction& transacao);

// The account a key names: the first (in the given order) with the same CONTA_XML and
// DV_CONTA_XML; failing that, the first with the same CONTA_XML; failing that, the first
// whose CONTA begins with the key's account. Nothing when none passes.
std::optional<ContaRegistrada> LocalizaConta(const std::vector<ContaRegistrada>& contas,
                                             const ChaveConta& chave);

// The key whose entries the account repairs: empty for a blank CONTA; its CONTA_XML and
// DV_CONTA_XML when CONTA_XML is not blank; otherwise the digits of CONTA without its last
// character, with that last character in upper case as check digit.
ChaveConta ChaveDaConta(const ContaRegistrada& conta);

// How long the fix-up waits for rows another workstation holds (the entities' locks, the
// ledger entries it completes) before it gives up.
inline constexpr int kEsperaAcertoSegundos = 15;

// Repairs the entries of the keys in one transaction (see above) and answers the number of
// ledger entries that received their code. The locks are lifted, and entries written, only
// when at least one entry will be completed: keys that name no account, or whose entries
// are complete, write nothing at all. Waits for rows another transaction holds at most
// `esperaSegundos`; that and every other database error (an update conflict, a read-only
// database, a missing right) leave it as db::Error after the transaction was rolled back.
std::uint64_t AcertaContas(db::Connection& conexao, const std::vector<ChaveConta>& chaves,
                           int esperaSegundos);

// AcertaContas with the wait window shown and the usual wait.
std::uint64_t ACERTA_CONTAS_BANCARIA(db::Connection& conexao,
                                     const std::vector<ChaveConta>& chaves);

// The fix-up of the keys ContasSemCodigo finds, without a window (it may run on a worker
// thread): nothing is written when no entry lacks its code.
std::uint64_t AcertaContasPendentes(db::Connection& conexao, int esperaSegundos);

}  // namespace edumetra::core

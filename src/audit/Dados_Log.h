#pragma once
// The log data module: writes one LOG_DB row per change of a record, through its own log
// connection, unless the database logs by triggers (trigger TLOG_CADCLI): then it only
// refreshes the session context of the main connection and the triggers write the trail.

#include <optional>
#include <string>

#include "audit/PlataformaLog.h"
#include "audit/TextosLog.h"
#include "core/BaseDados.h"
#include "platform/db/Connection.h"

namespace edumetra::audit {

// Whom a change is attributed to: the user whose right to make it was checked.
struct UsuarioLog {
    std::string nome;
    std::string cpf;  // empty: unknown (written as NULL)
};

class TdmLog {
public:
    // Works with the program's main data module (core::dm()) at each call.
    explicit TdmLog(DadosPlataforma plataforma = dadosPlataforma());
    ~TdmLog();
    TdmLog(const TdmLog&) = delete;
    TdmLog& operator=(const TdmLog&) = delete;

    // Whether the main database logs by triggers (tested once per database path); when it
    // does, sends the session values and the user name to the main connection.
    bool logPorTriggers();
    // The same, sending that user's name (and CPF, when known) to the main connection.
    bool logPorTriggers(const UsuarioLog& usuario);
    // The LOG_DB insert for the current database (with PK_LOG_DB and DB when partitioned).
    std::string logEstruturaDB();
    // The user's tax number, or nothing (looked up in SENHA once the log connection is open).
    std::optional<std::string> getUsuarioCPF(const std::string& nomeUsuario,
                                             const std::string& cpfUsuario);
    // Logs one change of `tabela`: kind 0 modified, 1 inserted, 2 deleted, other: executed.
    void logAlteracaoRegistro(const std::string& usuario, const std::string& cpf,
                              std::string tabela, int tipo, const RegistroAlteracao& registro);

    // Writes the LOG_DB row of one change together with the change's own transaction on the
    // main connection (for a database that does not log by triggers): inside that transaction
    // when the log database is the main database, as in every installation; otherwise in a
    // transaction of the log connection, returned uncommitted, which the caller commits with
    // the change's (db::commitTogether). Either both rows are stored or neither.
    std::optional<db::Transaction> logAlteracaoNaTransacao(db::Transaction& alteracao,
                                                           const UsuarioLog& usuario,
                                                           std::string tabela, int tipo,
                                                           const RegistroAlteracao& registro);
    // Opens the log connection now when the log database is not the main one, so that a
    // missing log database is told before the change starts (and from the calling thread).
    void preparaLog();

    bool logConectado() const { return BDLog_.has_value() && BDLog_->isOpen(); }

private:
    db::Connection& BDLog();
    std::string textoLog(const std::string& tabela, int tipo, const RegistroAlteracao& registro,
                         std::string& acao);

    core::Tdm& principal() const;
    // Whether NUVA.INI's log database ("ano") is the file of the main connection.
    bool logNaBasePrincipal() const;
    void insereLinhaLog(db::Transaction& tr, const std::string& usuario, const db::Value& cpf,
                        const std::string& tabela, const std::string& acao, const std::string& log);

    DadosPlataforma plataforma_;
    std::optional<db::Connection> BDLog_;
    std::string vUsuarioAtivo, vUsuarioCPF;
    std::optional<std::string> vCamCnxDataBase;
    bool vLogPorTriggers = false;
};

// "TRIM(SUBSTRING(TRIM(x) FROM 1 FOR n))": the text trimmed, cut to n characters, trimmed.
std::string cortaTexto(const std::string& texto, std::size_t caracteres);

}  // namespace edumetra::audit

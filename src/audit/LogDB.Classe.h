#pragma once
// The program's access to the database's audit procedures on one connection: the session
// context the logging triggers read (SET_CONTEXTO) and free-text trail entries (ADDLOG).
// Every operation answers the same interface, so calls chain.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audit/PlataformaLog.h"
#include "platform/db/Connection.h"

namespace edumetra::audit {

enum class TAcaoLogDB {
    INCLUIU,
    ALTEROU,
    EXCLUIU,
    EXECUTOU,
    ENTROU,
    SAIU,
    SQL,
    ERRO,
    MSG,
    BACKUP,
    IMPLANTA,
    REIMPL,
    ACESSO,
    TERMO,
    AUTORIZA,
    LAYOUT,
    INCORPDE,
    DESINCDE,
    DESINCLE,
    TABDEF
};

// The action's name as sent: "INCLUIU", "MSG", ...
std::string_view nomeAcao(TAcaoLogDB acao);

class ILogDB {
public:
    virtual ~ILogDB() = default;
    // The eight values that describe the program and the machine.
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    virtual ILogDB& logNomeUsuarioNUVA(const std::string& ANomeUsuarioNUVA) = 0;
    virtual ILogDB& logCpfUsuarioNUVA(const std::string& ACpfUsuarioNUVA) = 0;
    virtual ILogDB& addTabelaIgnoraLog(const std::string& ATabelaIgnoraLog) = 0;
    virtual ILogDB& addTextoLog(const std::string& ATexto, int ADB) = 0;
    virtual ILogDB& addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao, int ADB) = 0;
    virtual ILogDB& addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao,
                                const std::string& ATabela, int ADB) = 0;
};

class TLogDB final : public ILogDB {
    struct Chave {};

public:
    // A new instance on the connection. A closed connection is opened and receives the
    // session values at once. Throws std::invalid_argument "Obrigado informar a conexão!!!"
    // without a connection.
    static std::shared_ptr<ILogDB> GetInstance(db::Connection* conexao);
    static std::shared_ptr<ILogDB> GetInstance(db::Connection* conexao, DadosPlataforma plataforma);
    // Always throws: instances come from GetInstance.
    [[noreturn]] static void create();

    TLogDB(Chave, db::Connection& conexao, DadosPlataforma plataforma);

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& logNomeUsuarioNUVA(const std::string& ANomeUsuarioNUVA) override;
    ILogDB& logCpfUsuarioNUVA(const std::string& ACpfUsuarioNUVA) override;
    ILogDB& addTabelaIgnoraLog(const std::string& ATabelaIgnoraLog) override;
    ILogDB& addTextoLog(const std::string& ATexto, int ADB) override;
    ILogDB& addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao, int ADB) override;
    ILogDB& addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao, const std::string& ATabela,
                        int ADB) override;

private:
    // The value is bound, so quotes and other characters reach the context unchanged.
    void defineContexto(std::string_view chave, const std::string& valor);
    void adicionaLog(const std::string& texto, std::string_view acao, const std::string& tabela,
                     int db);

    db::Connection& FConexaoFD;
    DadosPlataforma plataforma_;
    std::string F_SESSION_EXCEPT_TABLES;
};

// Executes sql with the named parameters paired one to one with the values. Throws
// std::invalid_argument "Quantidade de parametros e valores diferente." when the lists differ.
void executaComParametros(db::Connection& conexao, std::string_view sql,
                          const std::vector<std::string>& nomes,
                          const std::vector<db::Value>& valores);

}  // namespace edumetra::audit

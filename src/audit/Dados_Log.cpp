#include "audit/Dados_Log.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "audit/ChavesTabela.h"
#include "audit/LogDB.Classe.h"
#include "audit/Texto.h"
#include "core/BancoExiste.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"
#include "core/funcoes.h"
#include "platform/db/Statement.h"

namespace edumetra::audit {

namespace {

bool vazioSemPontuacao(const std::string& cpf) {
    return std::all_of(cpf.begin(), cpf.end(), [](char c) {
        return c == '.' || c == '-' || std::isspace(static_cast<unsigned char>(c));
    });
}

const char* cabecalho(int tipo) {
    switch (tipo) {
    case 1: return "---[ Registro Incluído ]---";
    case 0: return "---[ Campo(s) Alterado(s) ]---";
    case 2: return "---[ Registro Excluído ]---";
    default: return nullptr;
    }
}

}  // namespace

std::string cortaTexto(const std::string& texto, std::size_t caracteres) {
    const std::string aparado = apara(texto);
    std::size_t pos = 0, contados = 0;
    while (pos < aparado.size() && contados < caracteres) {
        ++pos;  // skip the continuation bytes of one UTF-8 character
        while (pos < aparado.size() && (static_cast<unsigned char>(aparado[pos]) & 0xC0) == 0x80)
            ++pos;
        ++contados;
    }
    return apara(aparado.substr(0, pos));
}

TdmLog::TdmLog(DadosPlataforma plataforma) : plataforma_(std::move(plataforma)) {}

core::Tdm& TdmLog::principal() const {
    core::Tdm* tdm = core::dm();
    if (!tdm) throw std::logic_error("O módulo de dados principal não foi criado.");
    return *tdm;
}

TdmLog::~TdmLog() = default;

// The log connection: the year's database that NUVA.INI names ("ano", default "2015").
db::Connection& TdmLog::BDLog() {
    if (logConectado()) return *BDLog_;
    BDLog_.reset();
    const core::Ambiente& ambiente = principal().ambiente();
    const core::IniFile nuva = core::LerConfiguracao(ambiente);
    const std::string arquivo = core::NomeBanco(nuva.read("NUVA", "ano", "2015"));
    if (!core::BancoExiste(arquivo, "D", ambiente)) {
        core::interacao().mensagem(
            "Base de Dados do sistema não encontrada " + arquivo + "!!! Verifique...",
            core::TipoMensagem::Erro, core::Botao::OK, "Erro na Base de Dados");
        throw core::ErroUsuario("Base de Dados do sistema não encontrada " + arquivo +
                                "!!! Verifique...");
    }
    BDLog_ =
        db::Connection::open(core::ParametrosConexao(core::Caminho("B", nuva) + arquivo, ambiente));
    principal().CADCLI().setContextoDB(*BDLog_);
    return *BDLog_;
}

bool TdmLog::logPorTriggers() {
    if (!core::dm()) return false;
    return logPorTriggers({principal().getNUVA_Usuario(), {}});
}

bool TdmLog::logPorTriggers(const UsuarioLog& usuario) {
    if (!core::dm() || !core::dm()->Conexao().isOpen()) return false;
    const std::string caminho = apara(principal().DataBase());
    if (caminho != vCamCnxDataBase) {
        vCamCnxDataBase = caminho;
        BDLog_.reset();  // the log connection follows the main database
        db::Transaction tr = principal().Conexao().begin();
        db::Statement st(tr,
                         "SELECT FIRST 1 RDB$TRIGGER_NAME AS TRIGGER_NAME FROM RDB$TRIGGERS "
                         "WHERE RDB$TRIGGER_NAME = 'TLOG_CADCLI'");
        st.execute();
        vLogPorTriggers = st.next();
        st.closeCursor();
        tr.commit();
    }
    if (vLogPorTriggers) {
        auto log = TLogDB::GetInstance(&principal().Conexao(), plataforma_);
        log->iniciaLog().logNomeUsuarioNUVA(usuario.nome);
        if (!vazioSemPontuacao(usuario.cpf)) log->logCpfUsuarioNUVA(usuario.cpf);
        BDLog_.reset();
    }
    return vLogPorTriggers;
}

bool TdmLog::logNaBasePrincipal() const {
    const core::IniFile nuva = core::LerConfiguracao(principal().ambiente());
    const std::string arquivo = core::NomeBanco(nuva.read("NUVA", "ano", "2015"));
    return core::Caminho("B", nuva) + arquivo == apara(principal().DataBase());
}

void TdmLog::preparaLog() {
    if (!logNaBasePrincipal()) BDLog();
}

std::string TdmLog::logEstruturaDB() {
    const std::string colunas =
        "USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ";
    const std::string valores =
        ":USUARIO, :CPF, :ACAO, :TABELA, :LOG, :SQL, :CAMINHOARQ, :NOMEARQ, :VERSAOARQ";
    if (principal().CADCLI().EstruturaDB())
        return "INSERT INTO LOG_DB (PK_LOG_DB, DB, " + colunas + ") VALUES (:PK_LOG_DB, :DB, " +
               valores + ")";
    return "INSERT INTO LOG_DB (" + colunas + ") VALUES (" + valores + ")";
}

std::optional<std::string> TdmLog::getUsuarioCPF(const std::string& nomeUsuario,
                                                 const std::string& cpfUsuario) {
    if (!cpfUsuario.empty() && !vazioSemPontuacao(cpfUsuario)) {
        vUsuarioAtivo = apara(nomeUsuario);
        vUsuarioCPF = apara(cpfUsuario);
        return vUsuarioCPF;
    }
    const std::string usuario = maiusculas(apara(nomeUsuario));
    if (usuario != maiusculas(apara(vUsuarioAtivo))) {
        if (!logConectado()) return std::nullopt;
        vUsuarioAtivo = nomeUsuario;
        vUsuarioCPF.clear();
        db::Transaction tr = BDLog_->begin();
        const std::string particao = principal().CADCLI().EstruturaDB()
                                         ? principal().CADCLI().FiltraDB("", "AND")
                                         : std::string();
        db::Statement sqlAux(
            tr, "SELECT FIRST 1 CPF FROM SENHA WHERE TRIM(UPPER(NOME)) LIKE :NOME" + particao +
                    " ORDER BY CPF DESC");
        sqlAux.bind("NOME", usuario);
        sqlAux.execute();
        if (sqlAux.next() && !sqlAux[0].isNull() && !vazioSemPontuacao(sqlAux[0].toString()))
            vUsuarioCPF = apara(sqlAux[0].toString());
        sqlAux.closeCursor();
        tr.commit();
        if (!vUsuarioCPF.empty()) return vUsuarioCPF;
        return std::nullopt;
    }
    if (!vUsuarioCPF.empty()) return vUsuarioCPF;
    return std::nullopt;
}

std::string TdmLog::textoLog(const std::string& tabela, int tipo, const RegistroAlteracao& registro,
                             std::string& acao) {
    const char* titulo = cabecalho(tipo);
    if (!titulo) {
        acao = "EXECUTOU";
        return {};
    }
    const auto kind = static_cast<TipoAtualizacao>(tipo);
    std::vector<std::string> linhas;
    const auto pk = camposChavePrimaria(principal().Conexao(), tabela);
    linhas.push_back(pk.empty() ? "Tabela não existe... Erro no processo de LOG"
                                : textoChavePK(pk, registro, kind));
    const auto unica = camposChaveUnica(principal().Conexao(), tabela);
    if (!unica.empty()) linhas.push_back(textoChaveUnica(unica, registro, kind));
    acao = tipo == 1 ? "INCLUIU" : tipo == 0 ? "ALTEROU" : "EXCLUIU";
    linhas.insert(linhas.end(), {"", titulo, ""});
    for (std::string& linha : textoCamposRegistro(registro, kind))
        linhas.push_back(std::move(linha));
    std::string texto;
    for (const std::string& linha : linhas) texto += linha + "\n";
    return texto;
}

void TdmLog::insereLinhaLog(db::Transaction& tr, const std::string& usuario, const db::Value& cpf,
                            const std::string& tabela, const std::string& acao,
                            const std::string& log) {
    db::Statement sqlLog(tr, logEstruturaDB());
    if (principal().CADCLI().EstruturaDB()) {
        sqlLog.bind("PK_LOG_DB", -1);
        sqlLog.bind("DB", principal().CADCLI().GetDB());
    }
    sqlLog.bind("USUARIO", cortaTexto(usuario, 255));
    sqlLog.bind("CPF", cpf);
    sqlLog.bind("ACAO", acao);
    sqlLog.bind("TABELA", tabela);
    sqlLog.bind("LOG", log);
    sqlLog.bind("SQL", db::Value());
    sqlLog.bind("CAMINHOARQ", plataforma_.caminhoPrograma);
    sqlLog.bind("NOMEARQ", plataforma_.nomePrograma);
    sqlLog.bind("VERSAOARQ", plataforma_.versao);
    sqlLog.execute();
}

void TdmLog::logAlteracaoRegistro(const std::string& usuario, const std::string& cpf,
                                  std::string tabela, int tipo, const RegistroAlteracao& registro) {
    tabela = maiusculas(tabela);
    if (logPorTriggers()) return;
    std::string acao;
    const std::string log = textoLog(tabela, tipo, registro, acao);
    const std::optional<std::string> numero = getUsuarioCPF(usuario, cpf);
    db::Transaction tr = BDLog().begin();
    insereLinhaLog(tr, usuario, numero ? db::Value(cortaTexto(*numero, 18)) : db::Value(), tabela,
                   acao, log);
    tr.commit();
}

std::optional<db::Transaction> TdmLog::logAlteracaoNaTransacao(db::Transaction& alteracao,
                                                               const UsuarioLog& usuario,
                                                               std::string tabela, int tipo,
                                                               const RegistroAlteracao& registro) {
    tabela = maiusculas(tabela);
    std::string acao;
    const std::string log = textoLog(tabela, tipo, registro, acao);
    const db::Value cpf =
        vazioSemPontuacao(usuario.cpf) ? db::Value() : db::Value(cortaTexto(usuario.cpf, 18));
    if (logNaBasePrincipal()) {
        insereLinhaLog(alteracao, usuario.nome, cpf, tabela, acao, log);
        return std::nullopt;
    }
    db::Transaction tr = BDLog().begin();
    insereLinhaLog(tr, usuario.nome, cpf, tabela, acao, log);
    return tr;
}

}  // namespace edumetra::audit

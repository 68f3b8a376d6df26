#include "audit/LogDB.Classe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "audit/Texto.h"
#include "audit/VersaoServidor.h"
#include "platform/db/Statement.h"

namespace edumetra::audit {

namespace {

constexpr std::array<std::string_view, 20> kAcoes{
    "INCLUIU",  "ALTEROU", "EXCLUIU",  "EXECUTOU", "ENTROU",   "SAIU",   "SQL",
    "ERRO",     "MSG",     "BACKUP",   "IMPLANTA", "REIMPL",   "ACESSO", "TERMO",
    "AUTORIZA", "LAYOUT",  "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF"};

}  // namespace

std::string_view nomeAcao(TAcaoLogDB acao) { return kAcoes.at(static_cast<std::size_t>(acao)); }

void executaComParametros(db::Connection& conexao, std::string_view sql,
                          const std::vector<std::string>& nomes,
                          const std::vector<db::Value>& valores) {
    if (nomes.size() != valores.size())
        throw std::invalid_argument("Quantidade de parametros e valores diferente.");
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, sql);
    for (std::size_t i = 0; i < nomes.size(); ++i) st.bind(nomes[i], valores[i]);
    st.execute();
    tr.commit();
}

std::shared_ptr<ILogDB> TLogDB::GetInstance(db::Connection* conexao) {
    if (!conexao) throw std::invalid_argument("Obrigado informar a conexão!!!");
    return GetInstance(conexao, dadosPlataforma());
}

std::shared_ptr<ILogDB> TLogDB::GetInstance(db::Connection* conexao, DadosPlataforma plataforma) {
    if (!conexao) throw std::invalid_argument("Obrigado informar a conexão!!!");
    const bool fechada = !conexao->isOpen();
    if (fechada) *conexao = db::Connection::open(conexao->params());
    auto instancia = std::make_shared<TLogDB>(Chave{}, *conexao, std::move(plataforma));
    if (fechada) instancia->iniciaLog();
    return instancia;
}

void TLogDB::create() {
    throw std::logic_error(
        "Não use o constructor da classe diretamente, recupere a instância ativa com "
        "TLogDB.GetInstance");
}

TLogDB::TLogDB(Chave, db::Connection& conexao, DadosPlataforma plataforma)
    : FConexaoFD(conexao), plataforma_(std::move(plataforma)) {}

void TLogDB::defineContexto(std::string_view chave, const std::string& valor) {
    executaComParametros(FConexaoFD,
                         "EXECUTE PROCEDURE SET_CONTEXTO('" + std::string(chave) + "', :VALOR)",
                         {"VALOR"}, {apara(valor)});
}

ILogDB& TLogDB::iniciaLog() {
    // The server's version first: a failing probe leaves before any value is sent.
    const std::string versaoServidor = VersaoServidorFB(FConexaoFD.params());
    const DadosPlataforma& p = plataforma_;
    const std::string caminho = apara(p.caminhoPrograma);
    const std::string nome = apara(p.nomePrograma);
    defineContexto("SESSION_WEB", sessaoWeb(caminho, nome));
    defineContexto("SESSION_PROCESSO_CAM", caminho);
    defineContexto("SESSION_PROCESSO_NOME", nome);
    defineContexto("SESSION_PROCESSO_VRS", p.versao.empty() ? "0.0.0.0" : p.versao);
    defineContexto("SESSION_COMPUTADOR", p.computador);
    defineContexto("SESSION_TIPOCNX", p.tipoConexao);
    defineContexto("SESSION_USER_SO", p.usuarioSO);
    defineContexto("SESSION_CONECTADO_FB", versaoServidor);
    return *this;
}

ILogDB& TLogDB::logLigado() {
    defineContexto("SESSION_LOG", "S");
    return *this;
}

ILogDB& TLogDB::logDesligado() {
    defineContexto("SESSION_LOG", "N");
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioNUVA(const std::string& ANomeUsuarioNUVA) {
    defineContexto("SESSION_USER", ANomeUsuarioNUVA);
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioNUVA(const std::string& ACpfUsuarioNUVA) {
    defineContexto("SESSION_CPF", ACpfUsuarioNUVA);
    return *this;
}

ILogDB& TLogDB::addTabelaIgnoraLog(const std::string& ATabelaIgnoraLog) {
    if (!apara(F_SESSION_EXCEPT_TABLES).empty()) F_SESSION_EXCEPT_TABLES += ";";
    F_SESSION_EXCEPT_TABLES += apara(ATabelaIgnoraLog);
    defineContexto("SESSION_EXCEPT_TABLES", F_SESSION_EXCEPT_TABLES);
    return *this;
}

void TLogDB::adicionaLog(const std::string& texto, std::string_view acao, const std::string& tabela,
                         int db) {
    if (apara(texto).empty()) return;
    const std::string nomeTabela = maiusculas(apara(tabela));
    executaComParametros(FConexaoFD, "EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, :ACAO, :TABELA, :DB)",
                         {"TEXTOLOG", "ACAO", "TABELA", "DB"},
                         {apara(texto), maiusculas(apara(acao)),
                          nomeTabela.empty() ? db::Value() : db::Value(nomeTabela), db});
}

ILogDB& TLogDB::addTextoLog(const std::string& ATexto, int ADB) {
    adicionaLog(ATexto, "MSG", {}, ADB);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao, int ADB) {
    adicionaLog(ATexto, nomeAcao(AAcao), {}, ADB);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const std::string& ATexto, TAcaoLogDB AAcao, const std::string& ATabela,
                            int ADB) {
    adicionaLog(ATexto, nomeAcao(AAcao), ATabela, ADB);
    return *this;
}

}  // namespace edumetra::audit

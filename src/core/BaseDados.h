#pragma once
// The main data module: the current and previous fiscal years' connections, the entity
// registry, the entity and logo rows, the signature rows, the files kept in the database
// and the session values.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Ambiente.h"
#include "core/Publicacao.h"
#include "core/Sessao.h"
#include "core/classe.cadcli.h"
#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::core {

inline constexpr const char* kMensagemBancoNaoEncontrado =
    "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.";
inline constexpr const char* kTituloErroBanco = "Erro na Base de Dados";
inline constexpr const char* kArquivoAssinaturas = "ASSINATURA_RELATORIO_ENSINO.XML";

// The current year's database is missing or does not open.
class ErroBancoNaoEncontrado : public std::runtime_error {
public:
    ErroBancoNaoEncontrado() : std::runtime_error(kMensagemBancoNaoEncontrado) {}
};

class Tdm {
public:
    // Resolves the configuration and connects Conexao (throws ErroBancoNaoEncontrado when the
    // database does not open), creates the entity registry with partition -1.
    explicit Tdm(const Ambiente& ambiente = AmbienteDoProcesso());
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    db::Connection& Conexao();
    // The previous fiscal year's connection, opened on first use; nullptr when that
    // database does not exist.
    db::Connection* ConexaoAnt();
    // The "DataBase" parameter of the main connection (given to report modules).
    const std::string& DataBase() const;
    const Ambiente& ambiente() const;

    TCadCli& CADCLI();
    std::string TIPOQ2 = "O";

    // Takes the session over: session values, and the partition given to the registry.
    // A partition that is not a whole number throws ErroUsuario after the other values
    // were taken (the program reports it and goes on without partition).
    void assumeSessao(const Sessao& sessao);
    std::string getNUVA_Usuario() const;
    std::string getNUVA_Codigo() const;
    std::string getNUVA_Login() const;
    const Sessao& sessao() const;

    // "select * from CADCLI" (with the partition parameter convention) and "select * from LOGO".
    rowset::RowSet& cdsCliente();
    rowset::RowSet& cdsLogo();
    void reabreCliente();
    // The entity's fiscal year, read from the register of the partition in use each time
    // (see core::ExercicioDaEntidade for the rule when MEXER is missing or not a year).
    int ExercicioDaEntidade();

    // Files kept in XMLFORFILES by their upper-case name without folder.
    bool XML_DB_EXISTE(const std::string& ARQUIVO);
    void SAVE_XML_DB(rowset::RowSet& CDS, const std::string& ARQUIVO);
    void LOAD_XML_DB(rowset::RowSet& CDS, const std::string& ARQUIVO);

    // The signature rows of every entity (sixteen fields), loaded by VerificaAssinatura.
    rowset::RowSet& CdsAssinatura();
    static void DefineCamposAssinatura(rowset::RowSet& cds);
    // Loads the stored signatures and filters them to the entity; asks "Definir Assinaturas?"
    // when the entity has none (Yes runs AcDefineAssina on that entity and answers false).
    bool VerificaAssinatura(const std::string& CodEMP);
    // The same load and filter without any question: answers whether the entity has its
    // signature row (false for a blank code).
    bool CarregaAssinatura(const std::string& CodEMP);
    // The main window's action that opens the signature configuration on the entity of the
    // given code (set by the window).
    std::function<void(const std::string& CodEMP)> AcDefineAssina;

    // Publishes the report on the transparency portal: asks "PUBLICAR WEB ?" when the service
    // says the entity and user may publish, and stores the PDF on Yes (Entidade empty: the
    // registry's entity). Without an installed service nothing happens.
    void SALVA_WEB(const std::string& Entidade, const std::string& SIGLA, const std::string& Titulo,
                   const std::string& PERIODO, RelatorioExportavel& ppreport,
                   const std::string& PGRUPO, const std::string& PSUBGRUPO,
                   const std::string& ITEM);
    // The publication service (set by the program; not owned).
    ServicoPublicacao* Publicador = nullptr;

    // The program's version text for form captions.
    std::string CaptionForm() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The main data module of the running program (created first at start, freed last).
Tdm* dm();
void definirDm(Tdm* modulo);

}  // namespace edumetra::core

#pragma once
// The entity registry: the entity's registration row of CADCLI, the database
// structure version and the partition (column DB) the user works in.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::core {

// Message of a CADCLI column the database lacks (GetCampo and SetCampo): two lines.
std::string mensagemCampoNaoEncontrado(std::string_view campo);

// A column name that CADCLI does not have; what() is mensagemCampoNaoEncontrado.
class ErroCampoCadcli : public std::runtime_error {
public:
    explicit ErroCampoCadcli(std::string_view campo)
        : std::runtime_error(mensagemCampoNaoEncontrado(campo)) {}
};

class TCadCli {
public:
    // Works on conexao (not owned) in partition db (-1: none): sets the session context
    // and loads the registration row at once.
    explicit TCadCli(db::Connection& conexao, int db = -1);
    TCadCli(const TCadCli&) = delete;
    TCadCli& operator=(const TCadCli&) = delete;
    ~TCadCli();

    // Switches to partition db (negative: none) and reloads the row when it changed.
    void refreshConnection(int db);
    // Stores the current partition ("_DB") in the session context of conexao; errors ignored.
    void setContextoDB(db::Connection& conexao);

    // The partition condition to append to a query, e.g. "  WHERE A.DB = 7 "; empty
    // without partition. alias and tpFiltro may be blank.
    std::string FiltraDB(std::string_view alias, std::string_view tpFiltro);

    bool EstruturaDB();  // the structure is partitioned (version above 15343)
    int GetDB();         // the current partition when partitioned, else -1
    int DB() { return GetDB(); }
    int NROSCRIPT();  // the structure version; -1 when unknown

    std::string Empresa();
    std::string EmpresaTipo();
    std::string CHAVE();
    bool Implantado();
    std::string TRAVA();
    void setTRAVA(const std::string& valor);
    std::string TRAVADIARIO();
    void setTRAVADIARIO(const std::string& valor);

    // The column campo of the registration row as text (dates dd/mm/yyyy). Throws
    // ErroCampoCadcli when CADCLI has no such column.
    std::string GetCampo(std::string_view campo);
    // Writes valor (empty: NULL) to the column campo of the registration row, committed.
    // The column must exist in CADCLI (same error as GetCampo); the value is a parameter.
    void SetCampo(std::string_view campo, const std::string& valor);

    // VALOR (trimmed) of CONFIG_NUVA for the module and parameter; empty when there is none.
    std::string RETORNA_PARAMETRO(std::string_view modulo, std::string_view parametro);
    void FECHA_CDS_PARAMETRO();  // the next RETORNA_PARAMETRO reads the table again

    // The loaded registration row. Exercicio is MEXER as the row holds it (possibly blank):
    // what a statement or a publication is dated by is Tdm::ExercicioDaEntidade.
    std::string Exercicio() const { return texto(FExercicio); }
    std::string Estado() const { return texto(FEstado); }
    std::string CNPJ() const { return texto(FCNPJ); }
    std::string CLNT1() const { return texto(FCLNT1); }
    std::string CIDADE() const { return texto(FCidade); }
    std::string ENDERECO() const { return texto(FENDERECO); }
    std::string Cidade_IBGE() const { return texto(FCidade_IBGE); }
    int CICLO_PPA() const { return aberta() ? FCicloPPA : 0; }
    bool SEMXML() const { return aberta() && FSEMXML; }
    bool CARREGAXML() const { return aberta() && FCarregaXML; }
    bool CONTROLE_RESERVA() const { return aberta() && FCONTROLE_RESERVA; }
    bool PCASP() const { return aberta() && FPCASP; }
    bool GeraOrdemCreditoAutomatico() const { return aberta() && FOrdcre; }

private:
    bool aberta() const { return FConexao.isOpen(); }
    std::string texto(const std::string& campo) const { return aberta() ? campo : std::string(); }
    // First column of the first row of sql (constant text plus the partition condition).
    std::string primeiroValor(const std::string& sql);
    void carregaCadastro();
    void copiaCadastro(const std::vector<db::Value>& linha);
    void carregaParametros();

    db::Connection& FConexao;
    rowset::RowSet FCdsConfig_NUVA{"FCdsConfig_NUVA"};
    int FDB = -1;
    int vNROSCRIPT = -1;
    bool FEstruturaDB = false;
    bool FAtualizado = false;

    std::string FExercicio, FEstado, FCNPJ, FCLNT1, FCidade, FENDERECO, FCidade_IBGE;
    int FCicloPPA = 0;
    bool FSEMXML = false, FCarregaXML = false, FCONTROLE_RESERVA = false, FPCASP = false,
         FOrdcre = false;
    std::string FTRAVA, FTRAVADIARIO;
};

}  // namespace edumetra::core

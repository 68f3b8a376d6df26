#include "core/classe.cadcli.h"

#include <cstdio>

#include "core/CadCliColunas.h"
#include "core/funcoes.h"
#include "platform/db/Statement.h"

namespace edumetra::core {

namespace {

// Highest structure version without partitions.
constexpr int kUltimaVersaoSemParticao = 15343;

bool branco(unsigned char c) { return c <= ' '; }

std::string apara(std::string_view texto) {
    while (!texto.empty() && branco(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && branco(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    return std::string(texto);
}

// A column value as the registry hands it out: dates as dd/mm/yyyy, null as "".
std::string textoDoValor(const db::Value& valor) {
    switch (valor.kind()) {
    case db::Value::Kind::Date: return TextoData(valor.asDate());
    case db::Value::Kind::Timestamp: {
        const db::Timestamp t = valor.asTimestamp();
        char hora[16];
        std::snprintf(hora, sizeof hora, " %02d:%02d:%02d", t.hour, t.minute, t.second);
        return TextoData(t.date) + hora;
    }
    default: return valor.toString();
    }
}

bool sim(const db::Value& valor) { return !valor.isNull() && valor.toString() == "S"; }

}  // namespace

std::string mensagemCampoNaoEncontrado(std::string_view campo) {
    return "Campo: " + std::string(campo) + " não encontrado na tabela cadcli.\n" +
           "Por favor atualizar o sistema ou entra em contato com o nosso suporte";
}

TCadCli::TCadCli(db::Connection& conexao, int db) : FConexao(conexao), FDB(db) {
    refreshConnection(db);
}

TCadCli::~TCadCli() = default;

// --- partition -------------------------------------------------------------

void TCadCli::refreshConnection(int db) {
    if (db != FDB) {
        FAtualizado = false;
        FTRAVA.clear();  // the lock dates belong to the partition's row
        FTRAVADIARIO.clear();
    }
    FDB = db;
    if (db < 0) {
        vNROSCRIPT = -1;
    } else if (!aberta()) {
        const db::ConnectParams parametros = FConexao.params();
        FConexao = db::Connection::open(parametros);
    }
    if (aberta()) {
        setContextoDB(FConexao);
        carregaCadastro();
    }
}

void TCadCli::setContextoDB(db::Connection& conexao) {
    if (!conexao.isOpen()) return;
    try {
        auto tr = conexao.begin();
        db::execute(tr, "EXECUTE PROCEDURE SET_CONTEXTO(?, ?)", {"_DB", std::to_string(FDB)});
        tr.commit();
    } catch (const std::exception&) {
        // A database without the procedure works without the session context.
    }
}

std::string TCadCli::FiltraDB(std::string_view alias, std::string_view tpFiltro) {
    const int db = GetDB();
    if (db < 0) return {};
    std::string condicao = " ";
    if (!apara(tpFiltro).empty()) condicao += " " + apara(tpFiltro) + " ";
    if (!apara(alias).empty()) condicao += apara(alias) + ".";
    return condicao + "DB = " + std::to_string(db) + " ";
}

bool TCadCli::EstruturaDB() {
    if (!aberta()) return false;
    if (vNROSCRIPT == -1) {
        FEstruturaDB = false;
        auto tr = FConexao.begin();
        db::Statement consulta(tr, "SELECT NROSCRIPT FROM VERSAO");
        consulta.execute();
        if (consulta.next() && !consulta[0].isNull()) {
            vNROSCRIPT = static_cast<int>(consulta[0].asInt());
            FEstruturaDB = vNROSCRIPT > kUltimaVersaoSemParticao;
            consulta.closeCursor();
        }
        tr.commit();
    }
    return FEstruturaDB;
}

int TCadCli::GetDB() { return EstruturaDB() ? FDB : -1; }

int TCadCli::NROSCRIPT() {
    EstruturaDB();
    return aberta() ? vNROSCRIPT : -1;
}

// --- registration row ------------------------------------------------------

void TCadCli::carregaCadastro() {
    if (!aberta() || FAtualizado) return;
    cadcli::garanteColunas(FConexao);
    auto tr = FConexao.begin();
    db::Statement consulta(
        tr,
        "SELECT EST, MEXER, CGC, SEMXML, CLNT1, CICLO_PPA, CONTROLE_RESERVA, CID, "
        "ENDERE, PCASP, CIDADE_IBGE, CARREGA_XML, EMPRESA, ORDCRE FROM CADCLI CC" +
            FiltraDB("CC", "WHERE"));
    consulta.execute();
    FAtualizado = true;
    std::vector<db::Value> linha(14);
    if (consulta.next()) {
        linha = consulta.row();
        consulta.closeCursor();
    }
    tr.commit();
    copiaCadastro(linha);
}

void TCadCli::copiaCadastro(const std::vector<db::Value>& linha) {
    FEstado = linha[0].toString();
    FExercicio = linha[1].toString();
    FCNPJ = linha[2].toString();
    FSEMXML = sim(linha[3]);
    FCLNT1 = linha[4].toString();
    FCicloPPA = static_cast<int>(linha[5].optInt().value_or(0));
    FCONTROLE_RESERVA = sim(linha[6]);
    FCidade = linha[7].toString();
    FENDERECO = linha[8].toString();
    FPCASP = sim(linha[9]);
    FCidade_IBGE = linha[10].toString();
    FCarregaXML = sim(linha[11]);
    // linha[12], EMPRESA, is read on demand by Empresa()
    FOrdcre = sim(linha[13]);
}

std::string TCadCli::primeiroValor(const std::string& sql) {
    if (!aberta()) return {};
    auto tr = FConexao.begin();
    db::Statement consulta(tr, sql);
    consulta.execute();
    std::string valor;
    if (consulta.next()) {
        valor = textoDoValor(consulta[0]);
        consulta.closeCursor();
    }
    tr.commit();
    return valor;
}

std::string TCadCli::Empresa() {
    return primeiroValor("select empresa from cadcli " + FiltraDB("CADCLI", "WHERE"));
}

std::string TCadCli::EmpresaTipo() {
    return primeiroValor(
        "select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa" +
        FiltraDB("B", "AND"));
}

std::string TCadCli::CHAVE() {
    return primeiroValor("SELECT CHAVE FROM CADCLI" + FiltraDB("", "WHERE"));
}

bool TCadCli::Implantado() {
    return primeiroValor("select coalesce(orcamento, 'IMPLANTADO') from cadcli" +
                         FiltraDB("", "WHERE")) == "IMPLANTADO";
}

std::string TCadCli::TRAVA() {
    if (!aberta()) return {};
    if (apara(FTRAVA).empty()) FTRAVA = GetCampo("TRAVA");
    return FTRAVA;
}

void TCadCli::setTRAVA(const std::string& valor) {
    SetCampo("TRAVA", valor);
    FTRAVA = valor;
}

std::string TCadCli::TRAVADIARIO() {
    if (!aberta()) return {};
    if (apara(FTRAVADIARIO).empty()) FTRAVADIARIO = GetCampo("TRAVADIARIO");
    return FTRAVADIARIO;
}

void TCadCli::setTRAVADIARIO(const std::string& valor) {
    SetCampo("TRAVADIARIO", valor);
    FTRAVADIARIO = valor;
}

std::string TCadCli::GetCampo(std::string_view campo) {
    if (!aberta()) return {};
    const auto coluna = cadcli::colunaDoCadcli(FConexao, campo);
    if (!coluna) throw ErroCampoCadcli(campo);
    return primeiroValor("SELECT " + cadcli::identificador(*coluna) + " FROM CADCLI" +
                         FiltraDB("", "WHERE"));
}

void TCadCli::SetCampo(std::string_view campo, const std::string& valor) {
    if (!aberta()) return;
    const auto coluna = cadcli::colunaDoCadcli(FConexao, campo);
    if (!coluna) throw ErroCampoCadcli(campo);
    auto tr = FConexao.begin();
    db::execute(
        tr, "UPDATE CADCLI SET " + cadcli::identificador(*coluna) + " = ?" + FiltraDB("", "WHERE"),
        {valor.empty() ? db::Value() : db::Value(valor)});
    tr.commit();
}

// --- parameters ------------------------------------------------------------

void TCadCli::carregaParametros() {
    if (!FCdsConfig_NUVA.hasFieldDefs()) {
        FCdsConfig_NUVA.addField("MODULO", rowset::FieldType::Text, 30);
        FCdsConfig_NUVA.addField("PARAMETRO", rowset::FieldType::Text, 60);
        FCdsConfig_NUVA.addField("VALOR", rowset::FieldType::Text, 255);
    }
    FCdsConfig_NUVA.open();
    try {
        auto tr = FConexao.begin();
        db::Statement consulta(tr, "SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_NUVA A");
        consulta.execute();
        while (consulta.next()) {
            FCdsConfig_NUVA.append();
            for (std::size_t i = 0; i < 3; ++i)
                FCdsConfig_NUVA.setValue(i,
                                         rowset::cellFromDb(consulta[i], rowset::FieldType::Text));
            FCdsConfig_NUVA.post();
        }
        tr.commit();
    } catch (...) {
        FCdsConfig_NUVA.close();  // a half-read table is read again next time
        throw;
    }
    FCdsConfig_NUVA.setIndexFieldNames("MODULO;PARAMETRO");
}

std::string TCadCli::RETORNA_PARAMETRO(std::string_view modulo, std::string_view parametro) {
    if (!aberta()) return {};
    if (!FCdsConfig_NUVA.active()) carregaParametros();
    if (!FCdsConfig_NUVA.locate("MODULO;PARAMETRO", {rowset::Cell(std::string(modulo)),
                                                     rowset::Cell(std::string(parametro))}))
        return {};
    return apara(FCdsConfig_NUVA.value("VALOR").asString());
}

void TCadCli::FECHA_CDS_PARAMETRO() { FCdsConfig_NUVA.close(); }

}  // namespace edumetra::core

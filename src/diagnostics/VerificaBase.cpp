// The year's database: it opens, its versions, the tables and columns the program reads, the
// rights it needs, the sums table, the entity and its signatures.
#include <ibase.h>

#include <map>
#include <set>

#include "core/BancoExiste.h"
#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/ErroConfiguracao.h"
#include "core/ExercicioPlausivel.h"
#include "diagnostics/ColunasExigidas.h"
#include "diagnostics/Verificacoes.h"
#include "platform/db/Error.h"
#include "platform/db/Services.h"
#include "platform/db/Statement.h"
#include "statements/SomasDiario.h"

namespace edumetra::diagnostics {

namespace {

using Colunas = std::map<std::string, std::set<std::string>>;

bool contem(const std::string& texto, const char* parte) {
    return texto.find(parte) != std::string::npos;
}

std::string conselhoAbertura(const core::DiagnosticoBanco& banco) {
    const auto& causa = banco.causa;
    if (contem(causa, "não existe"))
        return "confira Ano e Caminho_Base_Dados no NUVA.INI: a base de cada exercício fica em "
               "<Caminho_Base_Dados>ARQ<ano>/NUVA<ano>.FDB.";
    if (contem(causa, "usuário ou a senha"))
        return "confira o usuário e a senha em edumetra.credenciais (ou ISC_USER e ISC_PASSWORD) "
               "com os do servidor.";
    if (contem(causa, "aberta por outro programa"))
        return "feche o outro programa; para várias estações ao mesmo tempo use um servidor "
               "([NUVA] Servidor).";
    if (db::isServerPath(banco.caminho))
        return "no servidor, confira se o arquivo existe nesse caminho (Caminho_Base_Dados é a "
               "pasta "
               "do servidor) e se pertence ao usuário firebird (chown firebird:firebird).";
    return "confira o caminho e as permissões do arquivo (leitura e gravação para quem roda o "
           "programa).";
}

Colunas colunasDaBase(db::Connection& conexao) {
    auto tr = conexao.begin();
    db::Statement st(
        tr, "SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS");
    st.execute();
    Colunas colunas;
    while (st.next()) colunas[st[0].toString()].insert(st[1].toString());
    return colunas;
}

// The missing tables and columns, as "CONDIA_TCE.CDCATEC, TAB_TRANSP_WEB (tabela)".
std::string faltas(const Colunas& base, Uso uso) {
    std::string lista;
    auto junta = [&lista](const std::string& item) { lista += (lista.empty() ? "" : ", ") + item; };
    for (const auto& t : tabelasExigidas()) {
        if (t.uso != uso) continue;
        const auto tabela = base.find(t.tabela);
        if (tabela == base.end()) {
            junta(std::string(t.tabela) + " (tabela)");
            continue;
        }
        for (const char* coluna : t.colunas)
            if (!tabela->second.count(coluna)) junta(std::string(t.tabela) + "." + coluna);
    }
    return lista;
}

void tabelasEColunas(db::Connection& conexao, Diagnostico& d) {
    const auto base = colunasDaBase(conexao);
    const auto quadros = faltas(base, Uso::Quadros);
    if (quadros.empty())
        d.ok("Tabelas", "as tabelas e colunas que os Quadros leem estão presentes");
    else
        d.impede("Tabelas", "faltam " + quadros +
                                ". O que fazer: a base não é da suíte ou está numa versão "
                                "antiga; atualize-a com o programa da suíte.");
    const auto publicacao = faltas(base, Uso::Publicacao);
    if (publicacao.empty())
        d.ok("Tabelas do portal", "TAB_TRANSP_WEB, SENHA e LOG_DB presentes");
    else
        d.aviso("Tabelas do portal", "faltam " + publicacao +
                                         ": os Quadros não podem ser publicados. O que "
                                         "fazer: atualize a base com o programa da suíte.");
}

bool semDireito(const db::Error& e) { return e.hasCode(isc_no_priv); }

// Runs sql and fetches its first row (an update matches no row and writes nothing); false when
// the user lacks the right. Firebird checks a column it reads, not a bare "SELECT 1".
bool permitido(db::Transaction& tr, const std::string& sql) {
    try {
        db::Statement st(tr, sql);
        st.execute();
        if (st.isSelect() && st.next()) st.closeCursor();
        return true;
    } catch (const db::Error& e) {
        if (semDireito(e)) return false;
        throw;
    }
}

bool somenteLeitura(db::Connection& conexao) {
    auto tr = conexao.begin();
    db::Statement st(tr, "SELECT MON$READ_ONLY FROM MON$DATABASE");
    st.execute();
    return st.next() && st[0].asInt() == 1;
}

struct Direito {
    const char* tabela;
    const char* sql;
    bool impede;  // the statements cannot print without it
};

constexpr Direito kDireitos[] = {
    {"CONDIA_TCE", "SELECT FIRST 1 UG FROM CONDIA_TCE", true},
    {"CADCLI", "SELECT FIRST 1 CLNT1 FROM CADCLI", true},
    {"RECTAB", "SELECT FIRST 1 CODRE FROM RECTAB", true},
    {"CONDIA_TCE", "UPDATE CONDIA_TCE SET CONTA = CONTA WHERE 1 = 0", true},
    {"RECTAB", "UPDATE RECTAB SET CODRENUMERO = CODRENUMERO WHERE 1 = 0", true},
    {"XMLFORFILES", "UPDATE XMLFORFILES SET ARQUIVO = ARQUIVO WHERE 1 = 0", false},
    {"TAB_TRANSP_WEB", "UPDATE TAB_TRANSP_WEB SET PDF = PDF WHERE 1 = 0", false},
};

void direitos(db::Connection& conexao, Diagnostico& d) {
    if (somenteLeitura(conexao)) {
        d.aviso("Direitos",
                "a base está no modo somente leitura: os Quadros são calculados, mas nada é "
                "gravado (assinaturas, publicação, códigos das contas). O que fazer: gfix -mode "
                "read_write na base, se não for uma cópia de consulta.");
        return;
    }
    std::string impede, aviso;
    auto tr = conexao.begin();
    for (const auto& direito : kDireitos) {
        bool ok = true;
        try {
            ok = permitido(tr, direito.sql);
        } catch (const db::Error&) {
            continue;  // a missing table or column is told by the table check
        }
        if (ok) continue;
        auto& lista = direito.impede ? impede : aviso;
        const std::string item =
            std::string(contem(direito.sql, "UPDATE") ? "gravar " : "ler ") + direito.tabela;
        lista += (lista.empty() ? "" : ", ") + item;
    }
    tr.rollback();
    const std::string oQueFazer =
        ". O que fazer: no servidor, GRANT ALL ON <tabela> TO <usuário> (ou use o "
        "usuário dono da base).";
    if (!impede.empty()) d.impede("Direitos", "o usuário da base não pode " + impede + oQueFazer);
    if (!aviso.empty()) d.aviso("Direitos", "o usuário da base não pode " + aviso + oQueFazer);
    if (impede.empty() && aviso.empty())
        d.ok("Direitos", "leitura e gravação nas tabelas que o programa usa");
}

void tabelaDeSomas(db::Connection& conexao, Diagnostico& d) {
    if (statements::somas::garanteTabela(conexao))
        d.ok("Tabela de somas", std::string(statements::somas::kTabela) + " disponível");
    else
        d.aviso("Tabela de somas",
                std::string(statements::somas::kTabela) +
                    " não pode ser criada (sem direito de alterar a estrutura, ou base "
                    "somente leitura): os Quadros leem o diário a cada consulta, mais "
                    "devagar. O que fazer: rode edumetra-cli diagnostico uma vez com o "
                    "usuário dono da base (ele cria a tabela).");
}

void entidade(db::Connection& conexao, Diagnostico& d) {
    auto tr = conexao.begin();
    try {
        db::Statement st(tr, "SELECT FIRST 1 MEXER, CLNT1 FROM CADCLI");
        st.execute();
        if (!st.next()) {
            d.impede("Entidade",
                     "a tabela CADCLI não tem nenhuma entidade. O que fazer: cadastre a entidade "
                     "no programa da suíte.");
            return;
        }
        const auto mexer = st[0].toString();
        const auto nome = st[1].toString();
        if (!mexer.empty()) core::LerExercicio(mexer, "CADCLI.MEXER");
        d.ok("Entidade", nome + (mexer.empty() ? "" : ", exercício " + mexer));
    } catch (const core::ErroUsuario& e) {
        d.impede("Entidade",
                 std::string(e.what()) + " O que fazer: corrija o exercício da entidade na suíte.");
    } catch (const db::Error&) {
        // told by the table check
    }
}

void assinaturas(db::Connection& conexao, Diagnostico& d) {
    auto tr = conexao.begin();
    try {
        db::Statement st(
            tr, "SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = ? AND ARQUIVO IS NOT NULL");
        st.bind(0, db::Value(std::string(core::kArquivoAssinaturas)));
        st.execute();
        if (st.next() && st[0].asInt() > 0) {
            d.ok("Assinaturas", "definidas");
            return;
        }
        d.aviso("Assinaturas",
                "nenhuma assinatura definida: o programa pergunta \"Definir Assinaturas?\" e os "
                "Quadros saem sem elas. O que fazer: no Edumetra, Configurações e Parâmetros → "
                "Configurar Assinaturas.");
    } catch (const db::Error&) {
        // told by the table check
    }
}

}  // namespace

std::optional<db::Connection> verificaAbertura(const Entrada& entrada, const std::string& ano,
                                               Diagnostico& d) {
    core::DiagnosticoBanco banco;
    try {
        banco = core::VerificaBanco(core::NomeBanco(ano), "D", entrada.ambiente);
    } catch (const core::ErroConfiguracao&) {
        return std::nullopt;  // the credentials line says why
    }
    if (!banco.abre) {
        d.impede("Base de dados",
                 banco.caminho + ": " + banco.causa + ". O que fazer: " + conselhoAbertura(banco));
        return std::nullopt;
    }
    try {
        auto conexao =
            db::Connection::open(core::ParametrosConexao(banco.caminho, entrada.ambiente));
        d.ok(
            "Base de dados",
            banco.caminho + (db::isServerPath(banco.caminho) ? " (servidor)" : " (arquivo local)"));
        return conexao;
    } catch (const std::exception& e) {
        d.impede("Base de dados", banco.caminho + ": " + e.what());
        return std::nullopt;
    }
}

void verificaBase(db::Connection& conexao, Diagnostico& d) {
    std::string motor;
    try {
        motor = conexao.engineVersion();
    } catch (const db::Error&) {
        motor = "?";
    }
    if (!motor.empty() && motor[0] >= '3')
        d.ok("Firebird", "servidor " + motor + ", cliente " + db::clientVersion());
    else
        d.aviso(
            "Firebird",
            "servidor " + motor + ", cliente " + db::clientVersion() +
                ": o programa é testado com o Firebird 3. O que fazer: use o firebird3.0-server.");
    tabelasEColunas(conexao, d);
    direitos(conexao, d);
    tabelaDeSomas(conexao, d);
    entidade(conexao, d);
    assinaturas(conexao, d);
}

}  // namespace edumetra::diagnostics

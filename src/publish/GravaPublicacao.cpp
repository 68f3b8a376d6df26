#include "publish/GravaPublicacao.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <set>

#include "core/ErroUsuario.h"
#include "core/PontoDeTeste.h"
#include "platform/db/Error.h"
#include "platform/db/LockTimeout.h"
#include "platform/db/Statement.h"
#include "platform/db/TwoPhaseCommit.h"

namespace edumetra::publish {

namespace {

using audit::CampoAlterado;
using audit::TipoCampo;

// Lock conflicts between concurrent transactions: deadlock, update conflict, lock conflict,
// and the end of a bounded wait.
bool conflitoDeBloqueio(const db::Error& e) { return e.kind() == db::ErrorKind::LockConflict; }

std::set<std::string> colunas(db::Transaction& tr) {
    db::Statement st(tr,
                     "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME "
                     "= 'TAB_TRANSP_WEB'");
    st.execute();
    std::set<std::string> nomes;
    while (st.next()) nomes.insert(st[0].toString());
    return nomes;
}

// Locks the entity's CADCLI rows; MEXER is a column every installation has (the table's key
// column is this project's own and may be absent).
void bloqueiaEntidade(db::Transaction& tr, core::TCadCli& cadcli) {
    db::Statement st(tr, "SELECT MEXER FROM CADCLI" + cadcli.FiltraDB("", "WHERE") + " WITH LOCK");
    st.execute();
    while (st.next()) {
    }
}

db::Value textoOuNulo(const std::string& texto) {
    return texto.empty() ? db::Value() : db::Value(texto);
}

// The values the publication writes, in the table's column order.
std::vector<CampoAlterado> novosValores(const core::PedidoPublicacao& p, const db::Bytes& pdf) {
    return {{"EXERCICIO", TipoCampo::Texto, {}, db::Value(p.exercicio)},
            {"ENTIDADE", TipoCampo::Texto, {}, textoOuNulo(p.entidade)},
            {"GRUPO", TipoCampo::Texto, {}, db::Value(p.grupo)},
            {"SUBGRUPO", TipoCampo::Texto, {}, db::Value(p.subgrupo)},
            {"CODIGOREL", TipoCampo::Texto, {}, db::Value(p.sigla)},
            {"RELATORIO", TipoCampo::Texto, {}, db::Value(p.titulo)},
            {"ITEM", TipoCampo::Texto, {}, textoOuNulo(p.item)},
            {"PERIODO", TipoCampo::Texto, {}, textoOuNulo(p.periodo)},
            {"PDF", TipoCampo::Blob, {}, db::Value(pdf)}};
}

LinhaGravada insere(db::Transaction& tr, core::TCadCli& cadcli, const core::PedidoPublicacao& p,
                    const db::Bytes& pdf) {
    db::Statement gen(tr, "SELECT GEN_ID(GEN_TAB_TRANSP_WEB_ID, 1) FROM RDB$DATABASE");
    gen.execute();
    gen.next();
    const std::int64_t codigo = gen[0].asInt();
    gen.closeCursor();
    LinhaGravada linha;
    linha.registro.push_back({"CODIGO", TipoCampo::Inteiro, {}, db::Value(codigo)});
    const std::set<std::string> existentes = colunas(tr);
    if (existentes.count("PK_TAB_TRANSP_WEB"))
        linha.registro.push_back({"PK_TAB_TRANSP_WEB", TipoCampo::Inteiro, {}, db::Value(-1)});
    if (existentes.count("DB"))
        linha.registro.push_back({"DB", TipoCampo::Inteiro, {}, db::Value(cadcli.GetDB())});
    for (CampoAlterado& c : novosValores(p, pdf))
        if (!c.novo->isNull())  // entity, item and period only when given
            linha.registro.push_back(std::move(c));
    std::string nomes, marcas;
    for (const CampoAlterado& c : linha.registro) {
        nomes += (nomes.empty() ? "" : ", ") + c.nome;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    // The database's trigger may assign a key of its own: the row's record names the stored one.
    db::Statement st(
        tr, "INSERT INTO TAB_TRANSP_WEB (" + nomes + ") VALUES (" + marcas + ") RETURNING CODIGO");
    for (std::size_t i = 0; i < linha.registro.size(); ++i) st.bind(i, *linha.registro[i].novo);
    st.execute();
    if (st.next()) linha.registro.front().novo = st[0];
    st.closeCursor();
    linha.tipo = audit::TipoAtualizacao::Incluido;
    return linha;
}

// Updates the found row; the change record lists the fields whose value changes.
LinhaGravada altera(db::Transaction& tr, const db::Statement& atual,
                    const core::PedidoPublicacao& p, const db::Bytes& pdf) {
    LinhaGravada linha;
    linha.tipo = audit::TipoAtualizacao::Modificado;
    const db::Value& codigo = atual["CODIGO"];
    linha.registro.push_back({"CODIGO", TipoCampo::Inteiro, codigo, std::nullopt});
    std::string sets;
    std::vector<db::Value> valores;
    for (CampoAlterado& c : novosValores(p, pdf)) {
        c.antigo = atual[c.nome];
        const bool manter = c.novo->isNull() && c.nome != "PDF";  // empty item/period/entity: kept
        if (manter || *c.antigo == *c.novo) {
            c.novo.reset();
        } else {
            sets += (sets.empty() ? "" : ", ") + c.nome + " = ?";
            valores.push_back(*c.novo);
        }
        linha.registro.push_back(std::move(c));
    }
    if (sets.empty()) return linha;
    valores.push_back(codigo);
    db::Statement st(tr, "UPDATE TAB_TRANSP_WEB SET " + sets + " WHERE CODIGO = ?");
    for (std::size_t i = 0; i < valores.size(); ++i) st.bind(i, valores[i]);
    st.execute();
    return linha;
}

}  // namespace

LinhaGravada gravaLinha(db::Transaction& tr, core::TCadCli& cadcli, const core::PedidoPublicacao& p,
                        const db::Bytes& pdf) {
    bloqueiaEntidade(tr, cadcli);
    db::Statement busca(
        tr,
        "SELECT CODIGO, EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, CODIGOREL, RELATORIO, ITEM, "
        "PERIODO, PDF FROM TAB_TRANSP_WEB WHERE EXERCICIO = :EXERCICIO AND ENTIDADE = :ENTIDADE "
        "AND GRUPO = :GRUPO AND SUBGRUPO = :SUBGRUPO AND CODIGOREL = :CODIGOREL "
        "AND (PERIODO = :PERIODO OR PERIODO IS NULL)" +
            cadcli.FiltraDB("", "AND") + " ORDER BY PERIODO NULLS LAST, CODIGO");
    busca.bind("EXERCICIO", p.exercicio)
        .bind("ENTIDADE", p.entidade)
        .bind("GRUPO", p.grupo)
        .bind("SUBGRUPO", p.subgrupo)
        .bind("CODIGOREL", p.sigla)
        .bind("PERIODO", p.periodo);
    busca.execute();
    if (busca.next()) {
        LinhaGravada linha = altera(tr, busca, p, pdf);
        busca.closeCursor();
        return linha;
    }
    return insere(tr, cadcli, p, pdf);
}

LinhaGravada publicaComBloqueio(db::Connection& conexao, core::TCadCli& cadcli,
                                const core::PedidoPublicacao& pedido, const db::Bytes& pdf,
                                const AuditoriaLinha& auditoria, int esperaSegundos) {
    using Relogio = std::chrono::steady_clock;
    constexpr int kTentativas = 5;
    const Relogio::time_point limite = Relogio::now() + std::chrono::seconds(esperaSegundos);
    for (int tentativa = 1;; ++tentativa) {
        const double restante = std::chrono::duration<double>(limite - Relogio::now()).count();
        if (restante <= 0) throw core::ErroUsuario(kMensagemPublicacaoConcorrente);
        db::Transaction tr =
            db::beginWithLockTimeout(conexao, std::max(1, static_cast<int>(std::ceil(restante))));
        try {
            LinhaGravada linha = gravaLinha(tr, cadcli, pedido, pdf);
            std::optional<db::Transaction> trilha = auditoria ? auditoria(tr, linha) : std::nullopt;
            core::PontoDeParada(core::kParadaPublicacaoAntesDeConfirmar);
            if (trilha)
                db::commitTogether(tr, *trilha);
            else
                tr.commit();
            return linha;
        } catch (const db::Error& e) {
            if (!conflitoDeBloqueio(e)) throw;
            if (tr.isActive()) tr.rollback();
            if (tentativa == kTentativas) throw core::ErroUsuario(kMensagemPublicacaoConcorrente);
        }
    }
}

void realinhaGerador(db::Connection& conexao) {
    db::Transaction tr = conexao.begin();
    db::Statement atual(tr, "SELECT GEN_ID(GEN_TAB_TRANSP_WEB_ID, 0) FROM RDB$DATABASE");
    atual.execute();
    atual.next();
    const std::int64_t gerador = atual[0].asInt();
    atual.closeCursor();
    db::Statement maximo(tr, "SELECT COALESCE(MAX(CODIGO), 0) FROM TAB_TRANSP_WEB");
    maximo.execute();
    maximo.next();
    const std::int64_t maior = maximo[0].asInt();
    maximo.closeCursor();
    if (maior > gerador) {
        db::Statement avanca(tr, "SELECT GEN_ID(GEN_TAB_TRANSP_WEB_ID, " +
                                     std::to_string(maior - gerador) + ") FROM RDB$DATABASE");
        avanca.execute();
        avanca.next();
        avanca.closeCursor();
    }
    tr.commit();
}

bool erroChaveUnica(const std::string& texto) {
    std::string maior = texto;
    std::transform(maior.begin(), maior.end(), maior.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return maior.find("UNIQUE KEY") != std::string::npos;
}

}  // namespace edumetra::publish

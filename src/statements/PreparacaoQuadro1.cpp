#include "statements/PreparacaoQuadro1.h"

#include <utility>
#include <vector>

#include "core/funcoes.h"
#include "platform/db/LockTimeout.h"
#include "platform/db/Statement.h"

namespace edumetra::statements {

namespace {

constexpr std::size_t kMaximoDigitos = 13;

struct Troca {
    std::string codre;
    std::string numero;
};

// Whether the stored value names the code of these digits: the digits themselves, or the
// digits followed by zeros (trailing groups of zeros add nothing to a revenue code, and the
// padded form is the one ledger codes followed by "0000" join).
bool mesmoCodigo(const std::string& gravado, const std::string& numero) {
    if (gravado == numero) return true;
    if (numero.empty() || gravado.size() > kMaximoDigitos || !gravado.starts_with(numero))
        return false;
    return gravado.find_first_not_of('0', numero.size()) == std::string::npos;
}

// The revenues whose stored value does not name their code.
std::vector<Troca> trocasPendentes(db::Transaction& tr) {
    db::Statement st(tr, "SELECT CODRE, CODRENUMERO FROM RECTAB WHERE CODRE IS NOT NULL");
    st.execute();
    std::vector<Troca> trocas;
    while (st.next()) {
        std::string numero = CodigoNumericoReceita(st[0].asText());
        if (!st[1].isNull() && mesmoCodigo(st[1].asText(), numero)) continue;
        trocas.push_back({st[0].asText(), std::move(numero)});
    }
    return trocas;
}

}  // namespace

std::string CodigoNumericoReceita(const std::string& codre) {
    std::string numero = core::SoNumeros(codre);
    if (numero.size() > kMaximoDigitos) numero.resize(kMaximoDigitos);
    return numero;
}

std::uint64_t PreparaCodigosReceita(db::Connection& conexao, int esperaSegundos) {
    db::Transaction tr = db::beginWithLockTimeout(conexao, esperaSegundos);
    const std::vector<Troca> trocas = trocasPendentes(tr);
    std::uint64_t trocados = 0;
    if (!trocas.empty()) {
        // A code registered twice with the same separators names two rows: both get the value.
        db::Statement update(tr,
                             "UPDATE RECTAB SET CODRENUMERO = :NUMERO WHERE CODRE = :CODRE AND "
                             "CODRENUMERO IS DISTINCT FROM :NUMERO");
        for (const Troca& t : trocas) {
            update.bind("NUMERO", t.numero).bind("CODRE", t.codre);
            update.execute();
            trocados += update.affectedRows();
        }
    }
    tr.commit();
    return trocados;
}

}  // namespace edumetra::statements

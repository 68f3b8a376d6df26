#include "statements/PreparacaoCalculo.h"

#include <ibase.h>

#include <chrono>
#include <functional>

#include "core/AcertaContasBancarias.h"
#include "platform/db/Error.h"
#include "statements/PreparacaoQuadro1.h"

namespace edumetra::statements {

namespace {

using Relogio = std::chrono::steady_clock;

enum class Desfecho { Feito, OutraEstacao, SomenteLeitura, SemPermissao };

// A row another transaction changed: it committed while we waited, or it still holds the row
// after the wait (Firebird 3 reports both as an update conflict).
bool conflito(const db::Error& erro) {
    return erro.hasCode(isc_update_conflict) || erro.hasCode(isc_deadlock) ||
           erro.hasCode(isc_lock_conflict) || erro.hasCode(isc_lock_timeout);
}

// Runs one step, each attempt waiting for held rows at most what is left of `esperaSegundos`.
// Another workstation that committed the rows meanwhile normally did the same work: the step
// looks again and finds nothing (or less) to write. When the time is up, the rows are left to
// the other workstation.
Desfecho executaPasso(int esperaSegundos, const std::function<void(int segundos)>& passo) {
    const auto limite = Relogio::now() + std::chrono::seconds(esperaSegundos);
    int segundos = esperaSegundos;
    for (;;) {
        try {
            passo(segundos);
            return Desfecho::Feito;
        } catch (const db::Error& erro) {
            if (erro.hasCode(isc_read_only_database)) return Desfecho::SomenteLeitura;
            if (erro.hasCode(isc_no_priv)) return Desfecho::SemPermissao;
            if (!conflito(erro)) throw;
        }
        const auto resta =
            std::chrono::duration_cast<std::chrono::seconds>(limite - Relogio::now()).count();
        if (resta < 1) return Desfecho::OutraEstacao;
        segundos = static_cast<int>(resta);
    }
}

const char* aviso(Desfecho d) {
    switch (d) {
    case Desfecho::SomenteLeitura: return kAvisoSomenteLeitura;
    case Desfecho::SemPermissao: return kAvisoSemPermissao;
    case Desfecho::OutraEstacao: return kAvisoOutraEstacao;
    case Desfecho::Feito: break;
    }
    return "";
}

}  // namespace

Preparacao PreparaCalculo(db::Connection& conexao, int esperaSegundos) {
    Preparacao p;
    const Desfecho contas = executaPasso(esperaSegundos, [&](int segundos) {
        p.lancamentosAcertados = core::AcertaContasPendentes(conexao, segundos);
    });
    const Desfecho receitas = executaPasso(esperaSegundos, [&](int segundos) {
        p.codigosRefeitos = PreparaCodigosReceita(conexao, segundos);
    });
    p.aviso = aviso(contas != Desfecho::Feito ? contas : receitas);  // one line for both
    return p;
}

}  // namespace edumetra::statements

#include "statements/PreparacaoCalculo.h"

#include <ibase.h>

#include <functional>

#include "core/AcertaContasBancarias.h"
#include "platform/db/Error.h"
#include "statements/PreparacaoQuadro1.h"

namespace edumetra::statements {

namespace {

// Times a step is looked at again after another workstation committed the rows it wanted.
constexpr int kTentativas = 5;

enum class Desfecho { Feito, OutraEstacao, SomenteLeitura, SemPermissao };

bool conflito(const db::Error& erro) {
    return erro.hasCode(isc_update_conflict) || erro.hasCode(isc_deadlock) || erro.hasCode(isc_lock_conflict);
}

// Runs one step. Another workstation that committed the rows meanwhile normally did the same
// work: the step looks again and finds nothing (or less) to write.
Desfecho executaPasso(const std::function<void()>& passo) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            passo();
            return Desfecho::Feito;
        } catch (const db::Error& erro) {
            if (erro.hasCode(isc_read_only_database)) return Desfecho::SomenteLeitura;
            if (erro.hasCode(isc_no_priv)) return Desfecho::SemPermissao;
            if (erro.hasCode(isc_lock_timeout)) return Desfecho::OutraEstacao;
            if (!conflito(erro)) throw;
            if (tentativa == kTentativas) return Desfecho::Feito;  // the others keep doing it
        }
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
    const Desfecho contas =
        executaPasso([&] { p.lancamentosAcertados = core::AcertaContasPendentes(conexao, esperaSegundos); });
    const Desfecho receitas =
        executaPasso([&] { p.codigosRefeitos = PreparaCodigosReceita(conexao, esperaSegundos); });
    p.aviso = aviso(contas != Desfecho::Feito ? contas : receitas);  // one line for both
    return p;
}

}  // namespace edumetra::statements

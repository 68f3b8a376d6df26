#pragma once
// Whether a fiscal year's database opens, and why not.

#include <string>
#include <string_view>

#include "core/Ambiente.h"
#include "core/BaseDados.h"

namespace edumetra::core {

struct DiagnosticoBanco {
    bool abre = false;
    std::string caminho;  // the database parameter tried (empty for an unknown code)
    std::string causa;    // Portuguese, one line; empty when it opens
};

// Opens and closes a connection to the database file in place "B" (code "D")
// or "BA" (code "DA"), with the installation's credentials, and tells what
// stopped it: a missing file, a database another program holds, refused
// credentials, an unreachable server, a file that is not a database, ...
// A credentials file that others may read or write is not a missing database:
// that ErroConfiguracao reaches the caller so the user learns what to fix.
DiagnosticoBanco VerificaBanco(std::string_view nomeArquivo, std::string_view codigo,
                               const Ambiente& ambiente = AmbienteDoProcesso());

// VerificaBanco(...).abre: false on any database or path error, and for any other code.
bool BancoExiste(std::string_view nomeArquivo, std::string_view codigo,
                 const Ambiente& ambiente = AmbienteDoProcesso());

// The start-up message for a database that does not open, followed by the path it
// looked at and the cause.
std::string MensagemBancoNaoEncontrado(const DiagnosticoBanco& diagnostico);

// ErroBancoNaoEncontrado whose what() also names the path and the cause.
class ErroBancoInacessivel : public ErroBancoNaoEncontrado {
public:
    explicit ErroBancoInacessivel(const DiagnosticoBanco& diagnostico)
        : mensagem_(MensagemBancoNaoEncontrado(diagnostico)) {}
    const char* what() const noexcept override { return mensagem_.c_str(); }

private:
    std::string mensagem_;
};

}  // namespace edumetra::core

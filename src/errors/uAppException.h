#pragma once
// The application-wide handler of errors that no caller caught: a Portuguese message box
// for each, and after a lost connection the main connection opened again. The program
// carries on afterwards.

#include <exception>

#include "errors/RegrasExcecao.h"

namespace edumetra::errors {

class TfrmAppException {
public:
    // How many times in a row the main connection is reopened after a lost connection
    // before the handler gives up (each failed attempt shows its own box; the next error
    // tries again).
    static constexpr int kTentativasReconexao = 3;

    // Handles one error: its box through the installed interaction, then the list of the
    // connection's parameters and the reconnection when the rule asks for them and the main
    // data module exists.
    void AppException(const std::exception_ptr& erro);

private:
    void reconecta();
};

// Shows a box through the installed interaction (nothing when the rule shows none).
void MostraCaixa(const CaixaErro& caixa);

}  // namespace edumetra::errors

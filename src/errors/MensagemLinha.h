#pragma once
// The one-line Portuguese message of an error that reached the top of a command-line run
// (or of one entry of a batch): what happened in Portuguese and, when the engine's own
// English text helps to find the cause, that text after it as "(detalhe: ...)".

#include <exception>
#include <string>

namespace edumetra::errors {

std::string MensagemDeUmaLinha(const std::exception_ptr& erro);

}  // namespace edumetra::errors

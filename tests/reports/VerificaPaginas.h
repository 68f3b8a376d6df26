#pragma once
// What a signer rejects on a printed page, read from the recording canvas: two texts that
// overlap, a page without its footer ("Página n de m" on the sheet), a page whose body begins
// with figures that no heading above them names.

#include <string>
#include <vector>

#include "platform/report/Document.h"

namespace edumetra::reports::test {

// One line per fault found, naming `nome`, the page and the texts; empty when the pages pass.
std::vector<std::string> defeitosDasPaginas(const report::Document& documento,
                                            const std::string& nome);

}  // namespace edumetra::reports::test

#pragma once
// Writing a report's PDF the way every output of the program is written.

#include <QString>

#include "platform/report/Document.h"
#include "platform/report/Output.h"

namespace edumetra::reports {

// A device or pipe is written in place, a file replaced only once complete, a new file
// honours the umask. Throws std::runtime_error with a Portuguese message naming the file and
// the cause (a full disk, no permission, ...).
void gravaPdf(const report::Document& documento, const QString& caminho,
              const report::PdfOptions& opcoes);

}  // namespace edumetra::reports

#include "reports/ExportaPDF.h"

#include "platform/report/Output.h"

namespace edumetra::reports {

void ExportaPdfRelatorio::ExportaPDF(const std::filesystem::path& arquivo) {
    report::writePdf(relatorio_, QString::fromStdString(arquivo.string()), report::PdfOptions{});
}

}  // namespace edumetra::reports

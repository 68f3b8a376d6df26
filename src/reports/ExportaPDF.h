#pragma once
// A report module's report as the publication exports it: the PDF output of "save as PDF",
// with the document information of published files (author "Zelorin", title "NUVA").

#include <filesystem>

#include "core/Publicacao.h"
#include "platform/report/Report.h"

namespace edumetra::reports {

class ExportaPdfRelatorio : public core::RelatorioExportavel {
public:
    explicit ExportaPdfRelatorio(report::Report& relatorio) : relatorio_(relatorio) {}
    void ExportaPDF(const std::filesystem::path& arquivo) override;

private:
    report::Report& relatorio_;
};

}  // namespace edumetra::reports

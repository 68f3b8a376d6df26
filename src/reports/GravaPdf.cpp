#include "reports/GravaPdf.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "core/Arquivos.h"
#include "core/ErroSistema.h"
#include "core/TextoResumido.h"
#include "platform/report/PdfBytes.h"

namespace edumetra::reports {

void gravaPdf(const report::Document& documento, const QString& caminho,
              const report::PdfOptions& opcoes) {
    const QByteArray bytes = report::pdfBytes(documento, opcoes);
    try {
        core::gravarSaida(
            core::caminhoFs(caminho.toStdString()),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("Não foi possível gravar o arquivo PDF \"" +
                                 core::TextoResumido(caminho.toStdString()) +
                                 "\": " + core::DescricaoErroSistema(e.code().value()) + ".");
    }
}

}  // namespace edumetra::reports

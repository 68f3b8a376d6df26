#include "reports/SaidaRelatorio.h"

#include <filesystem>
#include <stdexcept>

#include "core/Arquivos.h"
#include "core/ErroSistema.h"
#include "core/TextoResumido.h"
#include "platform/report/Canvas.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

namespace edumetra::reports {

void gravaPdf(const report::Document& documento, const QString& caminho, const report::PdfOptions& opcoes) {
    const QByteArray bytes = report::pdfBytes(documento, opcoes);
    try {
        core::gravarSaida(core::caminhoFs(caminho.toStdString()), std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("Não foi possível gravar o arquivo PDF \"" +
                                 core::TextoResumido(caminho.toStdString()) +
                                 "\": " + core::DescricaoErroSistema(e.code().value()) + ".");
    }
}

void SaidaPdf::imprime(report::Report& relatorio, const std::string& titulo) {
    report::PdfOptions opcoes;
    opcoes.title = QString::fromStdString(titulo);
    gravaPdf(report::layoutReport(relatorio), caminho_, opcoes);
}

void SaidaGravacao::imprime(report::Report& relatorio, const std::string&) {
    documento_ = report::layoutReport(relatorio);
    canvas_ = report::RecordingCanvas();
    report::drawDocument(documento_, canvas_);
    ++impressoes_;
}

}  // namespace edumetra::reports

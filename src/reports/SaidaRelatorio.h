#pragma once
// Where a report module sends its report when it prints: the preview window, a PDF file,
// or a recording canvas (tests).

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/RecordingCanvas.h"

namespace edumetra::report {
class Report;
}

namespace edumetra::reports {

// What double-clicking a printed value does on a device that shows the report: `detalhavel`
// says which values answer, `detalha` is called with the one clicked.
struct AcaoValor {
    std::function<bool(const report::ValueOrigin&)> detalhavel;
    std::function<void(const report::ValueOrigin&)> detalha;

    explicit operator bool() const { return detalhavel && detalha; }
};

class SaidaRelatorio {
public:
    virtual ~SaidaRelatorio() = default;
    // Lays the report out (its handlers run) and puts it on the device. `titulo` names the
    // document (window caption, PDF title).
    virtual void imprime(report::Report& relatorio, const std::string& titulo) = 0;
    // The action of the values of the next report shown; a device that shows nothing
    // interactive ignores it.
    virtual void defineAcaoValor(AcaoValor) {}
    // The file name (without extension) a device that saves the report on request suggests.
    virtual void defineNomeSugerido(const std::string&) {}
};

// Writes the report to a PDF file (replaced only once complete).
class SaidaPdf : public SaidaRelatorio {
public:
    explicit SaidaPdf(QString caminho) : caminho_(std::move(caminho)) {}
    void imprime(report::Report& relatorio, const std::string& titulo) override;

private:
    QString caminho_;
};

// Keeps the laid-out document in `destino` (a batch joins several, a window shows it).
class SaidaDocumento : public SaidaRelatorio {
public:
    explicit SaidaDocumento(report::Document& destino) : destino_(destino) {}
    void imprime(report::Report& relatorio, const std::string& titulo) override;

private:
    report::Document& destino_;
};

// Keeps the laid-out document, what was drawn and the values' action, for tests.
class SaidaGravacao : public SaidaRelatorio {
public:
    void imprime(report::Report& relatorio, const std::string& titulo) override;
    void defineAcaoValor(AcaoValor acao) override { acaoValor_ = std::move(acao); }
    void defineNomeSugerido(const std::string& nome) override { nomeSugerido_ = nome; }

    int impressoes() const { return impressoes_; }
    const std::string& nomeSugerido() const { return nomeSugerido_; }
    const AcaoValor& acaoValor() const { return acaoValor_; }
    const report::Document& documento() const { return documento_; }
    const report::RecordingCanvas& canvas() const { return canvas_; }

private:
    int impressoes_ = 0;
    report::Document documento_;
    report::RecordingCanvas canvas_;
    AcaoValor acaoValor_;
    std::string nomeSugerido_;
};

}  // namespace edumetra::reports

#include "platform/report/Output.h"

#include <stdexcept>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/report/Layout.h"
#include "platform/report/PainterCanvas.h"
#include "platform/report/PdfBytes.h"
#include "platform/report/PdfOutline.h"
#include "platform/report/Report.h"

namespace edumetra::report {

namespace {

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

QByteArray xmpMetadata(const PdfOptions& options) {
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
            "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
            "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
            .arg(xmlEscaped(options.title), xmlEscaped(options.author),
                 xmlEscaped(options.creator));
    return xmp.toUtf8();
}

std::runtime_error pdfError(const QString& path, const QString& reason) {
    return std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                                  .arg(path, reason)
                                  .toStdString());
}

// Writes the bytes to the file: a regular file (or a new one) through a temporary file renamed
// over it, so a failure never leaves half a file; a device or pipe (/dev/null, /dev/stdout)
// is written in place, never replaced by a file.
void writeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size())
            throw pdfError(path, device.errorString());
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw pdfError(path, file.errorString());
    if (!file.commit()) throw pdfError(path, file.errorString());
}

}  // namespace

QByteArray pdfBytes(const Document& document, const PdfOptions& options) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(options.resolution);
        writer.setPageLayout(pageLayoutOf(pageSetupOf(document, 0)));
        writer.setCreator(options.creator);
        writer.setTitle(options.title);
        writer.setDocumentXmpMetadata(xmpMetadata(options));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("Não foi possível gerar o PDF: falha ao iniciar o desenho");
        PainterCanvas canvas(painter, &writer);
        drawDocument(document, canvas);
        painter.end();
    }
    return withOutline(bytes, document.outline);
}

void writePdf(const Document& document, const QString& path, const PdfOptions& options) {
    writeFile(path, pdfBytes(document, options));
}

void writePdf(Report& report, const QString& path, const PdfOptions& options) {
    writePdf(layoutReport(report), path, options);
}

}  // namespace edumetra::report

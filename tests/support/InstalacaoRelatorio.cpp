#include "support/InstalacaoRelatorio.h"

#include <utility>

#include <cstdio>
#include <fstream>

#include <QBuffer>
#include <QImage>

#include "platform/db/Statement.h"
#include "platform/rowset/DataPacket.h"

namespace edumetra::reports::test {

Instalacao::Instalacao() { ambiente.pastaPrograma = banco.folder().string() + "/"; }

void Instalacao::lanca(const fixtures::Lancamento& lancamento) {
    auto tr = banco.connection().begin();
    fixtures::insertLancamento(tr, lancamento);
    tr.commit();
}

void Instalacao::executa(const std::string& sql) { banco.execute(sql); }

void Instalacao::quadroPequeno() {
    auto tr = banco.connection().begin();
    fixtures::insertCadcli(
        tr, {.outras = {{"ENDERE", "RUA DAS FLORES, 10"}, {"CGC", "12.345.678/0001-90"}}});
    fixtures::insertReceita(tr, "1112.50.01.00.00", "", "IPTU - PRINCIPAL");
    fixtures::insertReceita(tr, "1711.51.01.00.00", "", "COTA-PARTE DO FPM");
    tr.commit();
    lanca(
        {.balco = "521110101", .codre = "11125001", .debit = "1234567.89", .datae = {2024, 1, 2}});
    lanca(
        {.balco = "621210101", .codre = "11125001", .credi = "1000000.00", .datae = {2024, 3, 20}});
    lanca({.balco = "521120101", .codre = "17115101", .credi = "200000.00", .datae = {2024, 1, 2}});
    lanca({.balco = "621310100", .codre = "17115101", .debit = "50000.00", .datae = {2024, 2, 10}});
}

void Instalacao::emblema(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    auto tr = banco.connection().begin();
    fixtures::insertRow(tr, "LOGO", {{"LOGO", db::Bytes(png.begin(), png.end())}, {"MOSTRA", "S"}});
    tr.commit();
}

void Instalacao::assinaturas(const std::vector<Assinatura>& linhas) {
    rowset::RowSet cds;
    core::Tdm::DefineCamposAssinatura(cds);
    cds.createDataSet();
    for (const Assinatura& a : linhas) {
        cds.append();
        cds.setValue("COD_EMPRESA", a.empresa);
        const std::pair<const char*, bool> lados[] = {
            {"ESQUERDA", a.esquerda}, {"CENTRO", a.centro}, {"DIREITA", a.direita}};
        for (const auto& [lado, marcado] : lados) {
            cds.setValue(std::string("FAZ_") + lado, marcado);
            cds.setValue(std::string("NOME_") + lado, std::string("NOME ") + lado);
            cds.setValue(std::string("CARGO_") + lado, std::string("CARGO ") + lado);
            cds.setValue(std::string("CPF_") + lado, std::string("CPF ") + lado);
        }
        cds.post();
    }
    std::ofstream(banco.folder() / "ARQ2024" / core::kArquivoAssinaturas, std::ios::binary)
        << rowset::toXml(cds);
}

std::string textoData(const db::Date& data) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", data.day, data.month, data.year);
    return texto;
}

}  // namespace edumetra::reports::test

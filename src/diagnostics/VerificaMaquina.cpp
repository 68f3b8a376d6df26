// What the machine itself needs to print: the fonts the layouts are mapped to and a print queue.
#include <algorithm>

#include "diagnostics/Verificacoes.h"
#include "platform/report/FontTable.h"

namespace edumetra::diagnostics {

namespace {

void fontes(const Entrada& entrada, Diagnostico& d) {
    const auto instaladas =
        entrada.familiasInstaladas ? entrada.familiasInstaladas() : std::vector<std::string>{};
    std::string faltam;
    for (const auto& familia : report::mappedFamilies()) {
        const auto nome = familia.toStdString();
        if (std::find(instaladas.begin(), instaladas.end(), nome) == instaladas.end())
            faltam += (faltam.empty() ? "" : ", ") + nome;
    }
    if (faltam.empty())
        d.ok("Fontes", "Liberation e DejaVu instaladas");
    else
        d.aviso("Fontes", "faltam " + faltam +
                              ": os Quadros saem com outra fonte e os textos podem não caber. "
                              "O que fazer: apt install fonts-liberation2 fonts-dejavu-core.");
}

void impressoras(const Entrada& entrada, Diagnostico& d) {
    const auto filas = entrada.impressoras ? entrada.impressoras() : std::vector<std::string>{};
    if (filas.empty()) {
        d.aviso("Impressora",
                "nenhuma fila de impressão: os Quadros podem ser vistos e salvos em PDF, não "
                "impressos em papel. O que fazer: apt install cups e adicione a impressora "
                "(lpadmin ou as configurações de impressão do sistema).");
        return;
    }
    std::string lista;
    for (const auto& fila : filas) lista += (lista.empty() ? "" : ", ") + fila;
    d.ok("Impressora", lista);
}

}  // namespace

void verificaMaquina(const Entrada& entrada, Diagnostico& d) {
    fontes(entrada, d);
    impressoras(entrada, d);
}

}  // namespace edumetra::diagnostics

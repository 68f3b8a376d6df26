#pragma once
// An installation (NUVA.INI, ARQ2024/NUVA2024.FDB) holding a small Quadro 1: one tax
// collected and forecast, one federal transfer withheld for FUNDEB; the main data module over
// it.

#include <memory>
#include <string>
#include <vector>

#include "core/Ambiente.h"
#include "core/BaseDados.h"
#include "reports/SaidaRelatorio.h"
#include "reports/uDm_QuadroEnsino1.h"
#include "support/Fixtures.h"
#include "support/InteracaoGravada.h"
#include "support/TempDatabase.h"

namespace edumetra::reports::test {

// A signature row of the stored signature file.
struct Assinatura {
    std::string empresa;
    bool esquerda = false, centro = false, direita = false;
};

class Instalacao {
public:
    Instalacao();

    void lanca(const fixtures::Lancamento& lancamento);
    void executa(const std::string& sql);
    // The small Quadro 1 of these tests; last ledger date 20/03/2024.
    void quadroPequeno();
    // A PNG emblem `largura` x `altura` pixels in table LOGO.
    void emblema(int largura, int altura);
    // The signature file as the configuration dialog leaves it in the data folder; names read
    // "NOME <side>", offices "CARGO <side>", CPFs "CPF <side>".
    void assinaturas(const std::vector<Assinatura>& linhas);

    const std::filesystem::path& pasta() const { return banco.folder(); }
    void fechaBanco() { banco.close(); }

    fixtures::TempDatabase banco{{.ano = 2024}};
    core::Ambiente ambiente;
};

// "dd/mm/yyyy" for a date.
std::string textoData(const db::Date& data);

// The main data module and a report module over an installation, printing to a recording.
// `entrada` names the list entry whose fiscal-year settings the period dialog would set.
template <class Modulo>
class Impressao {
public:
    explicit Impressao(Instalacao& instalacao, const std::string& entrada = "")
        : tdm(instalacao.ambiente), modulo(tdm.DataBase(), instalacao.ambiente) {
        core::definirDm(&tdm);
        if (!entrada.empty()) modulo.Exercicio = 2024;
        auto gravacao = std::make_unique<SaidaGravacao>();
        saida = gravacao.get();
        modulo.DefineSaida(std::move(gravacao));
    }
    ~Impressao() { core::definirDm(nullptr); }
    Impressao(const Impressao&) = delete;
    Impressao& operator=(const Impressao&) = delete;

    // imprime from 1 January 2024 to the end of the first quarter (or to `fim`).
    bool imprime(const db::Date& fim = {2024, 3, 31}) {
        return modulo.imprime("01/01/2024", textoData(fim), {2024, 1, 1}, fim, true, "");
    }
    const report::RecordingCanvas& canvas() const { return saida->canvas(); }

    core::Tdm tdm;
    Modulo modulo;
    SaidaGravacao* saida = nullptr;
};

using ImpressaoQuadro1 = Impressao<TdmQuadroEnsino1>;

}  // namespace edumetra::reports::test

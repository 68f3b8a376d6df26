#pragma once
// An installation (NUVA.INI, ARQ2024/NUVA2024.FDB) holding a small Quadro 1: one tax
// collected and forecast, one federal transfer withheld for FUNDEB; the main data module over
// it, and an interaction that records questions and wait windows.

#include <memory>
#include <string>
#include <vector>

#include "core/Ambiente.h"
#include "core/BaseDados.h"
#include "core/Interacao.h"
#include "reports/uDm_QuadroEnsino1.h"
#include "support/Fixtures.h"
#include "support/TempDatabase.h"

namespace edumetra::reports::teste {

// Answers every question with `resposta`; counts wait windows opened and closed.
class InteracaoTeste : public core::Interacao {
public:
    explicit InteracaoTeste(bool resposta = false);
    ~InteracaoTeste() override;

    core::Botao mensagem(const std::string& texto, core::TipoMensagem, core::Botoes, const std::string&) override;
    bool pergunta(const std::string& titulo, const std::string& texto, bool padraoSim) override;
    std::unique_ptr<core::JanelaEspera> mostraEspera() override;

    bool resposta;
    std::vector<std::string> perguntas;
    int esperasAbertas = 0;
    int esperasFechadas = 0;
};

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

// The main data module and the Quadro 1 module over an installation, printing to a recording.
class ImpressaoQuadro1 {
public:
    explicit ImpressaoQuadro1(Instalacao& instalacao);
    ~ImpressaoQuadro1();

    // imprime for the first quarter of 2024 (or up to `fim`).
    bool imprime(const db::Date& fim = {2024, 3, 31});
    const report::RecordingCanvas& canvas() const { return saida->canvas(); }

    core::Tdm tdm;
    TdmQuadroEnsino1 modulo;
    SaidaGravacao* saida = nullptr;
};

}  // namespace edumetra::reports::teste

#pragma once
// The user of the tests: an interaction that answers every question the same way and keeps
// what it was shown (messages, questions, wait windows and their lines). Header-only: its
// users link edumetra_core.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Interacao.h"

namespace edumetra::fixtures {

struct Pergunta {
    std::string titulo, texto;
    bool padraoSim;
};

// Answers every question with `resposta` (or by `responde`, when set) and every message with
// OK; installed as the interaction while it lives.
class InteracaoGravada : public core::Interacao {
public:
    explicit InteracaoGravada(bool resposta_ = false) : resposta(resposta_) {
        core::definirInteracao(this);
    }
    ~InteracaoGravada() override { core::definirInteracao(nullptr); }
    InteracaoGravada(const InteracaoGravada&) = delete;
    InteracaoGravada& operator=(const InteracaoGravada&) = delete;

    core::Botao mensagem(const std::string& texto, core::TipoMensagem, core::Botoes,
                         const std::string& titulo) override {
        mensagens.push_back(texto);
        caixas.push_back(titulo + "|" + texto);
        eventos.push_back("mensagem: " + texto);
        if (aoMostrar) aoMostrar();
        return core::OK;
    }
    bool pergunta(const std::string& titulo, const std::string& texto, bool padraoSim) override {
        perguntas.push_back({titulo, texto, padraoSim});
        eventos.push_back("pergunta: " + titulo);
        return responde ? responde(perguntas.back()) : resposta;
    }
    std::unique_ptr<core::JanelaEspera> mostraEspera() override {
        ++esperasAbertas;
        eventos.push_back("espera");
        return std::make_unique<Espera>(*this);
    }

    // The titles of the questions asked, in order.
    std::vector<std::string> titulosDasPerguntas() const {
        std::vector<std::string> titulos;
        for (const Pergunta& p : perguntas) titulos.push_back(p.titulo);
        return titulos;
    }

    bool resposta;
    // Set: the answer to each question, instead of `resposta`.
    std::function<bool(const Pergunta&)> responde;
    std::vector<Pergunta> perguntas;
    // The text of every message, in order; `caixas` holds each as "<caption>|<text>".
    std::vector<std::string> mensagens;
    std::vector<std::string> caixas;
    // Runs while a message is up, before the user answers it.
    std::function<void()> aoMostrar;
    int esperasAbertas = 0;
    int esperasFechadas = 0;
    // What the user saw, in order: "pergunta: <title>", "espera", "linha: <wait line>",
    // "cancelar oferecido", "fim da espera", "mensagem: <text>".
    std::vector<std::string> eventos;
    // Non-empty: the user presses "Cancelar" as soon as a wait line containing this appears.
    std::string cancelaNaLinha;
    // The user presses "Cancelar" as soon as a wait window offers it.
    bool cancelaAoOferecer = false;

private:
    class Espera : public core::JanelaEspera {
    public:
        explicit Espera(InteracaoGravada& dono) : dono_(dono) {}
        ~Espera() override {
            ++dono_.esperasFechadas;
            dono_.eventos.push_back("fim da espera");
        }
        void texto(const std::string& linha) override {
            dono_.eventos.push_back("linha: " + linha);
            if (cancela_ && !dono_.cancelaNaLinha.empty() &&
                linha.find(dono_.cancelaNaLinha) != std::string::npos)
                std::exchange(cancela_, nullptr)();
        }
        void permiteCancelar(std::function<void()> cancela) override {
            dono_.eventos.push_back("cancelar oferecido");
            if (dono_.cancelaAoOferecer) {
                cancela();
                return;
            }
            cancela_ = std::move(cancela);
        }

    private:
        InteracaoGravada& dono_;
        std::function<void()> cancela_;
    };
};

}  // namespace edumetra::fixtures

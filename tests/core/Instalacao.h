#pragma once
// A laid-out installation (NUVA.INI, ARQ2024/NUVA2024.FDB) for tests of the main data
// module, and an interaction that records the questions it is asked.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Ambiente.h"
#include "core/Interacao.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::core::test {

struct Instalacao {
    fixtures::TempDatabase banco{{.ano = 2024}};
    Ambiente ambiente = ambienteDe(banco.folder());

    static Ambiente ambienteDe(const std::filesystem::path& pasta) {
        Ambiente a;
        a.pastaPrograma = pasta.string() + "/";
        return a;
    }
    // The data folder of the year (place "D").
    std::filesystem::path pastaDados() const { return banco.folder() / "ARQ2024"; }

    void executa(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        auto tr = banco.connection().begin();
        db::execute(tr, sql, valores);
        tr.commit();
    }
    // First column of every row.
    std::vector<db::Value> coluna(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        auto tr = banco.connection().begin();
        db::Statement consulta(tr, sql);
        for (std::size_t i = 0; i < valores.size(); ++i) consulta.bind(i, valores[i]);
        consulta.execute();
        std::vector<db::Value> resultado;
        while (consulta.next()) resultado.push_back(consulta[0]);
        tr.commit();
        return resultado;
    }
};

struct Pergunta {
    std::string titulo, texto;
    bool padraoSim;
};

// Answers every question with `resposta` and keeps what was asked; installed while it lives.
class InteracaoGravada : public Interacao {
public:
    explicit InteracaoGravada(bool resposta_ = false) : resposta(resposta_) { definirInteracao(this); }
    ~InteracaoGravada() override { definirInteracao(nullptr); }

    Botao mensagem(const std::string& texto, TipoMensagem, Botoes, const std::string&) override {
        mensagens.push_back(texto);
        return OK;
    }
    bool pergunta(const std::string& titulo, const std::string& texto, bool padraoSim) override {
        perguntas.push_back({titulo, texto, padraoSim});
        return resposta;
    }
    std::unique_ptr<JanelaEspera> mostraEspera() override { return std::make_unique<JanelaEspera>(); }

    bool resposta;
    std::vector<Pergunta> perguntas;
    std::vector<std::string> mensagens;
};

}  // namespace edumetra::core::test

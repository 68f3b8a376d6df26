#pragma once
// "Publicar todos": the statements of a quarter's batch published together after the combined
// preview, with one question, one right check and a summary of what was stored.

#include <string>
#include <utility>
#include <vector>

#include "core/Publicacao.h"
#include "platform/report/Document.h"

namespace edumetra::publish {
class Publicador;
}

namespace edumetra::ui {

// One statement of the batch: its name in the list ("QUADRO 1"), its publication keys and
// its laid-out pages.
struct QuadroAPublicar {
    std::string quadro;
    core::PedidoPublicacao pedido;
    const report::Document* documento = nullptr;
};

// What a batch publication did, statement by statement.
struct ResumoPublicacao {
    std::vector<std::string> publicados;
    std::vector<std::string> substituidos;
    std::vector<std::pair<std::string, std::string>> naoPublicados;  // statement, why
};

// The summary the user reads afterwards: published, replaced, not published and why.
std::string textoResumo(const ResumoPublicacao& resumo, const std::string& periodo,
                        const std::string& exercicio);

// Publishes every statement (each its own PDF and row); a statement that fails is noted with
// its reason and the others go on.
ResumoPublicacao publicaQuadros(publish::Publicador& publicador,
                                const std::vector<QuadroAPublicar>& quadros);

// After the combined preview of quarter `periodo`: when the entity takes part in the portal
// and the user may publish (checked once), asks "PUBLICAR WEB ?" once, publishes the statements
// and shows the summary; `naoImpressos` (statement, why) are listed as not published.
void ofereceEPublicaTodos(publish::Publicador& publicador, db::Connection& conexao,
                          const std::vector<QuadroAPublicar>& quadros,
                          const std::vector<std::pair<std::string, std::string>>& naoImpressos,
                          const std::string& periodo);

}  // namespace edumetra::ui

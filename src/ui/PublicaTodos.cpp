#include "ui/PublicaTodos.h"

#include <exception>

#include "core/Interacao.h"
#include "core/funcoes.h"
#include "platform/report/Output.h"
#include "publish/Publicador.h"

namespace edumetra::ui {

namespace {

// A batch statement's pages as the publication exports them.
class DocumentoExportavel : public core::RelatorioExportavel {
public:
    explicit DocumentoExportavel(const report::Document& documento) : documento_(documento) {}
    void ExportaPDF(const std::filesystem::path& arquivo) override {
        report::writePdf(documento_, QString::fromStdString(arquivo.string()),
                         report::PdfOptions{});
    }

private:
    const report::Document& documento_;
};

std::string primeiraLinha(const std::string& texto) { return texto.substr(0, texto.find('\n')); }

std::string lista(const std::vector<std::string>& quadros) {
    std::string texto;
    for (const auto& q : quadros) texto += (texto.empty() ? "" : ", ") + q;
    return texto;
}

}  // namespace

std::string textoResumo(const ResumoPublicacao& resumo, const std::string& periodo,
                        const std::string& exercicio) {
    std::string texto =
        "Portal da Transparência - trimestre \"" + periodo + "\" de " + exercicio + ":\n";
    if (!resumo.publicados.empty())
        texto += "\nPublicados (" + std::to_string(resumo.publicados.size()) +
                 "): " + lista(resumo.publicados) + "\n";
    if (!resumo.substituidos.empty())
        texto += "\nPublicados no lugar da publicação anterior (" +
                 std::to_string(resumo.substituidos.size()) + "): " + lista(resumo.substituidos) +
                 "\n";
    if (!resumo.naoPublicados.empty()) {
        texto += "\nNão publicados (" + std::to_string(resumo.naoPublicados.size()) + "):\n";
        for (const auto& [quadro, motivo] : resumo.naoPublicados)
            texto += quadro + ": " + motivo + "\n";
    }
    return texto;
}

ResumoPublicacao publicaQuadros(publish::Publicador& publicador,
                                const std::vector<QuadroAPublicar>& quadros) {
    ResumoPublicacao resumo;
    for (const QuadroAPublicar& q : quadros) {
        try {
            DocumentoExportavel relatorio(*q.documento);
            if (publicador.Publica(q.pedido, relatorio) == publish::ResultadoPublicacao::Publicado)
                resumo.publicados.push_back(q.quadro);
            else
                resumo.substituidos.push_back(q.quadro);
        } catch (const std::exception& e) {
            resumo.naoPublicados.emplace_back(q.quadro, primeiraLinha(e.what()));
        }
    }
    return resumo;
}

void ofereceEPublicaTodos(publish::Publicador& publicador, db::Connection& conexao,
                          const std::vector<QuadroAPublicar>& quadros,
                          const std::vector<std::pair<std::string, std::string>>& naoImpressos,
                          const std::string& periodo) {
    if (quadros.empty() || !publicador.PodePublicar(conexao)) return;
    const std::string pergunta = "Deseja publicar ou republicar os " +
                                 std::to_string(quadros.size()) + " quadros do trimestre \"" +
                                 periodo + "\" no Portal da Transparência?";
    if (!core::interacao().pergunta("PUBLICAR WEB ?", pergunta, false)) return;
    ResumoPublicacao resumo = publicaQuadros(publicador, quadros);
    for (const auto& [quadro, motivo] : naoImpressos)
        resumo.naoPublicados.emplace_back(quadro, "não impresso: " + motivo);
    core::Mensagem(
        textoResumo(resumo, periodo, quadros.front().pedido.exercicio),
        resumo.naoPublicados.empty() ? core::TipoMensagem::Informacao : core::TipoMensagem::Aviso,
        core::Botao::OK);
}

}  // namespace edumetra::ui

#include "cli/ArquivosLidos.h"

#include "core/Arquivos.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/DiretorioIni.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "platform/db/Connection.h"

namespace edumetra::cli {

namespace fs = std::filesystem;

namespace {

void acrescentaBancoLocal(std::vector<fs::path>& lidos, const std::string& caminho) {
    if (!caminho.empty() && !db::isServerPath(caminho)) lidos.push_back(core::caminhoFs(caminho));
}

}  // namespace

std::vector<fs::path> arquivosLidos(const core::Ambiente& ambiente) {
    std::vector<fs::path> lidos;
    const auto pastaIni = core::caminhoFs(core::DiretorioIni(core::kArquivoConfiguracao, ambiente));
    lidos.push_back(core::localizarArquivo(pastaIni, core::kArquivoConfiguracao));
    lidos.push_back(core::localizarArquivo(core::caminhoFs(ambiente.pastaBase()), core::kArquivoCredenciais));
    acrescentaBancoLocal(lidos, core::CaminhoBancoAtual(ambiente));
    try {
        acrescentaBancoLocal(lidos, core::CaminhoBancoAnterior(ambiente));
    } catch (const std::exception&) {
        // a year that is not a number has no previous database to protect
    }
    return lidos;
}

void recusaSaidaSobreArquivoLido(const std::string& saida, const std::vector<fs::path>& lidos) {
    if (saida.empty()) return;
    const auto arquivo = core::caminhoFs(saida);
    std::error_code erro;
    if (!fs::exists(arquivo, erro)) return;
    for (const auto& lido : lidos) {
        if (fs::equivalent(arquivo, lido, erro) && !erro)
            throw core::ErroUsuario("O arquivo de saída \"" + core::TextoResumido(saida) +
                                    "\" é um arquivo que o programa lê (" +
                                    core::TextoResumido(lido.filename().string()) +
                                    "); escolha outro arquivo de saída.");
    }
}

}  // namespace edumetra::cli

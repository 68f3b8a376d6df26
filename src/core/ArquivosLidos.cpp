#include "core/ArquivosLidos.h"

#include <exception>
#include <functional>

#include "core/Arquivos.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/DiretorioIni.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "platform/db/Connection.h"

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

// Adds the file `encontra` names; a configuration that cannot tell it adds nothing.
void acrescenta(std::vector<fs::path>& lidos, const std::function<fs::path()>& encontra) {
    try {
        auto arquivo = encontra();
        if (!arquivo.empty()) lidos.push_back(std::move(arquivo));
    } catch (const std::exception&) {
        // nothing to protect that this configuration could name
    }
}

fs::path bancoLocal(const std::string& caminho) {
    if (caminho.empty() || db::isServerPath(caminho)) return {};
    return caminhoFs(caminho);
}

}  // namespace

std::vector<fs::path> arquivosLidos(const Ambiente& ambiente) {
    std::vector<fs::path> lidos;
    acrescenta(lidos, [&] {
        return localizarArquivo(caminhoFs(DiretorioIni(kArquivoConfiguracao, ambiente)),
                                kArquivoConfiguracao);
    });
    acrescenta(lidos, [&] {
        return localizarArquivo(caminhoFs(ambiente.pastaBase()), kArquivoCredenciais);
    });
    acrescenta(lidos, [&] { return bancoLocal(CaminhoBancoAtual(ambiente)); });
    acrescenta(lidos, [&] { return bancoLocal(CaminhoBancoAnterior(ambiente)); });
    return lidos;
}

void recusaSaidaSobreArquivoLido(const fs::path& saida, const std::vector<fs::path>& lidos) {
    if (saida.empty()) return;
    std::error_code erro;
    if (!fs::exists(saida, erro)) return;
    for (const auto& lido : lidos) {
        if (fs::equivalent(saida, lido, erro) && !erro)
            throw ErroUsuario("O arquivo de saída \"" + TextoResumido(saida.string()) +
                              "\" é um arquivo que o programa lê (" +
                              TextoResumido(lido.filename().string()) +
                              "); escolha outro arquivo de saída.");
    }
}

void recusaSaidaSobreArquivoLido(const fs::path& saida) {
    std::error_code erro;
    if (saida.empty() || !fs::exists(saida, erro)) return;
    recusaSaidaSobreArquivoLido(saida, arquivosLidos(AmbienteDoProcesso()));
}

}  // namespace edumetra::core

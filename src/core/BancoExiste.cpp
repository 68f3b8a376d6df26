#include "core/BancoExiste.h"

#include <ibase.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "core/Arquivos.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/ErroConfiguracao.h"
#include "core/TextoResumido.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace edumetra::core {

namespace {

std::string lugarDoCodigo(std::string_view codigo) {
    std::string maiusculo(codigo);
    for (auto& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (maiusculo == "D") return "B";
    if (maiusculo == "DA") return "BA";
    return {};
}

std::string primeirasLinhas(const std::string& texto) {
    std::string linha;
    for (char c : texto) linha += c == '\n' ? ' ' : c;
    return TextoResumido(linha, 200);
}

// What a local file says about itself when the engine did not open it.
std::string causaDoArquivoLocal(const std::string& caminho) {
    std::error_code erro;
    const auto arquivo = caminhoFs(caminho);
    if (!std::filesystem::exists(arquivo, erro)) return "o arquivo não existe";
    if (!std::filesystem::is_regular_file(arquivo, erro)) return "o caminho não é um arquivo";
    // Smaller than the smallest database page: the engine fails reading it, not on its format.
    if (std::filesystem::file_size(arquivo, erro) < 1024 && !erro)
        return "o arquivo não é uma base de dados Firebird";
    return {};
}

// The server part of a "host:path" or "host/port:path" database parameter.
std::string servidorDe(const std::string& caminho) { return caminho.substr(0, caminho.find(':')); }

// A server reports the cause of a failed open only as its system's text (the error number
// stays on the server): the wording of Linux and of Windows for a missing file or folder.
bool arquivoAusenteNoServidor(const std::string& texto) {
    for (const char* ausente :
         {"No such file or directory", "cannot find the file", "cannot find the path"})
        if (texto.find(ausente) != std::string::npos) return true;
    return false;
}

std::string causaDoErro(const db::Error& erro, const std::string& caminho, int tempoConexao) {
    const bool servidor = db::isServerPath(caminho);
    if (!servidor) {
        auto causa = causaDoArquivoLocal(caminho);
        if (!causa.empty()) return causa;
    }
    // A server that accepts the connection and never answers ends the wait this way too.
    if (servidor && erro.hasCode(isc_connect_reject))
        return "o servidor de banco de dados \"" + TextoResumido(servidorDe(caminho), 80) +
               "\" não respondeu em " + std::to_string(tempoConexao) +
               (tempoConexao == 1 ? " segundo" : " segundos") +
               " ou recusou a conexão (o tempo de espera é a chave TempoConexao da seção [NUVA] do "
               "NUVA.INI); verifique se o servidor está ligado e acessível e tente novamente";
    if (erro.hasCode(isc_already_opened) || erro.hasCode(isc_lock_timeout))
        return "a base está aberta por outro programa (por exemplo, o Edumetra ou outro sistema "
               "do NUVA nesta máquina); feche-o e tente novamente";
    if (erro.hasCode(isc_login)) return "o usuário ou a senha da base de dados não foram aceitos";
    if (erro.hasCode(isc_network_error) || erro.hasCode(isc_net_connect_err))
        return "o servidor de banco de dados não respondeu (conexão recusada ou inacessível)";
    if (erro.hasCode(isc_bad_db_format)) return "o arquivo não é uma base de dados Firebird";
    if (erro.hasCode(isc_read_only_database)) return "a base de dados está no modo somente leitura";
    if (erro.hasCode(isc_shutdown)) return "a base de dados está desligada (shutdown)";
    if (servidor && erro.hasCode(isc_io_open_err) && arquivoAusenteNoServidor(erro.what()))
        return "o arquivo não existe no servidor";
    if (erro.hasCode(isc_io_error) || erro.hasCode(isc_io_open_err) ||
        erro.hasCode(isc_io_access_err))
        return "o arquivo não pôde ser aberto para leitura e gravação (permissões ou sistema de "
               "arquivos somente leitura): " +
               primeirasLinhas(erro.what());
    return primeirasLinhas(erro.what());
}

}  // namespace

DiagnosticoBanco VerificaBanco(std::string_view nomeArquivo, std::string_view codigo,
                               const Ambiente& ambiente) {
    DiagnosticoBanco diagnostico;
    const auto lugar = lugarDoCodigo(codigo);
    if (lugar.empty()) {
        diagnostico.causa = "código de lugar desconhecido";
        return diagnostico;
    }
    auto parametros = ParametrosConexao({}, ambiente);
    try {
        parametros.database = Caminho(lugar, LerConfiguracao(ambiente)) + std::string(nomeArquivo);
        diagnostico.caminho = parametros.database;
        auto conexao = db::Connection::open(parametros);
        conexao.close();
        diagnostico.abre = true;
    } catch (const db::Error& erro) {
        diagnostico.causa = causaDoErro(erro, diagnostico.caminho, parametros.connectTimeout);
    } catch (const ErroConfiguracao& erro) {
        diagnostico.causa = erro.what();
    } catch (const std::exception& erro) {
        diagnostico.causa = primeirasLinhas(erro.what());
    }
    return diagnostico;
}

bool BancoExiste(std::string_view nomeArquivo, std::string_view codigo, const Ambiente& ambiente) {
    return VerificaBanco(nomeArquivo, codigo, ambiente).abre;
}

std::string MensagemBancoNaoEncontrado(const DiagnosticoBanco& diagnostico) {
    std::string mensagem = "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.";
    if (!diagnostico.caminho.empty())
        mensagem += " Caminho: " + TextoResumido(diagnostico.caminho, 200) + ".";
    if (!diagnostico.causa.empty()) mensagem += " Causa: " + diagnostico.causa + ".";
    return mensagem;
}

}  // namespace edumetra::core

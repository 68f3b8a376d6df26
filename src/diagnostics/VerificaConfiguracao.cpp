// NUVA.INI, the fiscal year, the database credentials and the server's port.
#include <filesystem>
#include <fstream>

#include <QTcpSocket>

#include "core/Arquivos.h"
#include "core/Configuracao.h"
#include "core/Credenciais.h"
#include "core/DiretorioIni.h"
#include "core/ErroConfiguracao.h"
#include "core/ExercicioPlausivel.h"
#include "core/TemposEspera.h"
#include "diagnostics/Verificacoes.h"

namespace edumetra::diagnostics {

namespace {

namespace fs = std::filesystem;

constexpr const char* kExemplos = "/usr/share/edumetra/exemplos/";

std::string texto(const fs::path& caminho) {
    const auto u8 = caminho.u8string();
    return std::string(u8.begin(), u8.end());
}

// Which copy of the file the program reads.
std::string origem(const core::Ambiente& ambiente, const std::string& pasta) {
    const auto porUsuario = core::PastaPorUsuario(ambiente);
    if (!porUsuario.empty() && pasta == porUsuario && core::TerminalServicesLigado(ambiente))
        return "cópia deste usuário, TERMINAL_SERVICES=S";
    if (!ambiente.pastaIniDefinida.empty()) return "pasta indicada por --ini ou EDUMETRA_INI_DIR";
    return "pasta do programa";
}

// "/usr/lib/edumetra/NUVA.INI → /etc/edumetra/NUVA.INI" for a link, else the file.
std::string nomeComLink(const fs::path& arquivo) {
    std::error_code erro;
    if (!fs::is_symlink(arquivo, erro)) return texto(arquivo);
    return texto(arquivo) + " → " + texto(core::destinoDoLink(arquivo));
}

bool legivel(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return entrada.good();
}

bool arquivoDeConfiguracao(const Entrada& entrada, Diagnostico& d) {
    const std::string nome(core::kArquivoConfiguracao);
    const auto pasta = core::DiretorioIni(nome, entrada.ambiente);
    const auto arquivo = core::localizarArquivo(core::caminhoFs(pasta), nome);
    const auto descricao = nomeComLink(arquivo) + " (" + origem(entrada.ambiente, pasta) + ")";
    std::error_code erro;
    if (!fs::exists(arquivo, erro)) {
        d.impede("NUVA.INI",
                 "não encontrado: " + descricao + ". O que fazer: copie " + kExemplos +
                     "NUVA.INI.local (base neste computador) ou NUVA.INI.servidor (servidor "
                     "Firebird) para " +
                     texto(core::destinoDoLink(arquivo)) + " e ajuste Ano e Caminho_Base_Dados.");
        return false;
    }
    if (!legivel(arquivo)) {
        d.impede("NUVA.INI", "sem permissão de leitura: " + descricao +
                                 ". O que fazer: chmod 644 no arquivo (ele não guarda senhas).");
        return false;
    }
    d.ok("NUVA.INI", descricao);
    return true;
}

std::optional<std::string> exercicio(const core::IniFile& nuva, Diagnostico& d) {
    const auto ano = nuva.read("NUVA", "Ano");
    if (ano.empty()) {
        d.impede("Exercício",
                 "a chave Ano da seção [NUVA] está vazia ou falta. O que fazer: escreva "
                 "Ano=<exercício atual com quatro dígitos>, por exemplo Ano=2024.");
        return std::nullopt;
    }
    try {
        core::LerExercicio(ano, "[NUVA] Ano");
    } catch (const core::ErroUsuario& e) {
        d.impede("Exercício", std::string(e.what()) + " O que fazer: corrija Ano na seção [NUVA].");
        return std::nullopt;
    }
    d.ok("Exercício", ano + ": base " + core::Caminho("B", nuva) + core::NomeBanco(ano));
    return ano;
}

void credenciais(const Entrada& entrada, bool servidor, Diagnostico& d) {
    try {
        const auto lidas = core::LerCredenciais(entrada.ambiente);
        if (!lidas.usuario.empty())
            d.ok("Credenciais", "usuário " + lidas.usuario + " (senha não mostrada)");
        else if (servidor)
            d.aviso("Credenciais",
                    "nenhum usuário para o servidor. O que fazer: crie "
                    "edumetra.credenciais ao lado do NUVA.INI (usuario= e senha=, chmod 600) "
                    "ou defina ISC_USER e ISC_PASSWORD.");
        else
            d.ok("Credenciais", "nenhuma (o motor embutido não pede senha)");
    } catch (const core::ErroConfiguracao& e) {
        d.impede("Credenciais", std::string(e.what()) +
                                    " O que fazer: chmod 600 edumetra.credenciais "
                                    "(dono: o usuário que roda o programa).");
    }
}

struct Endereco {
    std::string host;
    quint16 porta = 3050;
};

// "srv01" or "srv01/3051".
Endereco endereco(const std::string& servidor) {
    Endereco e{servidor};
    const auto barra = servidor.find('/');
    if (barra != std::string::npos) {
        e.host = servidor.substr(0, barra);
        try {
            e.porta = static_cast<quint16>(std::stoi(servidor.substr(barra + 1)));
        } catch (const std::exception&) {
        }
    }
    return e;
}

bool servidorResponde(const std::string& servidor, int esperaMs, Diagnostico& d) {
    const auto alvo = endereco(servidor);
    QTcpSocket socket;
    socket.connectToHost(QString::fromStdString(alvo.host), alvo.porta);
    const bool conectou = socket.waitForConnected(esperaMs);
    const auto porta = std::to_string(alvo.porta);
    if (!conectou) {
        d.impede("Servidor",
                 alvo.host + " não respondeu na porta " + porta + " em " +
                     std::to_string((esperaMs + 999) / 1000) + " s (" +
                     socket.errorString().toStdString() +
                     "). O que fazer: no servidor, veja se o Firebird está ativo (systemctl "
                     "status firebird3.0) e aceita conexões da rede (RemoteBindAddress em "
                     "firebird.conf), a porta " +
                     porta + " no firewall e [NUVA] Servidor.");
        return false;
    }
    socket.abort();
    d.ok("Servidor", alvo.host + ", porta " + porta + " respondeu");
    return true;
}

}  // namespace

std::optional<std::string> verificaConfiguracao(const Entrada& entrada, Diagnostico& d) {
    if (!arquivoDeConfiguracao(entrada, d)) return std::nullopt;
    std::optional<core::IniFile> lido;
    try {
        lido = core::LerConfiguracao(entrada.ambiente);
    } catch (const std::exception& e) {
        d.impede("NUVA.INI", std::string("não pôde ser lido: ") + e.what());
        return std::nullopt;
    }
    const core::IniFile& nuva = *lido;
    auto ano = exercicio(nuva, d);
    const auto servidor = nuva.read("NUVA", "Servidor");
    if (servidor.empty())
        d.ok("Modo", "local: a base é um arquivo deste computador, aberto pelo motor embutido");
    else
        d.ok("Modo", "servidor " + servidor +
                         (nuva.read("NUVA", "SO_Servidor") == "LINUX" ? " (Linux)" : ""));
    credenciais(entrada, !servidor.empty(), d);
    if (servidor.empty()) return ano;
    int esperaMs = entrada.esperaServidorMs;
    try {
        if (esperaMs <= 0) esperaMs = core::TempoConexao(nuva) * 1000;
    } catch (const core::ErroConfiguracao& e) {
        d.impede("Servidor",
                 std::string(e.what()) + " O que fazer: corrija TempoConexao na seção [NUVA].");
        return std::nullopt;
    }
    if (!servidorResponde(servidor, esperaMs, d)) return std::nullopt;
    return ano;
}

}  // namespace edumetra::diagnostics

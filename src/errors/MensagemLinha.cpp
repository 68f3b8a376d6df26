#include "errors/MensagemLinha.h"

#include <ibase.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/ErroSistema.h"
#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "errors/TextoRegras.h"
#include "platform/db/Error.h"

namespace edumetra::errors {

namespace {

constexpr const char* kAtualizeEstrutura =
    "atualize a estrutura dos arquivos (Módulo Principal, menu Utilitários, Atualização da Base de "
    "Dados)";

// The engine's lines without their leading "-".
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> saida;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        auto fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto::apara(texto.substr(inicio, fim - inicio));
        if (!linha.empty() && linha.front() == '-') linha = texto::apara(linha.substr(1));
        if (!linha.empty()) saida.push_back(linha);
        inicio = fim + 1;
    }
    return saida;
}

// The line after the one that says what is unknown ("Table unknown" / "LOGO").
std::string nomeDepoisDe(const std::vector<std::string>& partes, const std::string& marca) {
    for (std::size_t i = 0; i + 1 < partes.size(); ++i)
        if (texto::maiusculas(partes[i]) == marca) return core::TextoResumido(partes[i + 1], 60);
    return {};
}

// The engine's message on one line, without the lines that say nothing to a person.
std::string detalhe(const std::vector<std::string>& partes) {
    std::string linha;
    for (const auto& parte : partes) {
        if (parte == "Dynamic SQL Error" || parte.rfind("SQL error code", 0) == 0) continue;
        linha += (linha.empty() ? "" : "; ") + parte;
    }
    return linha.empty() ? std::string() : " (detalhe: " + core::TextoResumido(linha, 200) + ")";
}

std::string comDetalhe(const std::string& frase, const std::vector<std::string>& partes) {
    return frase + detalhe(partes);
}

std::string mensagemBanco(const db::Error& e) {
    const auto partes = linhas(e.what());
    switch (e.kind()) {
    case db::ErrorKind::ConnectionLost:
        return comDetalhe("Falha de conexão com a base de dados; tente novamente.", partes);
    case db::ErrorKind::LockConflict:
        return "O registro está em uso por outro usuário; tente novamente mais tarde.";
    case db::ErrorKind::UniqueViolation:
        return comDetalhe("Não foi possível gravar: o registro já existe (violação de chave).",
                          partes);
    case db::ErrorKind::ForeignKeyViolation:
        return comDetalhe("Não foi possível gravar: o registro está ligado a outro(s) cadastro(s).",
                          partes);
    case db::ErrorKind::TableUnknown: {
        const auto nome = nomeDepoisDe(partes, "TABLE UNKNOWN");
        return "A tabela " + (nome.empty() ? std::string() : nome + " ") +
               "não foi encontrada na base de dados: " + kAtualizeEstrutura + ".";
    }
    case db::ErrorKind::ColumnUnknown: {
        const auto nome = nomeDepoisDe(partes, "COLUMN UNKNOWN");
        return "O campo " + (nome.empty() ? std::string() : nome + " ") +
               "não foi encontrado na base de dados: " + kAtualizeEstrutura + ".";
    }
    case db::ErrorKind::Cancelled: return "A operação na base de dados foi cancelada.";
    case db::ErrorKind::Other: break;
    }
    if (e.hasCode(isc_string_truncation))
        return comDetalhe("Um texto é maior do que o campo da base de dados aceita.", partes);
    if (e.hasCode(isc_convert_error))
        return comDetalhe("Um valor da base de dados não é um número ou data válido.", partes);
    if (e.hasCode(isc_arith_except))
        return comDetalhe("Um valor está fora da faixa que a base de dados aceita.", partes);
    if (e.hasCode(isc_login)) return "O usuário ou a senha da base de dados não foram aceitos.";
    if (e.hasCode(isc_no_priv))
        return comDetalhe("O usuário da base de dados não tem permissão para esta operação.",
                          partes);
    return comDetalhe("Erro na base de dados.", partes);
}

// The standard library names only its function ("stoi", "vector::_M_range_check: ..."); the
// program's own invalid-argument errors are sentences.
bool nomeDeFuncao(const std::string& texto) {
    const auto espaco = texto.find(' ');
    return espaco == std::string::npos || (espaco > 0 && texto[espaco - 1] == ':');
}

// The program's own texts, one line.
std::string umaLinha(const std::string& texto) { return core::TextoResumido(texto, 2000); }

}  // namespace

std::string MensagemDeUmaLinha(const std::exception_ptr& erro) {
    if (!erro) return "Erro desconhecido.";
    try {
        std::rethrow_exception(erro);
    } catch (const core::ErroUsuario& e) {
        return umaLinha(e.what());
    } catch (const db::Error& e) {
        return mensagemBanco(e);
    } catch (const std::filesystem::filesystem_error& e) {
        return "Erro de arquivo: " + core::TextoResumido(e.path1().string()) + ": " +
               core::DescricaoErroSistema(e.code().value()) + ".";
    } catch (const std::bad_alloc&) {
        return "Memória insuficiente para concluir a operação.";
    } catch (const std::invalid_argument& e) {
        if (!nomeDeFuncao(e.what())) return umaLinha(e.what());
        return "Data ou número inválido" + detalhe(linhas(e.what())) +
               ".";  // std::stoi and the like
    } catch (const std::out_of_range& e) {
        if (!nomeDeFuncao(e.what())) return umaLinha(e.what());
        return "Valor fora da faixa permitida" + detalhe(linhas(e.what())) + ".";
    } catch (const std::exception& e) {
        return "Erro: " + umaLinha(e.what());
    } catch (...) {
        return "Erro desconhecido.";
    }
}

}  // namespace edumetra::errors

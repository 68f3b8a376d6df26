#include "core/IniFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Arquivos.h"
#include "core/ErroConfiguracao.h"
#include "core/TextoResumido.h"
#include "platform/db/Win1252.h"

namespace edumetra::core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

std::string_view aparar(std::string_view s) {
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

bool mesmoNome(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned minimo = 0, valor = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            minimo = 0x80;
            valor = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            minimo = 0x800;
            valor = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            minimo = 0x10000;
            valor = c & 0x07;
        } else
            return false;
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            valor = (valor << 6) | (d & 0x3F);
        }
        if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

bool soAscii(std::string_view s) {
    return std::ranges::all_of(s, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// "[Name]" → "Name"; anything else → nothing.
std::optional<std::string_view> secaoDaLinha(std::string_view linha) {
    linha = aparar(linha);
    if (linha.empty() || linha.front() != '[') return std::nullopt;
    linha.remove_prefix(1);
    return aparar(linha.substr(0, linha.find(']')));
}

struct LinhaChave {
    std::string_view chave;
    std::size_t inicioValor;  // offset of the value (after "=" and its blanks)
};

std::optional<LinhaChave> chaveDaLinha(std::string_view linha) {
    const auto texto = aparar(linha);
    if (texto.empty() || texto.front() == ';' || texto.front() == '#' || texto.front() == '[')
        return std::nullopt;
    const auto igual = linha.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    auto inicio = igual + 1;
    while (inicio < linha.size() && (linha[inicio] == ' ' || linha[inicio] == '\t')) ++inicio;
    return LinhaChave{aparar(linha.substr(0, igual)), inicio};
}

void exigirLinhaUnica(std::string_view texto, std::string_view oque) {
    if (texto.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("O " + std::string(oque) +
                                    " não pode conter quebra de linha no arquivo de configuração.");
}

}  // namespace

IniFile IniFile::load(const fs::path& arquivo) {
    std::error_code erro;
    const auto estado = fs::status(arquivo, erro);
    if (!fs::exists(estado)) return fromBytes(arquivo, {});
    // A folder would fail half-way through the read, and a pipe or device would block the
    // program waiting for a writer.
    if (!fs::is_regular_file(estado))
        throw ErroConfiguracao(
            "O arquivo de configuração \"" + TextoResumido(arquivo.string(), 200) +
            "\" não é um arquivo comum (é uma pasta, um dispositivo ou um pipe).");
    // The suite's file has a few dozen lines: anything this large is not one, and reading it
    // whole would hold the program for minutes.
    if (fs::file_size(arquivo, erro) > kTamanhoMaximo && !erro)
        throw ErroConfiguracao(
            "O arquivo de configuração \"" + TextoResumido(arquivo.string(), 200) +
            "\" tem mais de 1 MiB e não é um NUVA.INI válido; verifique o arquivo.");
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada)
        throw fs::filesystem_error("Não foi possível ler o arquivo de configuração", arquivo,
                                   std::make_error_code(std::errc::permission_denied));
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw ErroConfiguracao("Não foi possível ler o arquivo de configuração \"" +
                               TextoResumido(arquivo.string(), 200) + "\".");
    }
    return fromBytes(arquivo, bytes);
}

IniFile IniFile::fromBytes(const fs::path& arquivo, const std::string& bytes) {
    IniFile ini;
    ini.arquivo_ = arquivo;
    const bool marca = bytes.starts_with(kMarcaUtf8);
    ini.codificacao_ = (marca || (!soAscii(bytes) && utf8Valido(bytes))) ? Codificacao::Utf8
                                                                         : Codificacao::Win1252;
    std::string_view resto = bytes;
    bool primeiroFim = true;
    while (!resto.empty()) {
        const auto quebra = resto.find_first_of("\r\n");
        Linha linha{std::string(resto.substr(0, quebra)), {}};
        if (quebra == std::string_view::npos) {
            resto = {};
        } else {
            const std::size_t tamanhoFim =
                (resto[quebra] == '\r' && quebra + 1 < resto.size() && resto[quebra + 1] == '\n')
                    ? 2
                    : 1;
            linha.fim = std::string(resto.substr(quebra, tamanhoFim));
            resto.remove_prefix(quebra + tamanhoFim);
            if (primeiroFim) ini.fimPadrao_ = linha.fim;
            primeiroFim = false;
        }
        ini.linhas_.push_back(std::move(linha));
    }
    return ini;
}

std::string IniFile::doArquivo(std::string_view bytes) const {
    if (bytes.starts_with(kMarcaUtf8)) bytes.remove_prefix(kMarcaUtf8.size());
    return codificacao_ == Codificacao::Utf8 ? std::string(bytes) : db::win1252ToUtf8(bytes);
}

std::string IniFile::paraArquivo(std::string_view utf8) const {
    return codificacao_ == Codificacao::Utf8 ? std::string(utf8) : db::utf8ToWin1252(utf8);
}

std::optional<std::size_t> IniFile::linhaDaChave(std::string_view secao,
                                                 std::string_view chave) const {
    bool dentro = false;
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        const auto texto = doArquivo(linhas_[i].texto);
        if (const auto nome = secaoDaLinha(texto)) {
            dentro = mesmoNome(*nome, secao);
        } else if (dentro) {
            const auto linha = chaveDaLinha(texto);
            if (linha && mesmoNome(linha->chave, chave)) return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::ultimaLinhaDaSecao(std::string_view secao) const {
    std::optional<std::size_t> ultima;
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        const auto texto = doArquivo(linhas_[i].texto);
        if (const auto nome = secaoDaLinha(texto)) {
            if (ultima) return ultima;  // end of the first section of that name
            if (mesmoNome(*nome, secao)) ultima = i;
        } else if (ultima && !aparar(texto).empty()) {
            ultima = i;
        }
    }
    return ultima;
}

std::optional<std::string> IniFile::find(std::string_view secao, std::string_view chave) const {
    const auto i = linhaDaChave(secao, chave);
    if (!i) return std::nullopt;
    const auto texto = doArquivo(linhas_[*i].texto);
    const auto linha = chaveDaLinha(texto);
    return std::string(aparar(std::string_view(texto).substr(linha->inicioValor)));
}

std::string IniFile::read(std::string_view secao, std::string_view chave,
                          std::string_view padrao) const {
    auto valor = find(secao, chave);
    return valor ? std::move(*valor) : std::string(padrao);
}

void IniFile::inserir(std::size_t posicao, std::string bytes) {
    if (posicao > 0 && linhas_[posicao - 1].fim.empty()) linhas_[posicao - 1].fim = fimPadrao_;
    linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(posicao),
                   Linha{std::move(bytes), fimPadrao_});
}

void IniFile::write(std::string_view secao, std::string_view chave, std::string_view valor) {
    exigirLinhaUnica(secao, "nome da seção");
    exigirLinhaUnica(chave, "nome da chave");
    exigirLinhaUnica(valor, "valor");
    if (aparar(secao).empty() || secao.find(']') != std::string_view::npos)
        throw std::invalid_argument("Nome de seção inválido no arquivo de configuração: \"" +
                                    std::string(secao) + "\".");
    if (aparar(chave).empty() || chave.find('=') != std::string_view::npos)
        throw std::invalid_argument("Nome de chave inválido no arquivo de configuração: \"" +
                                    std::string(chave) + "\".");

    if (const auto i = linhaDaChave(secao, chave)) {
        // "=" and blanks are ASCII in both encodings: the key's own bytes stay untouched.
        auto& linha = linhas_[*i];
        const auto inicio = chaveDaLinha(linha.texto)->inicioValor;
        linha.texto = linha.texto.substr(0, inicio) + paraArquivo(valor);
        return;
    }
    const auto novaLinha = paraArquivo(chave) + "=" + paraArquivo(valor);
    if (const auto ultima = ultimaLinhaDaSecao(secao)) {
        inserir(*ultima + 1, novaLinha);
    } else {
        inserir(linhas_.size(), "[" + paraArquivo(secao) + "]");
        inserir(linhas_.size(), novaLinha);
    }
}

std::string IniFile::bytes() const {
    std::string saida;
    for (const auto& linha : linhas_) saida += linha.texto + linha.fim;
    return saida;
}

// Through a link (the installed program's NUVA.INI names /etc/edumetra/NUVA.INI) the file it
// names is replaced, and the link stays.
void IniFile::save() const { gravarAtomico(destinoDoLink(arquivo_), bytes()); }

}  // namespace edumetra::core

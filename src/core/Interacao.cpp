#include "core/Interacao.h"

#include <cctype>
#include <iostream>
#include <string_view>

namespace edumetra::core {

namespace {

Interacao* instalada = nullptr;

bool contem(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

std::string minusculo(std::string_view texto) {
    std::string saida(texto);
    for (auto& c : saida) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return saida;
}

// Tags that end a line or a block: they become a blank, other tags vanish.
bool tagDeQuebra(std::string_view tag) {
    std::string nome;
    for (const char c : tag) {
        if (c == '/' && nome.empty()) continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) break;
        nome += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static constexpr std::string_view quebras[] = {"br", "p",  "div", "li",    "tr",   "td",   "th",
                                                   "hr", "ul", "ol",  "table", "h1",   "h2",   "h3",
                                                   "h4", "h5", "h6",  "body",  "head", "title"};
    for (const auto q : quebras)
        if (nome == q) return true;
    return false;
}

// A character entity at the start of texto ("&amp;" ...): its character, or 0.
char entidade(std::string_view texto, std::size_t& tamanho) {
    static constexpr std::pair<std::string_view, char> conhecidas[] = {
        {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
        {"&quot;", '"'}, {"&nbsp;", ' '}, {"&#39;", '\''}};
    for (const auto& [nome, caractere] : conhecidas)
        if (minusculo(texto.substr(0, nome.size())) == nome) {
            tamanho = nome.size();
            return caractere;
        }
    return 0;
}

// The text as one console line: tags out, entities decoded, every run of blanks and
// line breaks made one blank.
std::string umaLinha(std::string_view texto) {
    std::string saida;
    auto acrescenta = [&saida](char c) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!saida.empty() && saida.back() != ' ') saida += ' ';
        } else {
            saida += c;
        }
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        const bool abreTag = c == '<' && i + 1 < texto.size() &&
                             (std::isalpha(static_cast<unsigned char>(texto[i + 1])) ||
                              texto[i + 1] == '/' || texto[i + 1] == '!');
        const auto fimTag = abreTag ? texto.find('>', i) : std::string_view::npos;
        if (fimTag != std::string_view::npos) {
            if (tagDeQuebra(texto.substr(i + 1, fimTag - i - 1))) acrescenta(' ');
            i = fimTag;
            continue;
        }
        std::size_t tamanho = 0;
        if (c == '&') {
            if (const char decodificado = entidade(texto.substr(i), tamanho)) {
                acrescenta(decodificado);
                i += tamanho - 1;
                continue;
            }
        }
        acrescenta(c);
    }
    if (!saida.empty() && saida.back() == ' ') saida.pop_back();
    return saida;
}

class EsperaSemJanela : public JanelaEspera {};

}  // namespace

Botao InteracaoConsole::mensagem(const std::string& texto, TipoMensagem, Botoes botoes,
                                 const std::string&) {
    std::cerr << umaLinha(texto) << std::endl;
    if (botoes & Nao) return Nao;
    if (botoes & OK || botoes == Nenhum) return OK;
    for (unsigned bit = 1; bit != 0; bit <<= 1)
        if (botoes & bit) return static_cast<Botao>(bit);
    return OK;
}

bool InteracaoConsole::pergunta(const std::string& titulo, const std::string& texto, bool) {
    const auto linha = umaLinha(texto);
    std::cerr << (titulo.empty() ? linha : umaLinha(titulo) + ": " + linha) << std::endl;
    return false;
}

std::unique_ptr<JanelaEspera> InteracaoConsole::mostraEspera() {
    return std::make_unique<EsperaSemJanela>();
}

void Interacao::executaEmEspera(const std::function<void(JanelaEspera&)>& tarefa) {
    const auto espera = mostraEspera();
    tarefa(*espera);
}

Interacao& interacao() {
    static InteracaoConsole console;
    return instalada ? *instalada : console;
}

void definirInteracao(Interacao* nova) { instalada = nova; }

bool usaDialogoHtml(const std::string& texto, Botoes botoes) {
    return contem(texto, "<") && botoes == OK && (contem(texto, "</") || contem(texto, "/>"));
}

}  // namespace edumetra::core

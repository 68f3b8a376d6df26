// The rules for errors of the data-access layer and of the other database and record-set
// layers: what the error code says first, then the texts, in the order they are tried.
#include <optional>
#include <string>

#include "errors/RegrasInternas.h"
#include "errors/TextoRegras.h"

namespace edumetra::errors::regras {

using namespace texto;

namespace {

constexpr long long kTudo = 1LL << 40;

CaixaErro caixa(std::string texto, IconeCaixa icone = IconeCaixa::Informacao) {
    CaixaErro c;
    c.texto = std::move(texto);
    c.icone = icone;
    return c;
}

const std::string kRegistroEmUso = std::string("Acesso ao registro foi negado.") + CR + CR +
                                   "O mesmo esta em uso por outro usuário." + CR + CR +
                                   "Verifique, ou tente mais tarde.";
const std::string kRegistroReferenciado = std::string("Não é possivel deletar este registro.") +
                                          CR + "Está sendo utilizado em outro(s) cadastro(s)." +
                                          CR + CR + "Verifique e tente novamente...";

CaixaErro caixaViolacaoChave(std::string_view m) {
    return caixa("Violação de chave primária! Código já existe! Verifique! " + std::string(CR) +
                 std::string(m));
}

// T: the record set's name before ": Field"; F: the field's name between single quotes.
struct CampoTabela {
    std::string campo, tabela;
};
CampoTabela campoTabela(std::string_view m) {
    const auto p = static_cast<long long>(pos("Field", m));
    const auto depois = copia(m, p + 6, kTudo);
    const auto nome = copia(depois, 2, kTudo);
    return {nome.substr(0, nome.find('\'')), copia(m, 1, p - 3)};
}

std::string linhaComoCorrigir(const std::string& menu, const std::string& item,
                              const std::string& fim) {
    return std::string(Q) + "Módulo Principal" + Q + "- Menu " + Q + "Utilitarios" + Q + "-" + Q +
           menu + Q + item + fim;
}

CaixaErro caixaCampoNaoEncontrado(std::string_view m) {
    const auto [campo, tabela] = campoTabela(m);
    auto c = caixa("O Campo " + std::string(Q) + campo + Q + " não foi encontrado na tabela " +
                   tabela + "!! " + CR + "Atualize a estrutura dos arquivos!!!" + CR +
                   "Como: " + linhaComoCorrigir("Atualização da Base de Dados", "", " !!!") + CR +
                   CR + "Caso a atualização não resolver o problema, atualize a " + Q +
                   "Definição das tabelas" + Q + "-" + Q + "TABDEF" + Q + " pelo " + Q +
                   "ATUALIZADOR AUTOMÁTICO" + Q + " ou pela internet no site.");
    c.titulo = "ERRO DE ESTRUTURA";
    return c;
}

CaixaErro caixaTipoCampo(std::string_view m) {
    const auto [campo, tabela] = campoTabela(m);
    auto c = caixa("O Tipo do Campo " + std::string(Q) + campo + Q + " foi modificado !!  " + CR +
                   "Atualize a estrutura dos arquivos!!!" + CR + "Entre no " +
                   linhaComoCorrigir("Correção da Base de Dados",
                                     std::string(" - ") + Q + "Correção da Estrutura" + Q, "!!!") +
                   CR + CR + "Caso a atualização não resolver o problema, atualize a " + Q +
                   "Definição das tabelas" + Q + " pela internet no site.");
    c.titulo = "ERRO DE ESTRUTURA";
    return c;
}

std::string campoObrigatorio(const std::string& nome) {
    return "O Campo " + nome + " deve ser preenchido!!";
}

// V is not a valid value for field 'F'. The allowed range is L to U
CaixaErro caixaFaixa(std::string_view m) {
    const auto p1 = static_cast<long long>(pos("is not a valid value for field", m));
    const auto p2 = static_cast<long long>(pos("The allowed range is", m));
    // The "to" between the bounds: searched after p2, so that a field or value holding
    // "to" does not cut the bounds.
    const auto p3 =
        static_cast<long long>(pos("to", m, static_cast<std::size_t>(p2 > 0 ? p2 + 20 : 1)));
    const auto valor = apara(copia(m, 1, p1 - 1));
    auto campo = apara(copia(m, p1 + 32, p2 - p1 - 35));
    const auto menor = apara(copia(m, p2 + 20, p3 - (p2 + 20)));
    const auto maior = apara(copia(m, p3 + 2, kTudo));
    if (campo == "PercConsumo") campo = "Percentual de Consumo";
    if (campo == "PercPerda") campo = "Percentual da Perda";
    return caixa("O Valor Informado de: <" + valor + "%> é Inválido!!  O Valor do Campo  <" +
                 campo + ">  deve estar entre  <" + menor + ">  e  <" + maior + "%>");
}

// The part of M from the line that names the unknown object (M itself when absent), without
// the "-" with which Firebird begins each line after the first.
std::string desde(std::string_view m, std::string_view marca) {
    const auto p = pos(marca, maiusculas(m));
    std::string r(p ? m.substr(p - 1) : m);
    for (std::size_t i = 0; (i = r.find("\n-", i)) != std::string::npos; ++i) r.erase(i + 1, 1);
    return r;
}

std::optional<CaixaErro> porCondicao(std::string_view m, CondicaoBanco condicao, bool acessoDados) {
    switch (condicao) {
    case CondicaoBanco::ConexaoPerdida: return caixaFalhaConexao(m, !acessoDados);
    case CondicaoBanco::RegistroBloqueado: return caixa(kRegistroEmUso);
    case CondicaoBanco::ViolacaoChave: return caixaViolacaoChave(m);
    case CondicaoBanco::RegistroReferenciado: return caixa(kRegistroReferenciado);
    case CondicaoBanco::TabelaDesconhecida:
        return caixaTabelaDesconhecida(desde(m, "TABLE UNKNOWN"));
    case CondicaoBanco::ColunaDesconhecida:
        return caixaColunaDesconhecida(desde(m, "COLUMN UNKNOWN"));
    case CondicaoBanco::Nenhuma: break;
    }
    return std::nullopt;
}

}  // namespace

CaixaErro regraBanco(std::string_view m, CondicaoBanco condicao, bool acessoDados) {
    if (auto c = porCondicao(m, condicao, acessoDados)) return *c;
    const auto maior = maiusculas(m);
    const auto minusc = minusculas(m);
    if (acessoDados && contem(minusc, "cannot load vendor library") &&
        contem(minusc, "architecture"))
        return caixa(
            "DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma "
            "versão e 32 bits (x86)." +
                std::string(CR) + CR + std::string(m),
            IconeCaixa::Erro);
    if (contem(m, "Field") && contem(maior, "NOT FOUND")) return caixaCampoNaoEncontrado(m);
    if (contem(m, "Field") && contem(maior, "IS NOT OF THE EXPECTED TYPE"))
        return caixaTipoCampo(m);
    if (m == "Key violation")
        return caixa("Não foi possível inserir este Registro. Violação de Chave!!",
                     IconeCaixa::Aviso);
    if (m == "Master has detail records. Cannot delete or modify.")
        return caixa(kRegistroReferenciado);
    if (contem(m, "a valid date")) return caixa("Data inválida, favor redigitá-la.");
    if (const auto p = static_cast<long long>(pos("must have a value", m)))
        return caixa(campoObrigatorio(copia(m, 7, p - 8)));
    if (contem(m, "Record locked by another user")) return caixa(kRegistroEmUso);
    if (m == "Record/Key deleted") return caixa("Este registro foi excluído por outro usuário!!");
    if (contem(m, "Field value required")) {
        const auto p = static_cast<long long>(pos("Field:", m));
        return caixa(campoObrigatorio(copia(m, p + 7, p + 27)));
    }
    if (m == "Cannot perform this operation on a closed dataset")
        return caixa("Um Arquivo utilizado por esta janela não está Aberto!!");
    if (contem(m, "There is no default printer currently selected"))
        return caixa("ATENÇÃO! Não existe impressora instala ou definida como padrão.");
    if (contem(m, "Table does not exist")) {
        const auto p = static_cast<long long>(pos("File:", m));
        return caixa("O Arquivo não existe. -> " + copia(m, p + 6, kTudo));
    }
    if (contem(m, "Dataset not in edit or insert mode"))
        return caixa("O Arquivo não está em modo edição ou inserção!!");
    if (contem(m, "Cannot focus a disable"))
        return caixa("Não é possível focar uma janela invisível ou inexistente!!");
    if (contem(m, "empty dataset")) return caixa("Operação inválida em uma tabela vazia!!");
    if (contem(m, "Circular datalinks are not")) return caixa("Ocorreu um Circular Datalink!!");
    if (contem(m, "is not a valid floating point"))
        return caixa("Número inválido favor redigitá-lo!");
    if (contem(m, "Key violation")) return caixaViolacaoChave(m);
    if (contem(m, "Invalid input value."))
        return caixa(
            "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o "
            "conteúdo anterior");
    if (contem(m, "is not a valid value for field")) return caixaFaixa(m);
    if (contem(maior, "UNABLE TO COMPLETE")) return caixaFalhaConexao(m, !acessoDados);
    CaixaErro c = caixa(std::string(m));
    c.mostra = !m.empty();
    return c;
}

}  // namespace edumetra::errors::regras

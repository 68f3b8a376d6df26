// The signature rows of every entity: their fields and the check made before a report prints.

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BaseDados.h"
#include "core/BaseDadosImpl.h"
#include "core/Configuracao.h"
#include "core/ErroUsuario.h"
#include "core/Interacao.h"

namespace edumetra::core {

namespace {

using rowset::FieldType;

std::string_view semBrancos(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    return texto;
}

// The entity code read as a whole number and written back without leading zeros ("012" -> "12").
std::string codigoNormalizado(const std::string& codEmp) {
    auto texto = semBrancos(codEmp);
    if (texto.size() > 1 && texto.front() == '+' && texto[1] != '-') texto.remove_prefix(1);
    std::int64_t valor = 0;
    const auto fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || erro != std::errc() || resto != fim)
        throw ErroUsuario("Código de entidade inválido: \"" + codEmp +
                          "\". O código da entidade deve ser numérico.");
    return std::to_string(valor);
}

std::string textoDaPergunta(const std::string& codigo) {
    return "Relatório sem Assinatura definida para a Entidade: \"" + codigo + "\" \n" +
           "Deseja definir as assinaturas agora?\n\n" +
           "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.";
}

}  // namespace

rowset::RowSet& Tdm::CdsAssinatura() { return impl_->assinatura; }

void Tdm::DefineCamposAssinatura(rowset::RowSet& cds) {
    if (cds.active()) cds.close();
    cds.clearFieldDefs();
    cds.addField("COD_EMPRESA", FieldType::Text, 6);
    cds.addField("FAZ_ESQUERDA", FieldType::Boolean);
    cds.addField("NOME_ESQUERDA", FieldType::Text, 200);
    cds.addField("CARGO_ESQUERDA", FieldType::Text, 200);
    cds.addField("CPF_ESQUERDA", FieldType::Text, 20);
    cds.addField("FAZ_CENTRO", FieldType::Boolean);
    cds.addField("NOME_CENTRO", FieldType::Text, 200);
    cds.addField("CARGO_CENTRO", FieldType::Text, 200);
    cds.addField("CPF_CENTRO", FieldType::Text, 20);
    cds.addField("NOME_DIREITA", FieldType::Text, 200);
    cds.addField("CARGO_DIREITA", FieldType::Text, 200);
    cds.addField("CPF_DIREITA", FieldType::Text, 20);
    cds.addField("TIPO_ESQUERDA", FieldType::Integer);
    cds.addField("TIPO_CENTRO", FieldType::Integer);
    cds.addField("TIPO_DIREITA", FieldType::Integer);
    cds.addField("FAZ_DIREITA", FieldType::Boolean);
}

bool Tdm::CarregaAssinatura(const std::string& CodEMP) {
    auto& cds = impl_->assinatura;
    const auto arquivo = Caminho("D", impl_->ambiente) + kArquivoAssinaturas;
    if (!XML_DB_EXISTE(arquivo) && !cds.active()) {
        if (!cds.hasFieldDefs()) DefineCamposAssinatura(cds);
        cds.createDataSet();
        SAVE_XML_DB(cds, arquivo);
    }
    LOAD_XML_DB(cds, arquivo);
    if (semBrancos(CodEMP).empty() || !cds.active()) return false;

    cds.setFilter(" COD_EMPRESA = '" + codigoNormalizado(CodEMP) + "'");
    cds.setFiltered(true);
    return !cds.isEmpty();
}

bool Tdm::VerificaAssinatura(const std::string& CodEMP) {
    if (CarregaAssinatura(CodEMP)) return true;
    if (semBrancos(CodEMP).empty() || !impl_->assinatura.active()) return false;

    const auto codigo = codigoNormalizado(CodEMP);
    if (!interacao().pergunta("Definir Assinaturas?", textoDaPergunta(codigo), false)) return true;
    if (AcDefineAssina) AcDefineAssina(codigo);
    return false;
}

}  // namespace edumetra::core

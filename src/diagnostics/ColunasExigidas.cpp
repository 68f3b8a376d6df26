#include "diagnostics/ColunasExigidas.h"

#include <array>

namespace edumetra::diagnostics {

namespace {

// The ledger: the columns every statement query cuts, filters and groups on, and those the
// drill-down and the bank-account fix-up read.
constexpr std::array<const char*, 20> kDiario{
    "PK_CONDIA_TCE", "UG",       "DATAE",    "IE",        "BALCO",
    "CODRE",         "DEBIT",    "CREDI",    "CONTA",     "CONTA_XML",
    "DVCONTA_XML",   "FONGRUPO", "VINGRUPO", "VINCODIGO", "CDFUNCAO",
    "CDSUBFUNCAO",   "CDCATEC",  "PKEMP",    "FICHA_DES", "HISTORICO"};
// The entity register: the columns it has always had (the structure columns it lacks are
// added by the program itself).
constexpr std::array<const char*, 3> kCadcli{"PK_CADCLI", "CLNT1", "MEXER"};
constexpr std::array<const char*, 4> kEmpresa{"EMPRESA", "NOME", "ADM", "INCORPORADO"};
constexpr std::array<const char*, 3> kReceitas{"CODRE", "CODRENUMERO", "NOMRE"};
constexpr std::array<const char*, 4> kContas{"CONTA", "BANCO", "AGENCIA", "RECUR"};
// Budget lines and commitments give Quadro 3 the function, sub-function and category an
// entry lacks.
constexpr std::array<const char*, 4> kDotacoes{"FICHA", "FUNCAO", "SUBFUNCAO", "CATEC"};
constexpr std::array<const char*, 4> kEmpenhos{"PKEMP", "CATEC", "CATEC_ANT", "CFPRO_ANT"};
constexpr std::array<const char*, 2> kFontes{"FONGRUPO", "FONGRUPODESC"};
constexpr std::array<const char*, 3> kAplicacoes{"VINGRUPO", "VINCODIGO", "VINCODIGONOME"};
constexpr std::array<const char*, 2> kCategorias{"CATEC", "NOME"};
constexpr std::array<const char*, 2> kSubfuncoes{"SUBFUNCAO", "NOME"};
constexpr std::array<const char*, 2> kArquivos{"NOMEARQUIVO", "ARQUIVO"};
constexpr std::array<const char*, 1> kLogo{"LOGO"};
constexpr std::array<const char*, 10> kPortal{"CODIGO",   "EXERCICIO", "ENTIDADE",  "GRUPO",
                                              "SUBGRUPO", "CODIGOREL", "RELATORIO", "ITEM",
                                              "PERIODO",  "PDF"};
constexpr std::array<const char*, 3> kSenha{"CODIGO", "NOME", "PERMISSAO"};

constexpr std::array<TabelaExigida, 16> kTabelas{{
    {"CONDIA_TCE", Uso::Quadros, kDiario},
    {"CADCLI", Uso::Quadros, kCadcli},
    {"TABEMPRESA", Uso::Quadros, kEmpresa},
    {"RECTAB", Uso::Quadros, kReceitas},
    {"DESCON", Uso::Quadros, kContas},
    {"DESDIS", Uso::Quadros, kDotacoes},
    {"DESPES", Uso::Quadros, kEmpenhos},
    {"FONGRUPO", Uso::Quadros, kFontes},
    {"VINCODIGO", Uso::Quadros, kAplicacoes},
    {"TABCATEC", Uso::Quadros, kCategorias},
    {"TABSUBFUNCAO", Uso::Quadros, kSubfuncoes},
    {"XMLFORFILES", Uso::Quadros, kArquivos},
    {"LOGO", Uso::Quadros, kLogo},
    {"TAB_TRANSP_WEB", Uso::Publicacao, kPortal},
    {"SENHA", Uso::Publicacao, kSenha},
    {"LOG_DB", Uso::Publicacao, {}},
}};

}  // namespace

std::span<const TabelaExigida> tabelasExigidas() { return kTabelas; }

}  // namespace edumetra::diagnostics

#pragma once
// The fictitious municipality of the demo data: its entities, revenues,
// education expenditure, bank accounts and the classification registers.
// Amounts are yearly figures in reais for a town of about 50,000 inhabitants.

#include <span>
#include <string_view>

namespace edumetra::demo {

struct Entidade {
    int empresa;
    std::string_view nome;
    std::string_view adm;  // "D" direct, "I" indirect administration
    int tipo;
    bool incorporada;
    std::string_view cnpj;
    std::string_view autoridade, cargoAutoridade, cpfAutoridade;
    std::string_view contador, cpfContador;
    std::string_view tesoureiro, cpfTesoureiro;
};

enum class Grupo {
    Imposto,
    Divida,
    Juros,
    Federal,
    Estadual,
    Vinculada,
    Fundeb,
    Rendimento,
    Outra
};

struct Receita {
    std::string_view codre;  // ledger code, digits only
    std::string_view nome;
    Grupo grupo;
    std::string_view fongrupo, vingrupo, vincodigo;
    double anual;         // collected in the year
    bool retencaoFundeb;  // 20 % withheld for FUNDEB
    int peso;             // share of ledger rows
};

struct Despesa {
    int ug;
    std::string_view funcao, subfuncao, catec;
    std::string_view fongrupo, vingrupo, vincodigo;
    double anual;  // committed in the year
    int modalidade;
    int peso;
};

struct ContaBancaria {
    std::string_view conta;
    int ug;
    std::string_view banco, agencia, contaXml, dv, recur, balco;
    std::string_view fongrupo, vingrupo, vincodigo;
    double saldoInicial, entradasAno;
    int peso;
};

struct Disponibilidade {  // resource control accounts (8211...)
    std::string_view balco;
    std::string_view fongrupo, vingrupo, vincodigo;
    double saldoInicial, entradasAno, saidasAno;
    int peso;
};

struct Codigo {
    std::string_view codigo, nome;
};

struct Vinculo {
    std::string_view vingrupo, vincodigo, nome;
};

std::span<const Entidade> entidades();
std::span<const Receita> receitas();
std::span<const Despesa> despesas();
std::span<const ContaBancaria> contasBancarias();
std::span<const Disponibilidade> disponibilidades();
std::span<const Codigo> fontes();
std::span<const Vinculo> vinculos();
std::span<const Codigo> categorias();
std::span<const Codigo> subfuncoes();

inline constexpr std::string_view kMunicipio = "SÃO JOSÉ DAS PALMEIRAS";

}  // namespace edumetra::demo

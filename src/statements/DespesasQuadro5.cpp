// Part C of Quadro 5: FUNDEB expenditure and its application percentages.

#include <array>
#include <string>
#include <vector>

#include "core/funcoes.h"
#include "statements/CamposQuadros.h"
#include "statements/FiltrosQuadro5.h"
#include "statements/SomasFiltradas.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "statements/UClasseEnsinoQuadro5.h"

namespace edumetra::statements {

using core::round2;
using rowset::FieldType;
using rowset::RowSet;

namespace {

const char* const kDespesasTotais = "DESPESAS TOTAIS";
const char* const kDeducoes = "DEDUÇÕES";
const char* const kDespesasLiquidas = "DESPESAS LÍQUIDAS";
const char* const kProfissionais = "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR";
const char* const kProfissionaisVAAR = "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR";
const char* const kAposentadorias = "(-) Desp.c/ Aposent. (3.1.90.01.00)";
const char* const kPensoes = "(-) Desp.c/ Pensões (3.1.90.03.00)";
const char* const kInativos = "(-) Outras Despesas com Inativos";

const std::vector<std::string> kExecucao = {"EMPENHADO", "LIQUIDADO", "PAGO"};

// Which receipt total a percentage is measured against.
enum class Base { Nenhuma, Receita, ReceitaSemVAAR };

struct LinhaC {
    int ordem;
    const char* grupo;
    const char* subgrupo;
    const char* titulo;
    Base baseDotacao;
    Base baseExecucao;
};

const std::vector<LinhaC>& linhasC() {
    static const std::vector<LinhaC> linhas = {
        {1, kDespesasTotais, "", "TOTAL(mín. 90%)**", Base::Receita, Base::Receita},
        {2, kDespesasTotais, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)",
         Base::ReceitaSemVAAR, Base::ReceitaSemVAAR},
        {3, kDespesasTotais, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR", Base::ReceitaSemVAAR,
         Base::ReceitaSemVAAR},
        {4, kDespesasTotais, "", "OUTRAS", Base::Nenhuma, Base::Nenhuma},
        {10, kDeducoes, kProfissionais, kAposentadorias, Base::Nenhuma, Base::ReceitaSemVAAR},
        {11, kDeducoes, kProfissionais, kPensoes, Base::Nenhuma, Base::ReceitaSemVAAR},
        {12, kDeducoes, kProfissionais, kInativos, Base::Nenhuma, Base::ReceitaSemVAAR},
        {20, kDeducoes, kProfissionaisVAAR, kAposentadorias, Base::Nenhuma, Base::ReceitaSemVAAR},
        {21, kDeducoes, kProfissionaisVAAR, kPensoes, Base::Nenhuma, Base::ReceitaSemVAAR},
        {22, kDeducoes, kProfissionaisVAAR, kInativos, Base::Nenhuma, Base::ReceitaSemVAAR},
        {30, kDeducoes, "OUTRAS", kAposentadorias, Base::Nenhuma, Base::Nenhuma},
        {31, kDeducoes, "OUTRAS", kPensoes, Base::Nenhuma, Base::Nenhuma},
        {32, kDeducoes, "OUTRAS", kInativos, Base::Nenhuma, Base::Nenhuma},
        {40, kDespesasLiquidas, "", "TOTAL (mín. 90%)**", Base::Nenhuma, Base::Receita},
        {41, kDespesasLiquidas, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - Exceto VAAR(mín. 70%)",
         Base::Nenhuma, Base::ReceitaSemVAAR},
        {42, kDespesasLiquidas, "", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", Base::Nenhuma,
         Base::ReceitaSemVAAR},
        {43, kDespesasLiquidas, "", "OUTRAS", Base::Nenhuma, Base::Nenhuma},
    };
    return linhas;
}

const LinhaC& linhaC(int ordem) {
    for (const auto& l : linhasC())
        if (l.ordem == ordem) return l;
    throw std::out_of_range("Linha do QUADRO 5 inexistente: " + std::to_string(ordem));
}

double valorBase(const TEnsinoQ5::Receitas& r, Base base, bool prevista) {
    switch (base) {
    case Base::Receita: return prevista ? r.ReceitaPrevista : r.ReceitaArrecadada;
    case Base::ReceitaSemVAAR:
        return prevista ? r.ReceitaPrevistaSemVAAR : r.ReceitaArrecadadaSemVAAR;
    case Base::Nenhuma: break;
    }
    return 0;
}

// The amount and, when the base is not 0, its percentage of the base.
void gravaMontante(RowSet& cds, const std::string& campo, double valor, double base) {
    cds.setValue(campo, round2(valor));
    if (base != 0) cds.setValue(campo + "_PER", round2(valor / base * 100));
}

void iniciaLinha(RowSet& cds, const LinhaC& l) {
    cds.append();
    cds.setValue("QUADRO", 5);
    cds.setValue("ORDEM", l.ordem);
    cds.setValue("GRUPO", l.grupo);
    cds.setValue("SUBGRUPO", l.subgrupo);
    cds.setValue("TITULO", l.titulo);
}

}  // namespace

void TEnsinoQ5::MontaLinhaC(int Ordem, RowSet& S, const Receitas& receitas, RowSet& CDS) {
    const LinhaC& l = linhaC(Ordem);
    const CondicoesLinhaQ5 condicoes = condicoesDespesaQ5(Ordem);
    iniciaLinha(CDS, l);
    if (!condicoes.dotacao.empty()) {
        const double dotacao = somaFiltrada(S, condicoes.dotacao, {"ATUALIZADO"})[0];
        gravaMontante(CDS, "DOTACAO", dotacao, valorBase(receitas, l.baseDotacao, true));
    }
    const auto somas = somaFiltrada(S, condicoes.execucao, kExecucao);
    for (std::size_t i = 0; i < kExecucao.size(); ++i)
        gravaMontante(CDS, kExecucao[i], somas[i], valorBase(receitas, l.baseExecucao, false));
    CDS.post();
}

void TEnsinoQ5::MontaLiquidaC(int Ordem, const std::string& Minuendo, const std::string& Deducoes,
                              const Receitas& receitas, RowSet& CDS) {
    // The stored (rounded) amounts of the lines appended so far.
    RowSet copia("cdsQ5CLinhas");
    copia.copyFrom(CDS);
    const auto bruto = somaFiltrada(copia, Minuendo, kExecucao);
    const auto deduzido = somaFiltrada(copia, Deducoes, kExecucao);

    const LinhaC& l = linhaC(Ordem);
    iniciaLinha(CDS, l);
    for (std::size_t i = 0; i < kExecucao.size(); ++i)
        gravaMontante(CDS, kExecucao[i], bruto[i] - deduzido[i],
                      valorBase(receitas, l.baseExecucao, false));
    CDS.post();
}

void TEnsinoQ5::GeraQuadroC(ContextoCalculo& Contexto, RowSet& CDS, const Receitas& receitas) {
    preparaConjunto(CDS, defineCamposAplicacao);
    RowSet S("cdsQ5Despesas");
    TEnsinoQ3::GeraQuadro(Contexto, S, "");

    for (int ordem : {1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 30, 31, 32})
        MontaLinhaC(ordem, S, receitas, CDS);
    for (const auto& l : linhasLiquidasQ5())
        MontaLiquidaC(l.ordem, l.minuendo, l.deducoes, receitas, CDS);
}

}  // namespace edumetra::statements

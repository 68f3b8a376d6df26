#include "statements/CatalogoQuadros.h"

#include "statements/ColunasDiario.h"
#include "statements/UClasseEnsinoQuadro1.h"
#include "statements/UClasseEnsinoQuadro2.h"
#include "statements/UClasseEnsinoQuadro3.h"
#include "statements/UClasseEnsinoQuadro4.h"
#include "statements/UClasseEnsinoQuadro5.h"
#include "statements/UClasseEnsinoQuadro51.h"
#include "statements/UClasseEnsinoQuadro6.h"
#include "statements/UClasseEnsinoQuadro8.h"
#include "statements/UClasseEnsinoQuadro9.h"

namespace edumetra::statements {

namespace {

using namespace colunas;

}  // namespace

const std::vector<QuadroCatalogo>& CatalogoQuadros() {
    static const std::vector<QuadroCatalogo> catalogo = {
        {"1",
         "01",
         "QUADRO 1",
         "RECEITAS DE IMPOSTOS",
         "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino",
         "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino",
         "TEnsinoQ1",
         "Anexo I",
         {"cdsQ1"},
         TEnsinoQ1::Calcula,
         quadro1()},
        {"2",
         "02",
         "QUADRO 2",
         "RECEITAS VINCULADAS",
         "Relatório das Receitas Vinculadas de Educação",
         "Relatório das Receitas Vinculadas de Educação",
         "TEnsinoQ2",
         "Anexo II",
         {"cdsQ2", "cdsFundeb"},
         TEnsinoQ2::Calcula,
         quadro2()},
        {"3",
         "03",
         "QUADRO 3",
         "DESPESAS ORÇAMENTÁRIAS",
         "Despesas com Educação",
         "Despesas com Educação\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\n"
         "e FUNDEB do Exercício e de Exercícios Anteriores",
         "TEnsinoQ3",
         "Anexo III",
         {"cdsQ3"},
         TEnsinoQ3::Calcula,
         quadro3()},
        {"4",
         "04",
         "QUADRO 4",
         "MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO",
         "Movimentação Financeira da Educação",
         "Movimentação Financeira da Educação",
         "TEnsinoQ4",
         "Anexo IV",
         {"cdsQ4"},
         TEnsinoQ4::Calcula,
         quadro4()},
        {"5",
         "05",
         "QUADRO 5",
         "APLICAÇÕES COM RECURSOS DO FUNDEB",
         "Aplicações com Recursos do FUNDEB",
         "Aplicações com Recursos do FUNDEB",
         "TEnsinoQ5",
         "Anexo V",
         {"cdsQ5A", "cdsQ5B", "cdsQ5C", "cdsQ5D", "cdsQ5E"},
         TEnsinoQ5::Calcula,
         uniao({&quadro1(), &quadro2(), &quadro3()})},
        {"5.1",
         "05.1",
         "QUADRO 5.1",
         "DESPESAS COM RECURSOS DO FUNDEF",
         "Aplicações com Recursos do FUNDEF",
         "Aplicações com Recursos do FUNDEF\nSaldo de Exercícios Anteriores",
         "TEnsinoQ51",
         "Anexo V.1",
         {"cdsQ51A", "cdsQ51B", "cdsQ51C"},
         TEnsinoQ51::Calcula,
         uniao({&quadro2(), &quadro3()})},
        {"6",
         "06",
         "QUADRO 6",
         "APLICAÇÕES COM RECURSOS PRÓPRIOS",
         "Aplicação dos Recursos Próprios em Ensino",
         "Aplicação dos Recursos Próprios em Ensino",
         "TEnsinoQ6",
         "Anexo VI",
         {"cdsQ6A", "cdsQ6B", "cdsQ6C"},
         TEnsinoQ6::Calcula,
         uniao({&quadro1(), &quadro2(), &quadro3()})},
        {"7",
         "07",
         "QUADRO 7",
         "CÁLCULO ESTIMADO DO REPASSE DECENDIAL",
         "Cálculo Estimado do Repasse Decendial no Trimestre",
         "Cálculo Estimado do Repasse Decendial no Trimestre",
         "TEnsinoQ8",
         "Anexo VIII",
         {"cdsQ8"},
         TEnsinoQ8::Calcula,
         uniao({&quadro1(), &decendial()})},
        {"8",
         "08",
         "QUADRO 8",
         "RESUMO DA APLICAÇÃO EM EDUCAÇÃO",
         "Quadro Resumo da Aplicação em Educação",
         "Quadro Resumo da Aplicação em Educação \nReceitas e Aplicações Mínimas",
         "TEnsinoQ9",
         "Anexo IX",
         {"cdsQ9A1", "cdsQ9A2", "cdsQ9B"},
         TEnsinoQ9::Calcula,
         uniao({&quadro1(), &quadro2(), &quadro3(), &quadro4()})},
    };
    return catalogo;
}

const QuadroCatalogo* quadroCatalogo(std::string_view entradaOuQuadro) {
    for (const QuadroCatalogo& q : CatalogoQuadros())
        if (q.entrada == entradaOuQuadro || q.quadro == entradaOuQuadro) return &q;
    return nullptr;
}

const std::vector<std::string>& entradasQuadros() {
    static const std::vector<std::string> entradas = [] {
        std::vector<std::string> numeros;
        for (const QuadroCatalogo& q : CatalogoQuadros()) numeros.push_back(q.entrada);
        return numeros;
    }();
    return entradas;
}

bool entradaConhecida(std::string_view entrada) {
    for (const QuadroCatalogo& q : CatalogoQuadros())
        if (q.entrada == entrada) return true;
    return false;
}

std::string entradasPorExtenso(const std::string& ultima) {
    std::vector<std::string> nomes;
    for (const QuadroCatalogo& q : CatalogoQuadros()) nomes.push_back(q.entrada);
    if (!ultima.empty()) nomes.push_back(ultima);
    std::string texto;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (i > 0) texto += i + 1 == nomes.size() ? " ou " : ", ";
        texto += nomes[i];
    }
    return texto;
}

somas::Colunas colunasEntradas(const std::vector<std::string>& entradas) {
    somas::Colunas todas;
    for (const std::string& entrada : entradas) {
        const QuadroCatalogo* quadro = quadroCatalogo(entrada);
        if (!quadro) return somas::todasColunas();
        todas.insert(quadro->colunas.begin(), quadro->colunas.end());
    }
    return todas;
}

ResultadoQuadro calculaQuadro(const QuadroCatalogo& quadro, ContextoCalculo& contexto) {
    ResultadoQuadro r;
    for (const std::string& nome : quadro.conjuntos)
        r.conjuntos.push_back({nome, std::make_unique<rowset::RowSet>(nome), {}});
    quadro.calcula(contexto, r);
    r.quadro = quadro.quadro;
    r.titulo = quadro.titulo;
    r.de = contexto.Periodo().DataIni;
    r.ate = contexto.Periodo().DataFim;
    r.unidade = contexto.Periodo().Divisor;
    return r;
}

}  // namespace edumetra::statements

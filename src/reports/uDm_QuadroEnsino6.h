#pragma once
// Report module of Quadro 6: application of own resources in education. The tax revenue base
// (part A) and the constitutional minimum (part B) print side by side as sub-reports at the
// top; the expenditure table (part C) follows in three groups (total expenditure, deductions,
// net expenditure), each with its totals computed ahead.

#include <string>
#include <vector>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino6 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino6(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The three parts as the last computation left them.
    rowset::RowSet cdsQ6A{NomeConjunto(0)};  // tax revenue base (sub-report at the top left)
    rowset::RowSet cdsQ6B{NomeConjunto(1)};  // constitutional minimum (sub-report at the top right)
    rowset::RowSet cdsQ6C{NomeConjunto(2)};  // expenditure table ("Dados" of the report)

    // The framework's steps, then the summary band (signatures only) shown when at least one
    // signature region is.
    void RelatorioBeforePrint() override;

    // Band handlers; each reads the current row of its band's row set.
    void ppDetailBand1BeforePrint();       // detail: not for the FUNDEB retained line
    void ppGroupFooterBand2BeforePrint();  // part A, SUBGRUPO footer: "RECEITAS" only
    void ppGroupHeaderBand4BeforePrint();  // GRUPO header: appropriation columns per group
    void ppGroupFooterBand4BeforePrint();  // GRUPO footer: never printed
    void ppGroupHeaderBand5BeforePrint();  // SUBGRUPO header: the deduction sub-groups only

private:
    void montaCabecalho();
    void montaGrupoQuadro();
    report::SubReport& montaReceitas(report::Band& banda);
    void montaMinimo(report::Band& banda);
    void montaCabecalhoDespesas(report::Band& banda);
    void montaGruposDespesas();
    void montaTotais(report::Band& banda, const report::Group& grupo, double topo);
    void montaDetalhe();

    report::Band* rodapeSubgrupoA_ = nullptr;
    report::Band* cabecalhoGrupo_ = nullptr;
    report::Band* rodapeGrupo_ = nullptr;
    report::Band* cabecalhoSubgrupo_ = nullptr;
    // DOTACAO and DOTACAO_PER of the detail band and of the GRUPO and SUBGRUPO headers.
    std::vector<report::Component*> colunasDotacao_;
};

}  // namespace edumetra::reports

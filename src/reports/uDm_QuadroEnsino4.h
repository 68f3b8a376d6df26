#pragma once
// Report module of Quadro 4: financial movement of education, section A (bank movement)
// and section B (movement by source of resources), each entity's sections on pages of
// their own. One band layout serves both sections: the group headers show or hide
// themselves per section.

#include <string>

#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

class TdmQuadroEnsino4 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino4(const std::string& strConn,
                              const core::Ambiente& ambiente = core::AmbienteDoProcesso());

    std::vector<rowset::RowSet*> ConjuntosImpressos() override;

    // The statement's rows as the last computation left them ("Dados" of the report).
    rowset::RowSet cdsQ4{NomeConjunto(0)};

    // Group-header handlers; each reads the current row's QUADRO.
    void ppGroupHeaderBand6BeforePrint();  // QUADRO: section title and column headings
    void ppGroupHeaderBand1BeforePrint();  // ADM: section A only, administration caption
    void ppGroupHeaderBand7BeforePrint();  // SEQ: section B only, the line's group caption
    void ppGroupHeaderBand3BeforePrint();  // FONGRUPO: not in section A
    void ppGroupHeaderBand4BeforePrint();  // GRUPO: not in section B
    void ppGroupHeaderBand5BeforePrint();  // TITULO: not in section B
    void ppDetailBandBeforePrint();        // no debit/credit mark beside a zero balance

private:
    std::string quadroAtual() const;
    void montaCabecalho();
    void montaGrupos();
    void montaGrupoQuadro(report::Group& grupo);
    report::Band& montaGrupoSimples(report::Group& grupo, const report::Group* totais);
    void montaTotais(report::Band& banda, const report::Group* grupo, double topo);
    void montaDetalhe();

    report::Label* ppLblQuadro = nullptr;
    report::Label* ppOrgao = nullptr;
    report::Label* ppNome = nullptr;
    report::Label* ppAdm = nullptr;
    report::Label* ppSEQ = nullptr;
    report::Band* cabecalhoAdm_ = nullptr;
    report::Band* cabecalhoSeq_ = nullptr;
    report::Band* cabecalhoFonte_ = nullptr;
    report::Band* cabecalhoGrupo_ = nullptr;
    report::Band* cabecalhoTitulo_ = nullptr;
    report::DataField* ppTipoAnt_ = nullptr;
    report::DataField* ppTipo_ = nullptr;
};

}  // namespace edumetra::reports

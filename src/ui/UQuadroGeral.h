#pragma once
// The period and print dialog of every statement: quarter or date range, unit, and
// "&Imprimir", which runs the statement's report module.

#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "platform/db/Value.h"
#include "ui/FabricaModulos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::statements {
struct QuadroCatalogo;
}

namespace edumetra::ui {

class EditData;

inline constexpr const char* kMensagemIntervaloInvalido =
    "É Necessário Informar um intervalo Válido!";
inline constexpr const char* kMensagemModuloNaoInstanciado =
    "Data Module do quadro não instanciado!";
inline constexpr const char* kSemTrimestre = "Nenhum trimestre escolhido";
inline constexpr const char* kMensagemSemExercicio =
    "O exercício da entidade não pôde ser lido do cadastro (CADCLI.MEXER), e sem ele as datas do "
    "trimestre não podem ser preenchidas. Corrija o exercício no cadastro da entidade ou digite as "
    "datas do período.";
inline constexpr const char* kMensagemConexaoRelatorioPerdida =
    "A conexão desta janela com a base de dados foi perdida e não pôde ser refeita. A janela será "
    "fechada: "
    "abra o quadro novamente quando a base de dados estiver acessível.";

// What "&Imprimir" hands to the module's imprime.
struct PedidoImpressao {
    std::string dataIniText, dataFimText;  // as shown, dd/mm/yyyy
    db::Date dataIniDate, dataFimDate;
    std::string MesRef;  // the chosen quarter's item, or empty
};

// The message shown for a statement whose report module is not built yet.
std::string mensagemSemRelatorio(const std::string& caption);

class TFrmQuadroGeral : public QDialog {
public:
    // sufixoVersao is the main window's layout suffix (" - Planilha - Versão " + year);
    // fabrica creates the modules (the program's own when empty).
    TFrmQuadroGeral(core::Tdm& dm, QString sufixoVersao, FabricaModulo fabrica = {},
                    QWidget* parent = nullptr);
    ~TFrmQuadroGeral() override;

    // The statement's row in the statement list (0 to 8), set by the list before showing; on
    // showing the dialog takes the catalogue entry of that row and speaks entries from then on.
    int Tag = 0;

    reports::ModuloRelatorio* DMQuadroReferencia() const { return FDMQuadroReferencia.get(); }
    int ClienteExercicio() const { return FClienteExercicio; }
    void setClienteExercicio(int exercicio) { FClienteExercicio = exercicio; }

    // Prepares the statement (once per opening: a window minimised and restored keeps what
    // the user chose): fiscal year, Quadro 2 setting, title and caption, fiscal year of the
    // statement classes, report module, the last period.
    void FormShow();
    // Fills the dates from the chosen quarter; without the entity's fiscal year, says so.
    void cbMesRefChange();
    // Dates edited so that they are no longer the chosen quarter's: the quarter box shows that
    // no quarter is chosen, and the next print says beforehand that it will not be published.
    void datasAlteradas();
    // Prints: checks the dates and the module's connection (reopened when it was lost; when it
    // cannot be, the dialog says so and closes), says before printing when the report will not
    // be published (dates other than the quarter's), then the module's imprime. Errors go to
    // the application's error handling; the dialog stays open.
    void BtnImprimirClick();

    // The request the current entries make; nothing when a date is empty or not valid or
    // the start comes after the end.
    std::optional<PedidoImpressao> pedidoImpressao() const;
    // What is wrong with the dates, and the edit to correct; an empty text when they can be
    // printed (both real dates, in order, inside the entity's fiscal year).
    struct ProblemaDatas {
        std::string texto;
        EditData* campo = nullptr;
    };
    ProblemaDatas problemaDatas() const;
    int grUnidIndex() const;

    QLabel* lbTitulo = nullptr;
    QComboBox* cbMesRef = nullptr;
    EditData* evDataIni = nullptr;
    EditData* evDataFim = nullptr;
    QGroupBox* grUnid = nullptr;
    QRadioButton* rbUnidade = nullptr;  // "R$1"
    QRadioButton* rbMilhar = nullptr;   // "R$1000"
    QCheckBox* ckComparar = nullptr;    // "Comparar com o trimestre anterior" (a quarter chosen)
    QPushButton* BtnImprimir = nullptr;
    QPushButton* btncancel = nullptr;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* montaTopo();
    QWidget* montaCorpo();
    QWidget* montaBotoes();
    void preparaModulo(const statements::QuadroCatalogo& quadro);
    void aplicaUltimoPeriodo();
    void guardaEscolha();
    bool conexaoDoModulo();
    bool datasDoTrimestre() const;  // the dates are exactly the chosen quarter's

    core::Tdm& dm_;
    QString sufixoVersao_;
    FabricaModulo fabrica_;
    const statements::QuadroCatalogo* quadro_ = nullptr;  // the entry of Tag, from FormShow
    std::unique_ptr<reports::ModuloRelatorio> FDMQuadroReferencia;
    int FClienteExercicio = 0;
    bool semModulo_ = false;          // the statement's module is not built yet
    bool preparado_ = false;          // FormShow ran for this opening
    bool preenchendo_ = false;        // the dialog itself is filling the dates
    bool trimestreDesfeito_ = false;  // a chosen quarter was undone by editing the dates
};

// The dialog in use, if any; cleared when that dialog is destroyed.
extern TFrmQuadroGeral* FrmQuadroGeral;

}  // namespace edumetra::ui

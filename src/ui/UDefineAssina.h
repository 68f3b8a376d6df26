#pragma once
// The signature configuration: for each entity, which of the three signature blocks of the
// printed statements show and what they read (name, office, CPF), optionally filled from the
// officials registered in TABEMPRESA. The definitions of every entity are kept together in
// the main data module's signature row set, stored in the database as one XML file.

#include <string>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace edumetra::core {
class Tdm;
}

namespace edumetra::ui {

class TFDefineAssina : public QDialog {
public:
    explicit TFDefineAssina(core::Tdm& dm, QWidget* parent = nullptr);
    ~TFDefineAssina() override;  // FormDestroy

    // Fills the entity list, loads the stored signatures and shows those of the entity named
    // by EntidadeInicial, else of "0 - CONSOLIDADO" (run when the dialog is first shown).
    void FormShow();
    // The entity code the dialog opens on (empty: the first entry, "0 - CONSOLIDADO").
    std::string EntidadeInicial;
    // Another entity chosen in cboEmp: reloads the stored signatures and shows its own.
    void cboEmpChange();
    // A role chosen for a block: fills the block from the entity's officials.
    void ComboTipoESQChange();
    void ComboTipoCENChange();
    void ComboTipoDIRChange();
    // Stores the definition of the current entity; the dialog stays open.
    void BtnConfirmaClick();
    void RzBitBtn3Click();

    // The entity being edited, in normal form ("0" for the consolidated municipality).
    std::string VarCodEMP = "0";
    const std::string NOME_XML_ASSINATURA = "ASSINATURA_RELATORIO_ENSINO.XML";

    QLabel* tituloBarra = nullptr;
    QComboBox* cboEmp = nullptr;
    QGroupBox *GrupoESQ = nullptr, *GrupoCEN = nullptr, *GrupoDIR = nullptr;
    QCheckBox *CheckESQ = nullptr, *CheckCEN = nullptr, *CheckDIR = nullptr;
    QComboBox *ComboTipoESQ = nullptr, *ComboTipoCEN = nullptr, *ComboTipoDIR = nullptr;
    QLineEdit *EdtNomeESQ = nullptr, *EdtNomeCEN = nullptr, *EdtNomeDIR = nullptr;
    QLineEdit *EdtCargoESQ = nullptr, *EdtCargoCEN = nullptr, *EdtCargoDIR = nullptr;
    QLineEdit *EdtCpfESQ = nullptr, *EdtCpfCEN = nullptr, *EdtCpfDIR = nullptr;
    QPushButton* btnconfirma = nullptr;
    QPushButton* rzbitbtn3 = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The controls of one block and the names of its fields in the signature row set.
    struct Bloco {
        QCheckBox* check;
        QComboBox* tipo;
        QLineEdit* nome;
        QLineEdit* cargo;
        QLineEdit* cpf;
        std::string titulo;  // the block's heading
        const char* campoFaz;
        const char* campoNome;
        const char* campoCargo;
        const char* campoCpf;
        const char* campoTipo;
    };

    // Layout (UDefineAssinaLayout.cpp).
    void montaTela();
    QWidget* criaBloco(const QString& titulo, const QString& sufixo, QGroupBox*& grupo,
                       QCheckBox*& check, QComboBox*& tipo, QLineEdit*& nome, QLineEdit*& cargo,
                       QLineEdit*& cpf);
    QLineEdit* criaEdit(const QString& nomeObjeto, int tamanho);
    void ligaEventos();
    void centralizaNaTela();

    void preencheEntidades();
    void selecionaEntidadeInicial();
    void carregaAssinaturas();
    void abreAssinaturas();
    void avisaArquivoDanificado(const std::string& motivo);
    Bloco bloco(const std::string& lado) const;
    void ExibeAssinatura(const std::string& lado);
    void exibeBloco(const Bloco& b, bool comPapel);
    void PreencheCargo(const std::string& lado, const std::string& papel);
    void gravaBloco(const Bloco& b);
    std::string arquivoAssinaturas() const;

    core::Tdm& dm_;
    bool mostrado_ = false;
    bool avisouDanificado_ = false;
};

}  // namespace edumetra::ui

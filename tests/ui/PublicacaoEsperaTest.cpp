// Publishing from the desktop while another workstation holds the entity's row: the wait
// happens in the wait window on a worker thread, so the windows keep working; here the window's
// own timer sees the publication waiting for the row, and lets it go.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QTimer>

#include "InstalacaoUi.h"
#include "publish/Publicador.h"
#include "publish/Usuarios.h"
#include "ui/InteracaoQt.h"
#include "ui/UAguardeVista.h"

namespace edumetra::ui {
namespace {

constexpr const char* kChave = "K9x!";

// The desktop's interaction (wait window on a worker thread) with its boxes recorded.
class InteracaoQtGravada : public InteracaoQt {
public:
    InteracaoQtGravada() { core::definirInteracao(this); }
    ~InteracaoQtGravada() override { core::definirInteracao(nullptr); }
    std::vector<std::string> mensagens;

protected:
    core::Botao mostraCaixa(const std::string& texto, core::TipoMensagem, core::Botoes,
                            const QString&) override {
        mensagens.push_back(texto);
        return core::OK;
    }
};

struct RelatorioEmArquivo : core::RelatorioExportavel {
    void ExportaPDF(const std::filesystem::path& arquivo) override {
        std::ofstream(arquivo) << "%PDF-1";
    }
};

// Whether another attachment runs a statement that locks rows (it waits for ours).
bool outraEsperaATrava(db::Connection& conexao) {
    auto tr = conexao.begin();
    db::Statement st(
        tr,
        "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING 'WITH LOCK'");
    st.execute();
    st.next();
    const bool espera = st[0].asInt() > 0;
    st.closeCursor();
    tr.commit();
    return espera;
}

TEST(PublicacaoNaJanela, EsperaPorOutraEstacaoNaJanelaDeEsperaSemTravarATela) {
    test::ProgramaUi programa;
    programa.executa("UPDATE CADCLI SET TRANSP_WEB = 'S'");
    programa.reescreveIni(std::string("[EDUMETRA]\r\nChaveCifra=") + kChave +
                          "\r\nTempoEsperaPublicacao=60\r\n");
    publish::GravaUsuario(programa.banco.connection(), publish::CifraSenha(kChave),
                          {"1", "MARIA", "", std::string(19, 'N') + "S"});
    publish::Publicador publicador(programa.dm, "1");
    InteracaoQtGravada interacao;

    // Another workstation's publication holds the entity's row.
    auto outra = programa.banco.connection().begin();
    db::Statement trava(outra, "SELECT PK_CADCLI FROM CADCLI WITH LOCK");
    trava.execute();
    while (trava.next()) {
    }
    bool janelaVista = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (!outraEsperaATrava(programa.banco.connection())) return;
        janelaVista = frmAguardeVista && frmAguardeVista->isVisible();
        relogio.stop();
        outra.rollback();  // the other workstation is done
    });
    relogio.start(20);

    RelatorioEmArquivo relatorio;
    EXPECT_TRUE(
        publicador.GravaPublicacao({"2024", "1", "PRESTACAO", "RELPRESTACAO", "QUADRO 1_ENSINO",
                                    "QUADRO 1 - RECEITAS DE IMPOSTOS",
                                    "1 - Janeiro - Fevereiro - Março", "Anexos do Ensino - Audesp"},
                                   relatorio));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].rfind("Publicado no Portal da Transparência: ", 0), 0u)
        << interacao.mensagens[0];
    EXPECT_FALSE(outra.isActive());  // released by the window's timer while the publication waited
    EXPECT_TRUE(janelaVista);
    auto tr = programa.banco.connection().begin();
    db::Statement st(tr, "SELECT COUNT(*) FROM TAB_TRANSP_WEB");
    st.execute();
    st.next();
    EXPECT_EQ(st[0].asInt(), 1);
    st.closeCursor();
    tr.commit();
}

}  // namespace
}  // namespace edumetra::ui

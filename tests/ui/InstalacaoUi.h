#pragma once
// An installation for the windows' tests (NUVA.INI and ARQ2024/NUVA2024.FDB with the entity
// row of 2024); ProgramaUi adds the main data module over it and the recording user.

#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "core/Ambiente.h"
#include "core/BaseDados.h"
#include "platform/db/Statement.h"
#include "support/Fixtures.h"
#include "support/InteracaoGravada.h"
#include "support/MainDataModule.h"
#include "support/TempDatabase.h"
#include "ui/MemoriaPeriodo.h"

namespace edumetra::ui::test {

// The first descendant of `pai` of the class T. The program's windows have no Q_OBJECT, so
// QObject::findChild<T*> would take any QWidget for one of them: the type is checked by
// dynamic_cast instead.
template <class T>
T* descendente(const QObject& pai) {
    for (QObject* filho : pai.findChildren<QObject*>())
        if (auto* procurado = dynamic_cast<T*>(filho)) return procurado;
    return nullptr;
}

class InstalacaoUi {
public:
    InstalacaoUi() {
        auto tr = banco.connection().begin();
        fixtures::insertCadcli(tr, {.clnt1 = "PREFEITURA MUNICIPAL DE ESTRELA"});
        fixtures::insertEmpresa(tr, {.outras = {{"TRAVADIARIO", db::Date{2024, 6, 30}}}});
        tr.commit();
        ambiente.pastaPrograma = core::comSeparadorFinal(banco.folder().string());
        ambiente.pastaIniDefinida = ambiente.pastaPrograma;
        // The user's own files (the remembered period) stay inside the installation.
        ambiente.appData = (banco.folder() / "appdata").string();
    }

    void executa(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        banco.execute(sql, valores);
    }
    void lanca(const fixtures::Lancamento& lancamento) {
        auto tr = banco.connection().begin();
        fixtures::insertLancamento(tr, lancamento);
        tr.commit();
    }
    std::filesystem::path arquivoIni() const { return banco.folder() / "NUVA.INI"; }
    // NUVA.INI as laid out, without its [EDUMETRA] section, followed by `resto`.
    void reescreveIni(const std::string& resto) {
        std::string texto = fixtures::readFile(arquivoIni());
        const std::string secao = "[EDUMETRA]\r\nQUADRO2=O\r\n";
        if (const auto pos = texto.find(secao); pos != std::string::npos)
            texto.erase(pos, secao.size());
        fixtures::writeFile(arquivoIni(), texto + resto);
    }

    fixtures::TempDatabase banco{{.ano = 2024}};
    core::Ambiente ambiente;
};

// The installation with the main data module over it (installed as the program's dm).
class ProgramaUi : public InstalacaoUi {
public:
    ProgramaUi() : dm(ambiente) { esqueceUltimoPeriodoDaSessao(); }

    fixtures::InteracaoGravada usuario;
    core::Tdm dm;
    fixtures::InstalledDm instalado{dm};
};

}  // namespace edumetra::ui::test

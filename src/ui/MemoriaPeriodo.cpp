#include "ui/MemoriaPeriodo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/DiretorioIni.h"

namespace edumetra::ui {

namespace {

constexpr const char* kFormatoData = "dd/MM/yyyy";

std::optional<EscolhaPeriodo>& daSessao() {
    static std::optional<EscolhaPeriodo> escolha;
    return escolha;
}

}  // namespace

QString arquivoPreferenciasUsuario(const core::Ambiente& ambiente) {
    const std::string pasta = core::PastaPorUsuario(ambiente);
    if (!pasta.empty())
        return QString::fromStdString(pasta) + QStringLiteral("EDUMETRA_USUARIO.INI");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("EDUMETRA_USUARIO.INI"));
}

std::optional<EscolhaPeriodo> ultimoPeriodo(const core::Ambiente& ambiente) {
    if (daSessao()) return daSessao();
    QSettings arquivo(arquivoPreferenciasUsuario(ambiente), QSettings::IniFormat);
    arquivo.beginGroup(QStringLiteral("PERIODO"));
    EscolhaPeriodo escolha;
    escolha.inicio =
        QDate::fromString(arquivo.value(QStringLiteral("INICIO")).toString(), kFormatoData);
    escolha.fim = QDate::fromString(arquivo.value(QStringLiteral("FIM")).toString(), kFormatoData);
    escolha.trimestre = arquivo.value(QStringLiteral("TRIMESTRE"), -1).toInt();
    escolha.unidade = arquivo.value(QStringLiteral("UNIDADE"), 0).toInt();
    if (!escolha.inicio.isValid() || !escolha.fim.isValid() || escolha.fim < escolha.inicio)
        return std::nullopt;
    if (escolha.trimestre < -1 || escolha.trimestre > 3) escolha.trimestre = -1;
    if (escolha.unidade != 1) escolha.unidade = 0;
    return escolha;
}

void guardaPeriodo(const core::Ambiente& ambiente, const EscolhaPeriodo& escolha) {
    daSessao() = escolha;
    const QString caminho = arquivoPreferenciasUsuario(ambiente);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSettings arquivo(caminho, QSettings::IniFormat);
    arquivo.beginGroup(QStringLiteral("PERIODO"));
    arquivo.setValue(QStringLiteral("INICIO"), escolha.inicio.toString(kFormatoData));
    arquivo.setValue(QStringLiteral("FIM"), escolha.fim.toString(kFormatoData));
    arquivo.setValue(QStringLiteral("TRIMESTRE"), escolha.trimestre);
    arquivo.setValue(QStringLiteral("UNIDADE"), escolha.unidade);
    arquivo.endGroup();
    arquivo.sync();
}

void esqueceUltimoPeriodoDaSessao() { daSessao().reset(); }

}  // namespace edumetra::ui

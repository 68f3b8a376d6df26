#include "ui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace edumetra::ui {

bool carregaTraducoesQt(QCoreApplication& aplicacao) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    auto* traducao = new QTranslator(&aplicacao);
    // "qtbase_pt_BR.qm"; the loader falls back to "qtbase_pt.qm" when only that exists.
    if (!traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    return true;
}

}  // namespace edumetra::ui

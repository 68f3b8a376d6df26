#pragma once
// The panel of the legal minimums in the main window: one line per minimum (figure, year-end
// projection and state, coloured), a chart of each percentage month by month against its
// minimum, and the line that explains the projection.

#include <QWidget>

#include "insight/PainelMinimos.h"

class QTableWidget;

namespace edumetra::ui {

// The month as the chart's axis names it: "jan" … "dez".
QString nomeDoMes(int mes);

class JanelaPainelMinimos : public QWidget {
public:
    explicit JanelaPainelMinimos(const insight::Painel& painel, QWidget* parent = nullptr);

    QTableWidget* tabela() const { return tabela_; }

private:
    QTableWidget* tabela_ = nullptr;
};

}  // namespace edumetra::ui

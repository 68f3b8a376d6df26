#pragma once
// A status-bar panel that shows its text whole when there is room, elided in the middle when
// not (again at every resize), with the whole text always in its tooltip.

#include <QLabel>

namespace edumetra::ui {

class PainelElidido : public QLabel {
public:
    using QLabel::QLabel;

    void defineTexto(const QString& texto);

    // As wide as the whole text asks; no narrower than the minimum width it was given.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void elide();
    QString inteiro_;
};

}  // namespace edumetra::ui

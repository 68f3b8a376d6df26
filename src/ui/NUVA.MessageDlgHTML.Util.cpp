#include "ui/NUVA.MessageDlgHTML.Util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/AplicacaoEnsino.h"

namespace edumetra::ui {

namespace {

constexpr int kLarguraPainelEsquerdo = 50;
constexpr int kAlturaPainelInferior = 40;
constexpr int kAlturaMinima = 150;
constexpr int kLarguraGrande = 900;
constexpr int kFolgaAreaTrabalho = 50;

// Markers that each count a fixed number of lines.
constexpr std::array<std::pair<std::string_view, int>, 9> kMarcadoresInteiros{{
    {"<br/>", 1},
    {"<br>", 1},
    {"<hr/>", 2},
    {"<hr>", 2},
    {"</ul>", 2},
    {"</ol>", 2},
    {"</tr>", 1},
    {"</p>", 2},
    {"</table>", 2},
}};

// Markers whose weighted count is rounded on its own.
constexpr std::array<std::pair<std::string_view, double>, 10> kMarcadoresArredondados{{
    {"</li>", 0.5},
    {"padding: 5", 0.5},
    {"padding: 10", 1.0},
    {"padding-top:", 0.5},
    {"padding-bottom:", 0.5},
    {"</h1>", 5.0},
    {"</h2>", 3.2},
    {"</h3>", 3.0},
    {"</h4>", 2.2},
    {"</h5>", 2.0},
}};

int larguraPorLinhas(int linhas) {
    if (linhas >= 10) return 700;
    if (linhas >= 6) return 570;
    if (linhas >= 4) return 520;
    return 470;
}

QStyle::StandardPixmap iconeDoTipo(core::TipoMensagem tipo, bool& temIcone) {
    temIcone = true;
    switch (tipo) {
    case core::TipoMensagem::Aviso: return QStyle::SP_MessageBoxWarning;
    case core::TipoMensagem::Erro: return QStyle::SP_MessageBoxCritical;
    case core::TipoMensagem::Informacao: return QStyle::SP_MessageBoxInformation;
    case core::TipoMensagem::Confirmacao: return QStyle::SP_MessageBoxQuestion;
    case core::TipoMensagem::Personalizada: break;
    }
    temIcone = false;
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

int arredondaPar(double valor) {
    const double base = std::floor(valor);
    const double resto = valor - base;
    if (resto > 0.5) return static_cast<int>(base) + 1;
    if (resto < 0.5) return static_cast<int>(base);
    const int inteiro = static_cast<int>(base);
    return inteiro % 2 == 0 ? inteiro : inteiro + 1;
}

int contaOcorrencias(std::string_view texto, std::string_view marcador) {
    if (marcador.empty()) return 0;
    int total = 0;
    for (auto pos = texto.find(marcador); pos != std::string_view::npos;
         pos = texto.find(marcador, pos + marcador.size()))
        ++total;
    return total;
}

int estimativaLinhas(std::string_view texto) {
    int linhas = 0;
    for (const auto& [marcador, peso] : kMarcadoresInteiros)
        linhas += peso * contaOcorrencias(texto, marcador);
    for (const auto& [marcador, peso] : kMarcadoresArredondados)
        linhas += arredondaPar(peso * contaOcorrencias(texto, marcador));
    return linhas;
}

QSize tamanhoDialogo(std::string_view texto, int alturaAreaTrabalho, int alturaMoldura) {
    const int linhas = estimativaLinhas(texto);
    int altura = std::max(25 * linhas + 50, kAlturaMinima);
    int largura = larguraPorLinhas(linhas);
    if (altura + alturaMoldura > alturaAreaTrabalho - kFolgaAreaTrabalho) {
        largura = kLarguraGrande;
        altura = alturaAreaTrabalho - kFolgaAreaTrabalho - alturaMoldura;
    }
    return {largura, altura};
}

std::string documentoHtml(std::string_view texto) {
    if (texto.find("<body>") != std::string_view::npos) return std::string(texto);
    static constexpr std::array<std::string_view, 11> kCabecalho{
        "<!DOCTYPE html>",
        "<html lang=\"pt-br\">",
        "<head>",
        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">",
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">",
        "    <title>Mensagem</title>",
        "    <style>",
        "        * { font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif; "
        "font-size: small; }",
        "    </style>",
        "</head>",
        "<body>",
    };
    std::string documento;
    for (const auto linha : kCabecalho) documento.append(linha).append("\r\n");
    documento.append(texto).append("\r\n");
    documento.append("</body>\r\n</html>\r\n");
    return documento;
}

QString tituloDoTipo(core::TipoMensagem tipo) {
    switch (tipo) {
    case core::TipoMensagem::Aviso: return QStringLiteral("Aviso");
    case core::TipoMensagem::Erro: return QStringLiteral("Erro");
    case core::TipoMensagem::Informacao: return QStringLiteral("Informação");
    case core::TipoMensagem::Confirmacao: return QStringLiteral("Confirmação");
    case core::TipoMensagem::Personalizada: break;
    }
    return tituloAplicacao();
}

TNUVAMsgDlgHTMLUtil::TNUVAMsgDlgHTMLUtil(const std::string& ACorpoMsg, core::TipoMensagem ATipo,
                                         QWidget* parent, const QString& titulo)
    : QDialog(parent) {
    setWindowTitle(titulo.isEmpty() ? tituloDoTipo(ATipo) : titulo);

    navegador_ = new QTextBrowser(this);
    navegador_->setOpenLinks(false);
    navegador_->setOpenExternalLinks(false);
    navegador_->setFrameShape(QFrame::NoFrame);
    navegador_->document()->setDocumentMargin(8);
    navegador_->setHtml(QString::fromStdString(documentoHtml(ACorpoMsg)));

    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(0);
    centro->addWidget(criaPainelEsquerdo(ATipo));
    centro->addWidget(navegador_, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addLayout(centro, 1);
    raiz->addWidget(criaPainelInferior());

    dimensiona(ACorpoMsg);
}

QWidget* TNUVAMsgDlgHTMLUtil::criaPainelEsquerdo(core::TipoMensagem tipo) {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("painelEsquerdo"));
    painel->setFixedWidth(kLarguraPainelEsquerdo);
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    painel->setPalette(paleta);

    icone_ = new QLabel(painel);
    icone_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    icone_->setScaledContents(false);
    bool temIcone = false;
    const auto padrao = iconeDoTipo(tipo, temIcone);
    if (temIcone) {
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone_->setPixmap(style()->standardIcon(padrao, nullptr, this).pixmap(lado, lado));
    }

    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(icone_, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch(1);
    return painel;
}

QWidget* TNUVAMsgDlgHTMLUtil::criaPainelInferior() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("painelInferior"));
    painel->setFixedHeight(kAlturaPainelInferior);
    auto* ok = new QPushButton(QStringLiteral("&OK"), painel);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(ok);
    layout->addStretch(1);
    return painel;
}

void TNUVAMsgDlgHTMLUtil::dimensiona(const std::string& texto) {
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    const int moldura = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize tamanho = tamanhoDialogo(texto, area.height(), moldura);
    resize(tamanho);
    move(area.x() + (area.width() - tamanho.width()) / 2,
         area.y() + (area.height() - tamanho.height() - moldura) / 2);
}

int TNUVAMsgDlgHTMLUtil::Show(const std::string& ACorpoMsg, core::TipoMensagem ATipo,
                              const QString& titulo) {
    TNUVAMsgDlgHTMLUtil dialogo(ACorpoMsg, ATipo, QApplication::activeWindow(), titulo);
    dialogo.exec();
    return 0;
}

}  // namespace edumetra::ui

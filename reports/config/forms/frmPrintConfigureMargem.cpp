/*
 * Edits the four page margins of the report and previews them on a sample page. The boxes are
 * filled from the stored margins at construction, and the margin codes 1 to 4 stand for top,
 * bottom, left and right. Saving checks each box alone, then each opposite pair, and only then
 * writes the four in one transaction; a refusal or a failed write leaves the dialog open with the
 * typed values. The preview draws from the boxes and stores nothing.
 */
#include "reports/config/forms/frmPrintConfigureMargem.h"

#include "data/cls_Database.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/CamposMedida.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sheet of paper with its margins as dashed lines.
class PaginaMargens : public QWidget {
public:
    explicit PaginaMargens(QWidget* parent) : QWidget(parent) { setFixedSize(90, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The extra pixel taken off the right and bottom makes room for the outline, which
        // drawRect draws one pixel beyond the rectangle's width and height. In a 90 by 120 widget
        // the sheet runs from 4,4 to 84,114 and its outline to 85,115, leaving 4 pixels on each
        // side.
        const QRect folha = rect().adjusted(4, 4, -5, -5);
        p.fillRect(folha, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(folha);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        // The dashed lines sit at fixed places, 16 and 72 across and 18 and 100 down, and do not
        // follow the typed margins.
        const QRect texto = folha.adjusted(12, 14, -12, -14);
        p.drawLine(texto.left(), folha.top(), texto.left(), folha.bottom());
        p.drawLine(texto.right(), folha.top(), texto.right(), folha.bottom());
        p.drawLine(folha.left(), texto.top(), folha.right(), texto.top());
        p.drawLine(folha.left(), texto.bottom(), folha.right(), texto.bottom());
    }
};

} // namespace

frmPrintConfigureMargem::frmPrintConfigureMargem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureMargem"));
    setWindowTitle(QStringLiteral("Margens"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* box = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    picPagina = new PaginaMargens(this);
    picPagina->setObjectName(QStringLiteral("picPagina"));
    topo->addWidget(picPagina, 0, Qt::AlignTop);
    auto* grade = new QGridLayout;
    panSuperior = Painel(this, QStringLiteral("panSuperior"), QStringLiteral("Margem Superior"));
    panInferior = Painel(this, QStringLiteral("panInferior"), QStringLiteral("Margem Inferior"));
    panEsquerda = Painel(this, QStringLiteral("panEsquerda"), QStringLiteral("Margem Esquerda"));
    panDireita = Painel(this, QStringLiteral("panDireita"), QStringLiteral("Margem Direita"));
    txtSuperior = CaixaMedida(this, QStringLiteral("txtSuperior"), 60);
    txtInferior = CaixaMedida(this, QStringLiteral("txtInferior"), 60);
    txtEsquerda = CaixaMedida(this, QStringLiteral("txtEsquerda"), 60);
    txtDireita = CaixaMedida(this, QStringLiteral("txtDireita"), 60);
    const std::pair<QLabel*, QLineEdit*> linhas[] = {{panSuperior, txtSuperior},
                                                     {panInferior, txtInferior},
                                                     {panEsquerda, txtEsquerda},
                                                     {panDireita, txtDireita}};
    int linha = 0;
    for (const auto& [painel, caixa] : linhas) {
        grade->addWidget(painel, linha, 0);
        grade->addWidget(caixa, linha, 1);
        grade->addWidget(new QLabel(QStringLiteral("cm"), this), linha, 2);
        ++linha;
    }
    topo->addLayout(grade, 1);
    box->addLayout(topo, 1);
    auto* botoes = new QHBoxLayout;
    cmdPreviw = new QPushButton(QStringLiteral("Visualizar"), this);
    cmdPreviw->setObjectName(QStringLiteral("cmdPreviw"));
    cmdOK = new QPushButton(QStringLiteral("Salvar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addWidget(cmdPreviw);
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    box->addLayout(botoes);
    setFixedSize(417, 364); // 6255 x 5460 twips

    connect(cmdOK, &QPushButton::clicked, this, &frmPrintConfigureMargem::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPreviw, &QPushButton::clicked, this, &frmPrintConfigureMargem::cmdPreviw_Click);
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);

    // The margins do not depend on a key set by the caller, so they can be read here and need not
    // wait for the first show.
    cls_Print print;
    txtDireita->setText(print.GetMargin(4));
    txtEsquerda->setText(print.GetMargin(3));
    txtSuperior->setText(print.GetMargin(1));
    txtInferior->setText(print.GetMargin(2));
}

void frmPrintConfigureMargem::cmdOK_Click() {
    // Stored in this order, as margin codes 4, 3, 1 and 2.
    const std::pair<int, QLineEdit*> margens[] = {
        {4, txtDireita}, {3, txtEsquerda}, {1, txtSuperior}, {2, txtInferior}};
    // Puts the cursor back in the refused box with its text selected, so that typing replaces it.
    const auto recusa = [](QLineEdit* caixa) {
        caixa->setFocus();
        caixa->selectAll();
    };
    for (const auto& [codigo, caixa] : margens) {
        // Boxes are checked in the storing order and the first refused one ends the click, so the
        // right margin is reported before the left.
        if (MedidaCentimetros::AvisaRecusa(MedidaCentimetros::Le(caixa->text()).leitura)) {
            recusa(caixa);
            return;
        }
    }
    // Opposite margins that leave no room between them make every page of the report fail.
    const auto cm = [](QLineEdit* caixa) {
        const MedidaCentimetros::Medida m = MedidaCentimetros::Le(caixa->text());
        // Each box has been accepted by now, so only an empty one is a special case: it counts as
        // the default margin and still takes part in the pair check.
        return m.leitura == MedidaCentimetros::Leitura::Vazio ? MedidaCentimetros::kMargemPadrao
                                                              : m.valor;
    };
    const struct {
        QLineEdit *primeira, *segunda;
        const char *nomePrimeira, *nomeSegunda;
    } pares[] = {{txtEsquerda, txtDireita, "Esquerda", "Direita"},
                 {txtSuperior, txtInferior, "Superior", "Inferior"}};
    for (const auto& par : pares) {
        // The sheet's shorter side is the limit for both pairs, so the test also holds when the
        // page is turned. Equality is refused as well: with a side of 21, margins of 10 and 11
        // leave no width, while 10 and 10.5 pass.
        if (cm(par.primeira) + cm(par.segunda) >= MedidaCentimetros::kLadoMenorFolha) {
            MedidaCentimetros::Avisa(
                QString::fromUtf8(MedidaCentimetros::kMsgMargensSemEspaco)
                    .arg(QString::fromUtf8(par.nomePrimeira), QString::fromUtf8(par.nomeSegunda)));
            recusa(par.primeira);
            return;
        }
    }
    cls_Database* db = PrintDatabases::Estudo();
    // Stays false when there is no study database or the transaction does not start, and then
    // nothing is written.
    bool ok = false;
    {
        // The enclosing block ends this object before the message box appears or the dialog
        // closes.
        zk::ui::Hourglass ampulheta;
        // The four margins are one change: all stored or none.
        if (db && db->SetTransation(1)) {
            cls_Print print;
            ok = true;
            // Having ok on the left of && stops the writes at the first failure, as the rest would
            // be undone.
            for (const auto& [codigo, caixa] : margens)
                ok = ok && print.SetMargin(codigo, caixa->text());
            // Code 2 keeps the writes and its own result decides; code 3 undoes them, and the
            // comma operator then yields false whatever it returned.
            ok = ok ? db->SetTransation(2) : (db->SetTransation(3), false);
        }
    }
    if (!ok) {
        zk::ui::MsgBox(QStringLiteral("Não foi possível salvar as margens."), zk::ui::vbExclamation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    accept();
}

void frmPrintConfigureMargem::FazPreview(zk::reportprinter::ReportDocument& vs) {
    // Each step has its own try, so a value the printer rejects costs only that margin and the
    // remaining steps still run.
    const auto tenta = [](auto&& passo) {
        try {
            passo();
        } catch (const std::exception&) {
        }
    };
    using MedidaCentimetros::TextoImpressora;
    tenta([&] { vs.SetOrientation(0); });
    tenta([&] { vs.StartDocument(); });
    tenta([&] { vs.SetMarginLeft(TextoImpressora(txtEsquerda->text())); });
    tenta([&] { vs.SetMarginRight(TextoImpressora(txtDireita->text())); });
    tenta([&] { vs.SetMarginTop(TextoImpressora(txtSuperior->text())); });
    tenta([&] { vs.SetMarginBottom(TextoImpressora(txtInferior->text())); });
    tenta([&] { vs.SetMarginGuides(4); });
    tenta([&] { vs.EndDocument(); });
}

void frmPrintConfigureMargem::cmdPreviw_Click() {
    frmPrintConfigureAnexosView::Visualiza([this](zk::reportprinter::ReportPrinter& vs) {
        zk::ui::Hourglass ampulheta;
        FazPreview(vs);
    });
}

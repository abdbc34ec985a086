/*
 * Edits the three texts of a cover section, opens the font settings of each and draws a sample
 * page. The caller sets psPkeySecao after construction and before showing; the first show loads
 * the boxes from the stored configuration, and the toolbar's save writes them back and closes the
 * dialog if all were stored. Preview stores the boxes too, then draws from their current text.
 * Text passes through the two line-break helpers on its way in and out, so the boxes hold LF and
 * the store CR LF.
 */
#include "reports/config/forms/frmPrintConfigureCapa.h"

#include "data/CStr.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

using zk::reportprinter::ReportDocument;

namespace {

// The areas run from 1 to 3, box by box.
constexpr int kAreas = 3;

// Line breaks are stored as CR LF; the box works with LF.
QString ParaArmazenar(const QString& sTexto) {
    QString s = sTexto;
    // Existing pairs are reduced to LF first; otherwise the second replacement would turn CR LF
    // into CR CR LF. For example a CR LF b LF c becomes a LF b LF c, then a CR LF b CR LF c.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s.replace(u'\n', QStringLiteral("\r\n"));
}

QString ParaCaixaCapa(QString sTexto) {
    return sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

frmPrintConfigureCapa::frmPrintConfigureCapa(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureCapa"));
    setWindowTitle(QStringLiteral("Capa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* painel = new QGroupBox(this);
    auto* grade = new QGridLayout(painel);
    // Builds one row, a plain-text box with its format button, and returns the box; the button
    // comes back through cmd, so the member pointers are set before the connections below use
    // them.
    auto caixa = [&](const char* nome, const char* botao, const char* dica, int linha,
                     QPushButton*& cmd) {
        auto* txt = new QTextEdit(painel);
        txt->setObjectName(QString::fromLatin1(nome));
        txt->setAcceptRichText(false);
        txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The sizes are twips at 15 to the pixel, giving 273 by 61 pixels.
        txt->setFixedSize(4095 / 15, 915 / 15);
        cmd = new QPushButton(painel);
        cmd->setObjectName(QString::fromLatin1(botao));
        cmd->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        cmd->setToolTip(QString::fromUtf8(dica));
        grade->addWidget(txt, linha, 0);
        grade->addWidget(cmd, linha, 1, Qt::AlignTop);
        return txt;
    };
    txtCapa1 = caixa("txtCapa1", "cmdConfigureTitulo", "Formato do título", 0, cmdConfigureTitulo);
    txtCapa2 =
        caixa("txtCapa2", "cmdConfigureSub1", "Formato do primeiro subtítulo", 1, cmdConfigureSub1);
    txtCapa3 =
        caixa("txtCapa3", "cmdConfigureSub2", "Formato do segundo subtítulo", 2, cmdConfigureSub2);

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(painel);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    int area = 0;
    for (QPushButton* cmd : {cmdConfigureTitulo, cmdConfigureSub1, cmdConfigureSub2}) {
        ++area;
        // area is captured by value because the loop variable keeps changing and is gone after the
        // constructor, while psPkeySecao is read at the click, once the caller has set it.
        connect(cmd, &QPushButton::clicked, this, [this, area] {
            mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, false, area);
        });
    }
    connect(barra.salvar, &QAction::triggered, this, [this] {
        // A text that could not be stored keeps the editor open with what was typed.
        if (SalvaTextos())
            accept();
    });
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(); });
}

void frmPrintConfigureCapa::showEvent(QShowEvent* event) {
    // Show events can come more than once; the flag keeps a later one from overwriting typed text
    // with the stored text.
    if (!m_bCarregado) {
        m_bCarregado = true;
        Carrega();
    }
    QDialog::showEvent(event);
}

void frmPrintConfigureCapa::Carrega() {
    cls_Print print;
    QTextEdit* caixas[] = {txtCapa1, txtCapa2, txtCapa3};
    for (int area = 1; area <= kAreas; ++area)
        caixas[area - 1]->setPlainText(ParaCaixaCapa(print.GetConfigure(psPkeySecao, area, 1)));
}

bool frmPrintConfigureCapa::SalvaTextos() {
    cls_Print print;
    bool ok = true;
    int area = 0;
    for (const QTextEdit* txt : {txtCapa1, txtCapa2, txtCapa3}) {
        ++area;
        // The call stands to the left of &&, so a failed area does not keep the later ones from
        // being written, yet ok stays false.
        ok = print.SetConfigure(psPkeySecao, area, 1,
                                ParaArmazenar(zk::ui::TextoDe(*txt->document())), false) &&
             ok;
    }
    return ok;
}

void frmPrintConfigureCapa::Visualizar() {
    // The texts below are read from the boxes, so the sample does not depend on this result.
    SalvaTextos();
    frmPrintConfigureAnexosView::Visualiza([this](zk::reportprinter::ReportPrinter& vs) {
        VisualizaCapa(vs, ParaArmazenar(zk::ui::TextoDe(*txtCapa1->document())),
                      ParaArmazenar(zk::ui::TextoDe(*txtCapa2->document())),
                      ParaArmazenar(zk::ui::TextoDe(*txtCapa3->document())));
    });
}

void frmPrintConfigureCapa::VisualizaCapa(ReportDocument& vp, const QString& sTitulo,
                                          const QString& sSub1, const QString& sSub2) {
    // The sample takes the formats of the study's first cover section, whichever is edited.
    const QString sCapa = mod_Print::PrimeiraSecao(PrintVocabulary::kSecaoCapa);
    try {
        vp.SetOrientation(0);
        vp.StartDocument();
        const QString textos[] = {sTitulo, sSub1, sSub2};
        mod_Print::DesenhaTabelaCapa(vp, sCapa, textos);
        vp.EndDocument();
    } catch (const zk::reportprinter::ReportPrinterError&) {
    }
}

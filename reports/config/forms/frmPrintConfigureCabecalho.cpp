/*
 * Lets the user choose what the six header and footer slots print, and previews the result. The
 * constructor fills the six lists, widens the layout if captions need it, and then selects the
 * stored contents, which requires filled lists. The item data of each list is the code that gets
 * saved; its row number is what loading selects. A preview saves first and then draws on a page
 * through the print engine, so it also stores the current choices. Listas() fixes the slot order
 * that loading, saving and the layout share.
 */
#include "reports/config/forms/frmPrintConfigureCabecalho.h"

#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureCabecalhoRodapePicture.h"
#include "reports/engine/mod_Print.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace {

// The window's measures are twips; 15 to a pixel on a 96-dpi screen.
constexpr int Px(int twips) {
    // Integer division drops the remainder: Px(2475) is 165, while Px(7700) is 513, not 513.33.
    return twips / 15;
}

// A blue title over its rule; the rule, which spans the panel.
QFrame* Titulo(QWidget* pai, const char* texto, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    l->move(Px(x), Px(y));
    auto* regua = new QFrame(pai);
    regua->setFrameShape(QFrame::HLine);
    regua->setStyleSheet(QStringLiteral("color: blue;"));
    regua->setGeometry(Px(x), Px(y + 260), Px(7700), 2);
    // Returned so that the constructor can lengthen the rule if the panel grows.
    return regua;
}

} // namespace

frmPrintConfigureCabecalho::frmPrintConfigureCabecalho(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureCabecalho"));
    setWindowTitle(QStringLiteral("Configuração do Cabeçalho e Rodapé"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Px(8055), Px(5220));

    auto* SSPanel29 = new QLabel(
        QStringLiteral("Selecione o conteúdo a ser exibido no cabeçalho e rodapé"), this);
    SSPanel29->setObjectName(QStringLiteral("SSPanel29"));
    SSPanel29->setAlignment(Qt::AlignCenter);
    SSPanel29->setFrameShape(QFrame::Panel);
    SSPanel29->setFrameShadow(QFrame::Raised);
    SSPanel29->setStyleSheet(QStringLiteral("color: blue;"));
    SSPanel29->setGeometry(0, 0, Px(8055), Px(495));

    auto* SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setGeometry(Px(60), Px(600), Px(7935), Px(3825));
    QFrame* const reguas[] = {Titulo(SSPanel1, "Cabeçalho", 120, 120),
                              Titulo(SSPanel1, "Rodapé", 120, 2580)};

    auto lista = [&](const char* nome, int x, int y) {
        auto* cbo = new QComboBox(SSPanel1);
        cbo->setObjectName(QString::fromLatin1(nome));
        cbo->setGeometry(Px(x), Px(y), Px(2475), Px(315));
        return cbo;
    };
    cboCabecalhoEsquerda = lista("cboCabecalhoEsquerda", 120, 480);
    cboCabecalhoMeio = lista("cboCabecalhoMeio", 2700, 480);
    cboCabecalhoDireita = lista("cboCabecalhoDireita", 5280, 480);
    cboRodapeEsquerda = lista("cboRodapeEsquerda", 120, 2940);
    cboRodapeMeio = lista("cboRodapeMeio", 2700, 2940);
    cboRodapeDireita = lista("cboRodapeDireita", 5280, 2940);

    auto botao = [&](const char* nome, int x, int y, QComboBox* cbo) {
        auto* cmd = new QPushButton(SSPanel1);
        cmd->setObjectName(QString::fromLatin1(nome));
        cmd->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        cmd->setToolTip(QStringLiteral("Tamanho do logotipo"));
        cmd->setGeometry(Px(x), Px(y), Px(435), Px(375));
        // Each button captures its own list by value, so the click examines whatever content that
        // list has selected at that moment.
        connect(cmd, &QPushButton::clicked, this, [this, cbo] { ConfiguraLogotipo(cbo); });
        return cmd;
    };
    Command3 = botao("Command3", 2160, 840, cboCabecalhoEsquerda);
    Command1 = botao("Command1", 4740, 840, cboCabecalhoMeio);
    Command2 = botao("Command2", 7320, 840, cboCabecalhoDireita);
    Command4 = botao("Command4", 2160, 3300, cboRodapeEsquerda);
    Command6 = botao("Command6", 4740, 3300, cboRodapeMeio);
    Command7 = botao("Command7", 7320, 3300, cboRodapeDireita);
    // The buttons sit at the lists' right edge; keep the lists clear of them.
    for (QComboBox* cbo : Listas()) {
        // The drawn width of 165 pixels becomes 161 here, and this is the width the captions are
        // measured against below.
        cbo->resize(cbo->width() - Px(60), cbo->height());
        // Filled before the measuring loop, because a combo box's size hint depends on its items.
        CarregaDefault(cbo);
    }
    // A closed list shows its longest caption whole: where the font makes the captions wider
    // than the drawn width, the columns, and the window with them, grow by the difference.
    int largura = cboCabecalhoEsquerda->width();
    for (QComboBox* cbo : Listas())
        largura = qMax(largura, cbo->sizeHint().width());
    // Zero when every caption fits, since largura starts at the current width. With lists of 161
    // and a widest hint of 181, folga is 20.
    const int folga = largura - cboCabecalhoEsquerda->width();
    if (folga > 0) {
        const std::array<QComboBox*, 6> listas = Listas();
        // Must follow the order of Listas(), as one index moves both a list and its button.
        QPushButton* const botoes[] = {Command3, Command1, Command2, Command4, Command6, Command7};
        for (int i = 0; i < 6; ++i) {
            // i % 3 is the column, for header and footer alike. With folga 20 the columns shift by
            // 0, 20 and 40 pixels and each list gains 20, so right edges move by 20, 40 and 60.
            // That is why the panel, the rules and the window grow by 3 * folga, and why a button
            // moves by desvio + folga.
            const int desvio = (i % 3) * folga;
            listas[size_t(i)]->setGeometry(
                listas[size_t(i)]->geometry().adjusted(desvio, 0, desvio + folga, 0));
            botoes[i]->move(botoes[i]->pos() + QPoint(desvio + folga, 0));
        }
        for (QFrame* regua : reguas)
            regua->resize(regua->width() + 3 * folga, regua->height());
        SSPanel1->resize(SSPanel1->width() + 3 * folga, SSPanel1->height());
        SSPanel29->resize(SSPanel29->width() + 3 * folga, SSPanel29->height());
    }
    const int larguraJanela = Px(8055) + qMax(0, 3 * folga);

    barra = MontaBarraOpcoes(*this);
    QMenu* menu = MenuVisualizar(barra);
    QAction* retrato = menu->addAction(QStringLiteral("Formato Retrato"));
    retrato->setObjectName(QStringLiteral("RETRATO"));
    QAction* paisagem = menu->addAction(QStringLiteral("Formato Paisagem"));
    // Room for the three commands with their texts and the drop-down arrow, at the right foot.
    const QSize barraTamanho = barra.tbarOpcoes->sizeHint().expandedTo(QSize(Px(2535), Px(600)));
    // Anchored to the right edge of the widened window, so larguraJanela has to be final by now.
    barra.tbarOpcoes->setGeometry(larguraJanela - barraTamanho.width() - Px(60), Px(4500),
                                  barraTamanho.width(), barraTamanho.height());
    // Replaces the fixed size set at the start. The height stays 348 pixels until the bar needs
    // more: a bar 60 high gives 300 + 60 + 4 = 364.
    setFixedSize(larguraJanela, qMax(Px(5220), Px(4500) + barraTamanho.height() + Px(60)));
    paisagem->setObjectName(QStringLiteral("PAISAGEM"));
    connect(barra.salvar, &QAction::triggered, this, [this] { SalvaCabecalhoRodape(); });
    // The preview command itself opens landscape, the same as the "Formato Paisagem" entry.
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(2); });
    connect(retrato, &QAction::triggered, this, [this] { Visualizar(1); });
    connect(paisagem, &QAction::triggered, this, [this] { Visualizar(2); });

    // Comes last because selecting a row has no effect on a list that has no items yet.
    CarregaInformacoesCabecalhoRodape();
}

std::array<QComboBox*, 6> frmPrintConfigureCabecalho::Listas() const {
    return {cboCabecalhoEsquerda, cboCabecalhoMeio, cboCabecalhoDireita,
            cboRodapeEsquerda,    cboRodapeMeio,    cboRodapeDireita};
}

// The items follow the vocabulary's order, so a row number in the list is also a position in that
// vocabulary. Loading depends on this when it selects by number.
void frmPrintConfigureCabecalho::CarregaDefault(QComboBox* cbo) {
    cbo->clear();
    for (const PrintVocabulary::ConteudoInfo& c : PrintVocabulary::ConteudosCabecalhoRodape())
        cbo->addItem(QString::fromUtf8(c.legenda), QString::fromLatin1(c.codigo));
    cbo->setCurrentIndex(0);
}

void frmPrintConfigureCabecalho::CarregaInformacoesCabecalhoRodape() {
    // One row number per slot, in the order of Listas(); it goes straight to setCurrentIndex
    // without a search by code.
    const auto numeros = m_slots.CarregaInformacoesCabecalhoRodape();
    const auto listas = Listas();
    for (size_t i = 0; i < listas.size(); ++i)
        listas[i]->setCurrentIndex(numeros[i]);
}

bool frmPrintConfigureCabecalho::SalvaCabecalhoRodape() {
    // Indexed like Listas(), so codigos[0] is the left header and codigos[5] the right footer. A
    // list with no selection would give an empty code.
    cls_PrintCabecalhoRodape::Slots codigos;
    const auto listas = Listas();
    for (size_t i = 0; i < listas.size(); ++i)
        codigos[i] = listas[i]->currentData().toString();
    return m_slots.SalvaCabecalhoRodape(codigos);
}

void frmPrintConfigureCabecalho::ConfiguraLogotipo(QComboBox* cbo) {
    // The last two characters of the code decide: "06" opens logo kind 1 and "07" kind 2. Any
    // other ending leaves iTipo at 0 and gets the message instead of the dialog.
    const QString sNumero = cbo->currentData().toString().right(2);
    int iTipo = 0;
    if (sNumero == QLatin1String("06"))
        iTipo = 1;
    else if (sNumero == QLatin1String("07"))
        iTipo = 2;
    if (iTipo == 0) {
        zk::ui::MsgBox(QStringLiteral("Não é possível editar este conteúdo. Edição disponível "
                                      "apenas para logotipos."),
                       zk::ui::vbInformation, QStringLiteral("ZUV - KEL"));
        return;
    }
    frmPrintConfigureCabecalhoRodapePicture dlg(this);
    // Must be set before the dialog is shown, because its first show loads the picture and size of
    // this kind.
    dlg.pTipoLogotipo = iTipo;
    zk::ui::ShowModal(dlg);
}

void frmPrintConfigureCabecalho::FazPreview(zk::reportprinter::ReportDocument& vp,
                                            int Orientarion) {
    // Each logo is read on the first preview and kept in its optional, even when the result is
    // empty, so later previews skip the read. Without a study database the optionals stay unset
    // and the next preview tries again; meanwhile an empty Logotipo is handed to the engine.
    if (cls_Database* db = PrintDatabases::Estudo()) {
        if (!m_logoContratante)
            m_logoContratante = Logotipo::DoEstudo(*db, 1);
        if (!m_logoContratado)
            m_logoContratado = Logotipo::DoEstudo(*db, 2);
    }
    using zk::reportprinter::ReportPrinterError;
    try {
        // Translates the dialog's numbering to the printer's: 2 becomes 1 for landscape, anything
        // else becomes 0 for portrait.
        vp.SetOrientation(Orientarion == 2 ? 1 : 0);
        vp.StartDocument();
    } catch (const ReportPrinterError&) {
        // With no document started there is nothing to draw on, so the preview ends here without a
        // message.
        return;
    }
    cls_Print print;
    // Bottom, top, left and right, as the stored page set-up gives them.
    const std::pair<int, void (zk::reportprinter::ReportDocument::*)(const QVariant&)> margens[] = {
        {2, &zk::reportprinter::ReportDocument::SetMarginBottom},
        {1, &zk::reportprinter::ReportDocument::SetMarginTop},
        {3, &zk::reportprinter::ReportDocument::SetMarginLeft},
        {4, &zk::reportprinter::ReportDocument::SetMarginRight}};
    for (const auto& [iMargem, define] : margens) {
        // The try sits inside the loop so that one refused margin does not keep the remaining ones
        // from being set.
        try {
            (vp.*define)(MedidaCentimetros::TextoImpressora(print.GetMargin(iMargem)));
        } catch (const ReportPrinterError&) {
        }
    }
    try {
        // The document is ended with no body, and the header and footer are drawn afterwards. If
        // ending it fails, the drawing is skipped too.
        vp.EndDocument();
        mod_Print::ImprimeCabecalhoRodape(
            &vp, QStringLiteral("101"), m_logoContratado.value_or(Logotipo{}),
            m_logoContratante.value_or(Logotipo{}), false, nullptr, 0);
    } catch (const ReportPrinterError&) {
    }
}

void frmPrintConfigureCabecalho::Visualizar(int Orientarion) {
    // The drawing function runs before Visualiza returns, so capturing Orientarion by reference is
    // sound.
    frmPrintConfigureAnexosView::Visualiza([&](zk::reportprinter::ReportPrinter& vs) {
        // Scoped to the drawing function, so it is destroyed before the window is shown modally.
        zk::ui::Hourglass ampulheta;
        // Goes before FazPreview, which reads nothing from the lists: without it the page would
        // show the previously stored choices.
        SalvaCabecalhoRodape();
        FazPreview(vs, Orientarion);
    });
}

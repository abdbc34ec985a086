/*
 * Moves a results section's settings between the widgets and m_resultados, which does the loading,
 * storing and drawing. The first show loads the section named by psPkeySecao and fills the
 * widgets. Saving and previewing both read the widgets back through LeDialogo first, so they work
 * on what is on screen, and a preview needs no save. The font buttons bypass m_resultados: they
 * hand the section key and an area number straight to mod_Print.
 */
#include "reports/config/forms/frmPrintConfigureResultados.h"

#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/forms/ListaColunasLargura.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

frmPrintConfigureResultados::frmPrintConfigureResultados(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureResultados"));
    setWindowTitle(QStringLiteral("Configuração da Planilha de Resultados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* descricao = new QGroupBox(QStringLiteral("Descrição"), this);
    txtDescricao = new QLineEdit(descricao);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    SSCommand1 = BotaoFormato(*descricao, "SSCommand1");
    auto* ld = new QHBoxLayout(descricao);
    ld->addWidget(txtDescricao);
    ld->addWidget(SSCommand1);

    auto* orientacao = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Orientação da Página"), this);
    rotulo->setFrameShape(QFrame::Panel);
    rotulo->setFrameShadow(QFrame::Sunken);
    cboOrientacao = new QComboBox(this);
    cboOrientacao->setObjectName(QStringLiteral("cboOrientacao"));
    // The order matters: showEvent and LeDialogo take index 0 as portrait and 1 as landscape.
    cboOrientacao->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    orientacao->addWidget(rotulo);
    orientacao->addWidget(cboOrientacao);
    orientacao->addStretch();

    auto* topo = new QLabel(
        QStringLiteral("Selecione as colunas a serem impressas e seus respectivos tamanhos"), this);
    topo->setStyleSheet(QStringLiteral("color: blue;"));
    topo->setAlignment(Qt::AlignCenter);

    m_lista = new ListaColunasLargura(this);
    // This list and the width box below come from m_lista, which also fills and reads the list;
    // here they are only placed in the layout and exposed under the form's own names.
    lvwColunas = m_lista->lvwColunas;
    lvwColunas->setMinimumSize(380, 200);
    txtTamanho = m_lista->txtTamanho;
    auto* tamanho = new QVBoxLayout;
    tamanho->addWidget(txtTamanho);
    tamanho->addWidget(new QLabel(QStringLiteral("cm"), this), 0, Qt::AlignHCenter);
    tamanho->addStretch();
    auto* lista = new QHBoxLayout;
    lista->addWidget(lvwColunas);
    lista->addLayout(tamanho);

    auto* formatos = new QHBoxLayout;
    formatos->addWidget(PainelFormato(*this, "Título das Colunas", "SSCommand2", SSCommand2));
    formatos->addWidget(PainelFormato(*this, "Conteúdo", "SSCommand3", SSCommand3));

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(descricao);
    layout->addLayout(orientacao);
    layout->addWidget(topo);
    layout->addLayout(lista);
    layout->addLayout(formatos);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    // The window follows the layout's size hint and can't be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Raised before each connect, so the three buttons get 30, 31 and 32 in turn. The lambda
    // copies the number, giving each button its own, while psPkeySecao is read at the click, after
    // the caller has set it.
    int area = 29;
    for (QPushButton* cmd : {SSCommand1, SSCommand2, SSCommand3}) {
        ++area;
        connect(cmd, &QPushButton::clicked, this, [this, area] {
            mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, area);
        });
    }
    connect(barra.salvar, &QAction::triggered, this, [this] {
        bool ok = false;
        {
            // The hourglass ends with this block, before accept(). A failed save leaves the dialog
            // open with its contents.
            zk::ui::Hourglass ampulheta;
            ok = SalvaConfiguracao();
        }
        if (ok)
            accept();
    });
    connect(barra.visualizar, &QAction::triggered, this, [this] {
        frmPrintConfigureAnexosView::Visualiza([this](zk::reportprinter::ReportPrinter& vs) {
            // Created inside the callback, so it covers the drawing and not the time the viewer
            // stays open afterwards.
            zk::ui::Hourglass ampulheta;
            VisualizaPlanilhaResultados(vs);
        });
    });
}

void frmPrintConfigureResultados::showEvent(QShowEvent* event) {
    // Loading waits for the first show because psPkeySecao is set only after construction. The
    // flag keeps a later show from overwriting what the user has typed.
    if (!m_bCarregado) {
        m_bCarregado = true;
        m_resultados.Carrega(psPkeySecao);
        cboOrientacao->setCurrentIndex(m_resultados.bPaisagem ? 1 : 0);
        PreencheLista();
        txtDescricao->setText(m_resultados.sDescricao);
    }
    QDialog::showEvent(event);
}

void frmPrintConfigureResultados::PreencheLista() {
    m_lista->Preenche(m_resultados.Colunas);
}

void frmPrintConfigureResultados::LeDialogo() {
    m_resultados.Colunas = m_lista->Le();
    m_resultados.sDescricao = txtDescricao->text();
    // Only index 1 means landscape; no selection (-1) counts as portrait.
    m_resultados.bPaisagem = cboOrientacao->currentIndex() == 1;
}

void frmPrintConfigureResultados::CarregaColunas() {
    // The list is a separate copy of the columns, so it must be refilled after the model reloads
    // them. The description and orientation widgets are not refreshed here.
    m_resultados.CarregaColunas();
    PreencheLista();
}

bool frmPrintConfigureResultados::SalvaConfiguracao() {
    // The widgets overwrite the model, so call this only after the first show has filled them;
    // before that, a blank description and portrait would be stored.
    LeDialogo();
    return m_resultados.SalvaConfiguracao(psPkeySecao);
}

void frmPrintConfigureResultados::VisualizaPlanilhaResultados(
    zk::reportprinter::ReportDocument& vp) {
    // Updates m_resultados in memory without storing it, so unsaved changes appear in the sample.
    LeDialogo();
    m_resultados.VisualizaPlanilhaResultados(vp);
}

/*
 * Shows one worksheet row above the previous revision's item it corresponds to, in two grids
 * stacked in a fixed-size window. The constructor builds the grids without content; the first show
 * picks the source grid and sector and has ComparacaoItens::PreparaGrades fill both. The inputs
 * must therefore be set between construction and show, as Mostra does.
 */
#include "worksheet/forms/frmCadItensCorrespondencia.h"

#include "data/forms/FiltroEnterEsc.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "worksheet/ComparacaoItens.h"
#include "worksheet/forms/CorBgr.h"
#include "worksheet/forms/Painel.h"
#include "worksheet/forms/frmCadItens.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

// Both grids come from here, so they share the same settings and differ in object name. The Qt
// parent owns the returned grid.
CelvixLib::Celvix* Grade(QWidget* parent, const QString& nome) {
    auto* g = new CelvixLib::Celvix(parent);
    g->setObjectName(nome);
    // The grid's design settings: a key opens the editor, lists centred, the usual zoom steps.
    g->setJvk_AutoEditMode(true);
    g->setJvk_ZoomRowHeight(200);
    g->setJvk_ZoomColWidth(200);
    g->setJvk_ZoomFontSize(3);
    g->setJvk_cboAlign(3);
    return g;
}

} // namespace

frmCadItensCorrespondencia::frmCadItensCorrespondencia(CelvixLib::Celvix* planilha, QWidget* parent)
    : QDialog(parent), planilha_(planilha) {
    JanelaPequena::Configura(*this, "frmCadItensCorrespondencia",
                             QStringLiteral("Comparação de Itens"));
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    auto* box = new QVBoxLayout(this);
    auto* quadro = new QFrame(this);
    // A child widget paints its Window colour only with auto-fill on; without this the white of
    // the dialog would show through.
    quadro->setAutoFillBackground(true);
    QPalette cinza = quadro->palette();
    cinza.setColor(QPalette::Window, CorBgr(14737632));
    cinza.setColor(QPalette::WindowText, CorBgr(12582912));
    quadro->setPalette(cinza);
    auto* boxQuadro = new QVBoxLayout(quadro);
    SSPanel1 = PainelLinha(quadro, QStringLiteral("SSPanel1"), QStringLiteral("Item Atual"));
    flxItemOriginal = Grade(quadro, QStringLiteral("flxItemOriginal"));
    SSPanel2 =
        PainelLinha(quadro, QStringLiteral("SSPanel2"), QStringLiteral("Item Revisão Anterior"));
    flxItem = Grade(quadro, QStringLiteral("flxItem"));
    // The frame fills the window; the two grids share the height the one-line captions leave.
    box->setContentsMargins(0, 0, 0, 0);
    boxQuadro->setContentsMargins(8, 12, 2, 4);
    boxQuadro->setSpacing(3);
    boxQuadro->addWidget(SSPanel1);
    boxQuadro->addWidget(flxItemOriginal, 1);
    boxQuadro->addWidget(SSPanel2);
    boxQuadro->addWidget(flxItem, 1);
    box->addWidget(quadro);
    // Without a cancel button Esc does nothing: only the close box closes the window.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscIgnora);
    // At 96 dpi a pixel is 15 twips: 11445 / 15 = 763 and 6495 / 15 = 433.
    setFixedSize(763, 433); // 11445 x 6495 twips
}

void frmCadItensCorrespondencia::showEvent(QShowEvent* event) {
    // The grids are filled once per dialog object: showing it again keeps the first comparison,
    // even if the inputs have changed since.
    if (!bCarregado_) {
        bCarregado_ = true;
        CelvixLib::Celvix* planilha = planilha_;
        QString setor = psPkeySetor;
        // The open worksheet stands in when the constructor got no grid, and its sector is taken
        // only if the caller set none. With a grid passed in, an empty sector goes on as it is.
        if (!planilha && frmCadItens::Aberta()) {
            planilha = frmCadItens::Aberta()->flxItem;
            if (setor.isEmpty())
                setor = frmCadItens::Aberta()->psPkeySetor;
        }
        // With 10 rows, piRow 0 to 9 passes; for -1 or 10, or with no grid at all, the window
        // still opens but nothing is filled in.
        if (planilha && piRow >= 0 && piRow < planilha->jvk_Rows())
            ComparacaoItens::PreparaGrades(*planilha, piRow, psPkeyItem, setor, *flxItemOriginal,
                                           *flxItem);
    }
    QDialog::showEvent(event);
}

void frmCadItensCorrespondencia::Mostra(const QString& sPkeyItem, int iRow) {
    frmCadItensCorrespondencia dlg;
    dlg.psPkeyItem = sPkeyItem;
    dlg.piRow = iRow;
    zk::ui::ShowModal(dlg);
}

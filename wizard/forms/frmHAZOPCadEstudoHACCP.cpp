// The wizard's HACCP page: the four hazard guide lists (15) under one tab strip.
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "wizard/forms/WidgetsAssistente.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace mod_WidgetsAssistente;

// Builds the template combo, the tab strip and four framed lists, one for each tab. The frames are
// listed in the order of the tab captions, and tbsGuiasHACCP_Click must keep that order too.
QWidget* frmHAZOPCadEstudo::CriaPaginaGuiasHACCP() {
    // By TipoGuiaHACCP - 1, with the index of each list's button pair.
    QWidget* pagina = CriaPaginaGuiasAbas(
        QStringLiteral("Selecione um modelo de guias (Metodologia HACCP) para ser utilizado no "
                       "estudo"),
        cboGuiasTemplateHACCP, "cboGuiasTemplateHACCP", tbsGuiasHACCP, "tbsGuiasHACCP",
        {u"Perigos Biológicos", u"Perigos Físicos", u"Perigos Químicos", u"Outros Perigos"},
        {{fmePerigosBiologicos, "fmePerigosBiologicos", lvwPerigoBiologico, "lvwPerigoBiologico",
          u"Banco de Perigos Biológicos", 12},
         {fmePerigosFisicos, "fmePerigosFisicos", lvwPerigosFisicos, "lvwPerigosFisicos",
          u"Banco de Perigos Físicos", 14},
         {fmePerigosQuimicos, "fmePerigosQuimicos", lvwPerigosQuimicos, "lvwPerigosQuimicos",
          u"Banco de Perigos Químicos", 15},
         {fmePerigosOutros, "fmePerigosOutros", lvwPerigosOutros, "lvwPerigosOutros",
          u"Banco de Outros Perigos", 16}});
    // Called by hand because the tab signal is connected further down; without it the frames would
    // not be reduced to the current tab's one.
    tbsGuiasHACCP_Click();

    // Any choice, none included, reloads the four lists.
    connect(cboGuiasTemplateHACCP, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::CarregaGuias);
    connect(tbsGuiasHACCP, &QTabBar::currentChanged, this, [this](int) { tbsGuiasHACCP_Click(); });
    return pagina;
}

// Shows the frame whose position equals the current tab and hides the others. Tab 2, for instance,
// shows fmePerigosQuimicos; an index of -1 hides all four.
void frmHAZOPCadEstudo::tbsGuiasHACCP_Click() {
    QFrame* const molduras[] = {fmePerigosBiologicos, fmePerigosFisicos, fmePerigosQuimicos,
                                fmePerigosOutros};
    const int i = tbsGuiasHACCP->currentIndex();
    // TipoCampoHACCP::kGuias bounds the loop, so it must not exceed the number of frames in the
    // array.
    for (int m = 0; m < TipoCampoHACCP::kGuias; ++m)
        molduras[m]->setVisible(m == i);
}

void frmHAZOPCadEstudo::CarregaPaginasHACCP() {
    if (gEstudo)
        gEstudo->Estudo_HACCP = std::make_shared<cls_HACCP>();
    cboGuiasTemplateHACCP->blockSignals(true);
    cboGuiasTemplateHACCP->clear();
    // Without a methodology object for code 5 the combo stays empty, and no template is chosen
    // below.
    if (cls_Metodologia* haccp = MetodologiaDoCodigo(5))
        for (const auto& t : haccp->CarregaTemplates())
            cboGuiasTemplateHACCP->addItem(t.descricao, t.chave);
    // Cancels the automatic selection of the first entry, so that choosing index 0 with signals on
    // is a change and reaches CarregaGuias.
    cboGuiasTemplateHACCP->setCurrentIndex(-1);
    cboGuiasTemplateHACCP->blockSignals(false);
    // The first template stays chosen, its hazards listed.
    if (cboGuiasTemplateHACCP->count() > 0)
        cboGuiasTemplateHACCP->setCurrentIndex(0);
    tbsGuiasHACCP->setCurrentIndex(0);
    // QTabBar emits nothing when tab 0 was already current, so the frames are set explicitly.
    tbsGuiasHACCP_Click();
}

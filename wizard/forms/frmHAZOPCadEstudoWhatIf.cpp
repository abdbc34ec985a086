// The wizard's What-If page: the events and consequences list (14).
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"

#include <QComboBox>
#include <QFrame>
#include <QTabBar>
#include <QTreeWidget>

// Builds the What-If guide page, where a change in the template combo reloads the events list
// through CarregaGuias; the page must exist before CarregaPaginasWhatIf fills the combo.
QWidget* frmHAZOPCadEstudo::CriaPaginaGuiaWhatIf() {
    QFrame* moldura = nullptr;
    QWidget* pagina = CriaPaginaGuiasAbas(
        QStringLiteral("Selecione um modelo de Eventos e Conseqüências (Metodologia WHAT-IF) para "
                       "ser utilizado no estudo"),
        cboGuiasTemplateWhatIf, "cboGuiasTemplateWhatIf", tbsGuiaWhatIf, "tbsGuiaWhatIf",
        {u"Banco de Eventos e Consequências"},
        {{moldura, "fraEventosWhatIf", lvwEventosWhatIf, "lvwEventosWhatIf",
          u"Banco de Eventos e Consequências", 13}});
    // Any choice, none included, reloads the list.
    connect(cboGuiasTemplateWhatIf, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::CarregaGuias);
    return pagina;
}

void frmHAZOPCadEstudo::CarregaPaginasWhatIf() {
    // Each call puts a new What-If object into the open study, replacing the one it held.
    if (gEstudo)
        gEstudo->Estudo_WHATIF = std::make_shared<cls_WhatIf>();
    // No template is chosen at first, so the list starts empty.
    cboGuiasTemplateWhatIf->blockSignals(true);
    cboGuiasTemplateWhatIf->clear();
    // Without a methodology for type 6 the combo simply stays empty.
    if (cls_Metodologia* whatif = MetodologiaDoCodigo(6))
        for (const auto& t : whatif->CarregaTemplates())
            cboGuiasTemplateWhatIf->addItem(t.descricao, t.chave);
    cboGuiasTemplateWhatIf->setCurrentIndex(-1);
    cboGuiasTemplateWhatIf->blockSignals(false);
    // With signals blocked, CarregaGuias did not run for the reset, so old entries are cleared
    // here.
    lvwEventosWhatIf->clear();
}

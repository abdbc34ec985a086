// The wizard's Check-List page: the conformity values (16) of the chosen conformity template.
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/WidgetsAssistente.h"
#include "wizard/forms/frmCadEstudoNovaConformidade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace mod_WidgetsAssistente;

namespace {
// This list's number among the Adicionar and Remover button pairs that the pages share. The FMEA
// events list has 10, the PHA lists 4 to 9 and the HACCP lists 12 and 14 to 16, so a new list
// needs a number of its own.
constexpr int kIndiceConformidade = 17;
}

QWidget* frmHAZOPCadEstudo::CriaPaginaConformidades() {
    auto* pagina = new QWidget;
    cboGuiasTemplateCHECKLIST = new QComboBox(pagina);
    cboGuiasTemplateCHECKLIST->setObjectName(QStringLiteral("cboGuiasTemplateCHECKLIST"));
    QLayout* lista = nullptr;
    lvwConformidade = ListaComBotoes(pagina, lista, "lvwConformidade",
                                     QStringLiteral("Conformidade"), kIndiceConformidade);
    lvwConformidade->setColumnCount(2);
    lvwConformidade->setHeaderLabels({QStringLiteral("Conformidade"), QStringLiteral("Descrição")});
    lvwConformidade->setColumnWidth(0, Px(1500));
    // Any choice, none included, reloads the list.
    connect(cboGuiasTemplateCHECKLIST, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::CarregaGuias);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboGuiasTemplateCHECKLIST, 1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Selecione um modelo de guias (Metodologia "
                                                  "CHECK-LIST) para ser utilizado no estudo")));
    l->addLayout(topo);
    l->addLayout(lista, 1);
    return pagina;
}

// Starts the page afresh: a new cls_CheckList goes into the open study, if there is one, and the
// combo is refilled. The list itself is filled by CarregaGuias, through the combo's change signal.
void frmHAZOPCadEstudo::CarregaPaginasCheckList() {
    if (gEstudo)
        gEstudo->Estudo_CHECKLIST = std::make_shared<cls_CheckList>();
    // Clearing the combo and adding its first entry both move the current index; unblocked, each
    // move would run CarregaGuias on a half-filled combo.
    cboGuiasTemplateCHECKLIST->blockSignals(true);
    cboGuiasTemplateCHECKLIST->clear();
    for (const auto& t : mod_CHECKLIST::CarregaTemplates())
        cboGuiasTemplateCHECKLIST->addItem(t.descricao, t.chave);
    // An empty QComboBox selects the first entry it receives. Going back to -1 makes the later
    // choice of index 0 a real change, without which no signal would come and the list would not
    // be loaded.
    cboGuiasTemplateCHECKLIST->setCurrentIndex(-1);
    cboGuiasTemplateCHECKLIST->blockSignals(false);
    // The first template is chosen and its values listed.
    if (cboGuiasTemplateCHECKLIST->count() > 0)
        cboGuiasTemplateCHECKLIST->setCurrentIndex(0);
    chkUsarResultados->setChecked(false);
}

void frmHAZOPCadEstudo::AdicionaItemGuiaCHECKLIST(QTreeWidget& lvwGuia) {
    frmCadEstudoNovaConformidade prompt(this);
    prompt.peTipo = 1;
    zk::ui::ShowModal(prompt);
    // A prompt closed without completing leaves both the list and pbGuiaAlterada as they were.
    if (!prompt.pbEfetuouOperacao)
        return;
    // Only the value counts: a second blank value is refused as well.
    if (!VerificaDadoListView(prompt.psConfValue, lvwGuia))
        return;
    new QTreeWidgetItem(&lvwGuia, QStringList{prompt.psConfValue, prompt.psConfDescri});
    // FazNavegacao hands this flag to the page walk, which may then have PerguntaAlteracaoGuias
    // offer to save the lists as a template.
    pbGuiaAlterada = true;
}

// Copies the page into def without changing a widget. With no template chosen, the key and the
// name are both empty strings.
void frmHAZOPCadEstudo::DefinicaoCheckList(DefinicaoEstudo& def) const {
    def.conformidadeTemplate = cboGuiasTemplateCHECKLIST->currentData().toString();
    def.conformidadeTemplateNome = cboGuiasTemplateCHECKLIST->currentText();
    // Emptied first, so filling the same def twice does not double the values.
    def.conformidades.clear();
    for (int i = 0; i < lvwConformidade->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwConformidade->topLevelItem(i);
        def.conformidades.append({item->text(0), item->text(1)});
    }
    def.bUtilizarResultados = chkUsarResultados->isChecked();
}

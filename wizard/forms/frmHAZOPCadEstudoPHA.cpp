// The wizard's PHA pages: the five guide lists (page 10) and the factors (page 11), the PHA
// rule on the hazard / event fields and the factor-template prompt.
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/pha/mod_PHA.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/WidgetsAssistente.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace mod_WidgetsAssistente;

namespace {

const QString kTituloPha = QString::fromUtf8(zk::ui::kAppTitle);

// Gives the first-column texts of the top-level entries in their order on screen; an empty list
// gives an empty result.
QStringList TextosDaLista(const QTreeWidget& lista) {
    QStringList textos;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        textos << lista.topLevelItem(i)->text(0);
    return textos;
}

} // namespace

// Builds the combo, the tab strip and five framed lists. The number closing each entry is the
// index of its button pair, and it does not follow the tabs: Causas has 6 and Consequências 5.
// tbsGuia_Click repeats frames and numbers in tab order, so a change here must be made there as
// well.
QWidget* frmHAZOPCadEstudo::CriaPaginaGuiasPHA() {
    QWidget* pagina = CriaPaginaGuiasAbas(
        QStringLiteral("Selecione um modelo de guias (Metodologia PHA) para ser utilizado no "
                       "estudo"),
        cboGuiasTemplatePHA, "cboGuiasTemplatePHA", tbsGuia, "tbsGuia",
        {u"Perigo / Evento Indesejável", u"Causas", u"Consequências", u"Perigos", u"Eventos"},
        {{fraGuiaPHAPerigoEvento, "fraGuiaPHAPerigoEvento", lvwPerigoEvento, "lvwPerigoEvento",
          u"Perigo / Evento", 4},
         {fraGuiaPHACausas, "fraGuiaPHACausas", lvwCausas, "lvwCausas", u"Banco de Causas", 6},
         {fraGuiaPHAConsequencia, "fraGuiaPHAConsequencia", lvwConsequencias, "lvwConsequencias",
          u"Banco de Eventos e Consequências", 5},
         {fraGuiaPHAPerigo, "fraGuiaPHAPerigo", lvwPerigo, "lvwPerigo", u"Perigos", 7},
         {fraGuiaPHAEvento, "fraGuiaPHAEvento", lvwEvento, "lvwEvento", u"Eventos", 8}});

    connect(cboGuiasTemplatePHA, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboGuiasTemplate_Click);
    // Unlike currentChanged, this signal also comes for a click on the tab that is already
    // current, and so refreshes its frame and buttons. A click on another tab runs tbsGuia_Click
    // more than once, with the same result each time.
    connect(tbsGuia, &QTabBar::tabBarClicked, this, [this](int i) {
        tbsGuia->setCurrentIndex(i);
        tbsGuia_Click();
    });
    // Covers changes made without a click, by keyboard or by code.
    connect(tbsGuia, &QTabBar::currentChanged, this, [this](int) { tbsGuia_Click(); });
    return pagina;
}

// Builds the factors page. A template chosen in the combo fills lvwFatores, and the check box for
// showing the factors automatically starts checked.
QWidget* frmHAZOPCadEstudo::CriaPaginaFatores() {
    auto* pagina = new QWidget;
    cboFatoresTemplate = new QComboBox(pagina);
    cboFatoresTemplate->setObjectName(QStringLiteral("cboFatoresTemplate"));
    chkUtilizarFatoresAutomatico = new QCheckBox(
        QStringLiteral("Exibir os fatores automaticamente na planilha de dados"), pagina);
    chkUtilizarFatoresAutomatico->setObjectName(QStringLiteral("chkUtilizarFatoresAutomatico"));
    chkUtilizarFatoresAutomatico->setChecked(true);
    QLayout* lista = nullptr;
    // MudaTab enables this pair by the literal index 9, so the two must stay equal.
    lvwFatores = ListaComBotoes(pagina, lista, "lvwFatores", QStringLiteral("Fatores"), 9);
    connect(cboFatoresTemplate, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboFatoresTemplate_Click);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboFatoresTemplate, 1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Selecione um modelo de Fatores para ser "
                                                  "utilizado na Metodologia PHA")));
    l->addLayout(topo);
    l->addLayout(lista);
    l->setStretchFactor(lista, 1);
    l->addWidget(chkUtilizarFatoresAutomatico);
    return pagina;
}

// Shows the frame of the current tab and enables its button pair alone. Tab 1, for example, shows
// fraGuiaPHACausas and enables pair 6.
void frmHAZOPCadEstudo::tbsGuia_Click() {
    QFrame* const molduras[] = {fraGuiaPHAPerigoEvento, fraGuiaPHACausas, fraGuiaPHAConsequencia,
                                fraGuiaPHAPerigo, fraGuiaPHAEvento};
    // The button pair of each tab's list.
    const int pares[] = {4, 6, 5, 7, 8};
    // Everything is hidden and disabled before one tab is switched on, so the outcome does not
    // depend on the tab shown before.
    for (QFrame* m : molduras)
        m->setVisible(false);
    DesabilitaAdicionarRemoverGuias();
    const int i = tbsGuia->currentIndex();
    // With no current tab, all frames stay hidden and all pairs disabled; the check also keeps the
    // index inside both arrays.
    if (i < 0 || i >= 5)
        return;
    molduras[i]->setVisible(true);
    cmdAdicionar[pares[i]]->setEnabled(true);
    cmdRemover[pares[i]]->setEnabled(true);
}

// Refills the combo without signals and leaves no template chosen, so lvwFatores keeps its
// entries. PerguntaFatores needs this to reload the templates under a list the user has edited.
void frmHAZOPCadEstudo::CarregaCombosFatores() {
    cboFatoresTemplate->blockSignals(true);
    cboFatoresTemplate->clear();
    for (const auto& t : mod_PHA::CarregaComboFatoresTemplate())
        cboFatoresTemplate->addItem(t.descricao, t.chave);
    cboFatoresTemplate->setCurrentIndex(-1);
    cboFatoresTemplate->blockSignals(false);
}

// Replaces the listed factors with those of the chosen template. When the combo loses its
// selection the list is kept, not emptied.
void frmHAZOPCadEstudo::cboFatoresTemplate_Click() {
    if (cboFatoresTemplate->currentIndex() < 0)
        return;
    lvwFatores->clear();
    for (const QString& fator :
         mod_PHA::CarregaFatoresTemplate(cboFatoresTemplate->currentData().toString()))
        new QTreeWidgetItem(lvwFatores, QStringList{fator});
}

// Checks that the hazard fields fit together: Perigo/Evento excludes both Perigo and Evento, and
// without it at least one of those two must be checked. Shows one message and returns false when
// the rule is broken, on which FazNavegacao keeps the page.
bool frmHAZOPCadEstudo::VerificaCamposPHA() {
    cls_Pha pha;
    const QString perigoEvento = pha.RetornaPkeyTipoCampo(TipoCampoPHA::PerigoEvento);
    const QString perigo = pha.RetornaPkeyTipoCampo(TipoCampoPHA::Perigo);
    const QString evento = pha.RetornaPkeyTipoCampo(TipoCampoPHA::Evento);
    bool bPerigoEvento = false, bPerigo = false, bEvento = false;
    for (int i = 0; i < lvwCamposUtilizados->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwCamposUtilizados->topLevelItem(i);
        // The last eight characters of the stored type are the part compared with the keys from
        // RetornaPkeyTipoCampo.
        const QString tipo = item->data(0, Qt::UserRole).toString().right(8);
        const bool marcado = item->checkState(0) == Qt::Checked;
        // A field missing from the list counts as unchecked, because the flags start false; if a
        // key came up twice, the later entry would decide.
        if (tipo == perigoEvento)
            bPerigoEvento = marcado;
        else if (tipo == perigo)
            bPerigo = marcado;
        else if (tipo == evento)
            bEvento = marcado;
    }
    QString texto;
    if (bPerigoEvento) {
        // With Perigo/Evento and Evento checked, the message names Evento alone; with
        // Perigo/Evento by itself, the text stays empty and the rule is met.
        if (bPerigo || bEvento) {
            texto = QStringLiteral("Existindo o campo Perigo/Evento, não deve-se selecionar:");
            if (bPerigo)
                texto += QStringLiteral("\r\n- Perigo");
            if (bEvento)
                texto += QStringLiteral("\r\n- Evento");
        }
    } else if (!bPerigo && !bEvento) {
        texto = QStringLiteral("Selecione, pelo menos, um dos seguintes campos:\r\n- Perigo/Evento "
                               "ou\r\n- Perigo\r\n- Evento");
    }
    if (texto.trimmed().isEmpty())
        return true;
    zk::ui::MsgBox(texto, zk::ui::vbInformation, kTituloPha);
    return false;
}

// Offers to keep the edited factors, in the same prompt as the guides: 1 creates a template from
// them, 2 overwrites the chosen one, anything else saves nothing.
void frmHAZOPCadEstudo::PerguntaFatores() {
    frmConfirmaAlteracaoGuias prompt(this);
    // The same limit as for the guides: a new template is offered while there are fewer than 99.
    prompt.SetAceitaNovasTemplates(cboFatoresTemplate->count() < 99);
    prompt.Label1->setText(QStringLiteral("O conteúdo dos fatores foram alterados."));
    zk::ui::ResetMousePointer();
    zk::ui::ShowModal(prompt);
    zk::ui::Hourglass ampulheta;
    // Read once for both save branches, from the list as the user left it.
    const QStringList fatores = TextosDaLista(*lvwFatores);
    switch (prompt.pOperacao) {
    case 1: {
        const QString chave = mod_PHA::CriaFatoresTemplate(prompt.psNomeTemplate);
        // Without a key no template was created, so there is nothing to save into and the combo
        // stays as it is.
        if (chave.isEmpty())
            break;
        mod_PHA::SalvaFatoresTemplate(chave, fatores);
        // The list stays as the user left it.
        CarregaCombosFatores();
        break;
    }
    case 2: {
        const QString chave = cboFatoresTemplate->currentData().toString();
        // With no template selected the key is empty, and the factors are not written anywhere.
        if (!chave.isEmpty())
            mod_PHA::SalvaFatoresTemplate(chave, fatores);
        break;
    }
    default:
        break;
    }
}

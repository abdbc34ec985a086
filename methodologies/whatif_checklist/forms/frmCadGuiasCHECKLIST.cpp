/*
 * Lets the user edit the conformity templates of the models database. The first showing fills the
 * combo and leaves nothing chosen; choosing a template loads its values into the list. Insert,
 * change and remove touch only the rows on screen, and Salva writes those rows back under the
 * chosen key. The key held as the combo's item data links the choice to loading, saving and
 * deleting.
 */
#include "methodologies/whatif_checklist/forms/frmCadGuiasCHECKLIST.h"

#include "data/CStr.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/frmCadEstudoNovaConformidade.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

frmCadGuiasCHECKLIST::frmCadGuiasCHECKLIST(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadGuiasCHECKLIST"));
    setWindowTitle(QStringLiteral("Guias para CHECK-LIST"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // This call and NovoRodape below fill the button and combo members passed to them, so both
    // must come before the connections that use those pointers.
    QGroupBox* fraModelo =
        ListaGuias::NovoQuadroModelo(this, cboTemplates, cmdNovoTemplate, cmdExcluirModelo);
    fraModelo->setObjectName(QStringLiteral("SSPanel1"));

    lvwConformidade = ListaGuias::NovaLista(this, QStringLiteral("lvwConformidade"),
                                            QStringLiteral("Conformidade"));
    lvwConformidade->setColumnCount(2);
    lvwConformidade->setHeaderLabels({QStringLiteral("Conformidade"), QStringLiteral("Descrição")});
    lvwConformidade->setColumnWidth(0, 110);
    cmdInserir = ListaGuias::NovoBotao(this, "cmdInserir", QStringLiteral("&Inserir"), false);
    cmdAlterar = ListaGuias::NovoBotao(this, "cmdAlterar", QStringLiteral("&Alterar"), false);
    cmdRemover = ListaGuias::NovoBotao(this, "cmdRemover", QStringLiteral("&Remover"), false);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* cmd : {cmdInserir, cmdAlterar, cmdRemover})
        botoes->addWidget(cmd);
    botoes->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lvwConformidade, 1);
    meio->addLayout(botoes);

    QHBoxLayout* rodape = ListaGuias::NovoRodape(this, cmdSalvar, cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addLayout(meio, 1);
    raiz->addLayout(rodape);
    resize(640, 420);

    // Fires on a change of choice made by code as well as by the user, which is why showEvent
    // blocks the combo's signals while filling it.
    connect(cboTemplates, &QComboBox::currentIndexChanged, this,
            &frmCadGuiasCHECKLIST::EscolheTemplate);
    connect(cmdInserir, &QPushButton::clicked, this,
            [this] { AdicionaItemGuia(*lvwConformidade); });
    connect(cmdAlterar, &QPushButton::clicked, this,
            [this] { RenomeiaItemGuia(*lvwConformidade); });
    connect(cmdRemover, &QPushButton::clicked, this, [this] { RemoveItemGuia(*lvwConformidade); });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadGuiasCHECKLIST::Salva);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &frmCadGuiasCHECKLIST::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &frmCadGuiasCHECKLIST::ExcluiModelo);
    // Closes without asking, so changes since the last save are lost.
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // No cancel button: Esc only moves back, so an unsaved list is never dropped by a key.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVoltaSemFechar);
}

void frmCadGuiasCHECKLIST::showEvent(QShowEvent* event) {
    // A window can be shown more than once; the flag keeps a later showing from refilling the
    // combo and losing the choice and the unsaved rows.
    if (!m_bCarregado) {
        m_bCarregado = true;
        move(0, 0);
        zk::ui::Hourglass ampulheta;
        // Qt makes the first item added to an empty combo current, which would load that template.
        // The block lasts until the choice is back at -1, so the window opens with an empty list.
        const QSignalBlocker bloqueio(cboTemplates);
        cboTemplates->clear();
        for (const mod_CHECKLIST::TemplateConformidade& t : mod_CHECKLIST::CarregaTemplates())
            cboTemplates->addItem(t.descricao, t.chave);
        cboTemplates->setCurrentIndex(-1);
        // Judged once per opening; the creation itself refuses keys past "99".
        cmdNovoTemplate->setEnabled(cboTemplates->count() < mod_CHECKLIST::kMaxTemplates);
    }
    QDialog::showEvent(event);
}

QString frmCadGuiasCHECKLIST::ChaveEscolhida() const {
    const int i = cboTemplates->currentIndex();
    return i >= 0 ? cboTemplates->itemData(i).toString() : QString();
}

void frmCadGuiasCHECKLIST::EscolheTemplate() {
    // Unsaved changes of the previous template are dropped.
    const QString sChave = ChaveEscolhida();
    // No choice gives an empty key, and a key of blanks is treated the same: the list is emptied
    // and nothing is read.
    if (TrimEspacos(sChave).isEmpty()) {
        lvwConformidade->clear();
        return;
    }
    CarregaGuias(sChave);
}

void frmCadGuiasCHECKLIST::CarregaGuias(const QString& sPkeyTemplate) {
    lvwConformidade->clear();
    zk::ui::Hourglass ampulheta;
    // Because the rows arrive ordered by code and are saved as shown, loading and saving a
    // template also stores it in code order.
    for (const mod_CHECKLIST::Conformidade& c :
         mod_CHECKLIST::CarregaConformidadesTemplate(sPkeyTemplate, mod_CHECKLIST::Ordem::Valor))
        new QTreeWidgetItem(lvwConformidade, {c.valor, c.descricao});
}

QList<mod_CHECKLIST::Conformidade> frmCadGuiasCHECKLIST::Lista(const QTreeWidget& lvwDado) {
    QList<mod_CHECKLIST::Conformidade> v;
    // Column 0 is the code and column 1 the description. Loading, inserting and renaming fill the
    // columns in this order, so they must change together.
    for (int i = 0; i < lvwDado.topLevelItemCount(); ++i)
        v.append({lvwDado.topLevelItem(i)->text(0), lvwDado.topLevelItem(i)->text(1)});
    return v;
}

bool frmCadGuiasCHECKLIST::VerificaDadoListBox(const QString& sDado, const QTreeWidget& lvwDado) {
    return GuiasEstudo::VerificaDadoListBox(sDado, ListaGuias::Textos(lvwDado));
}

void frmCadGuiasCHECKLIST::AdicionaItemGuia(QTreeWidget& lvwDado) {
    frmCadEstudoNovaConformidade prompt(this);
    // Type 1 asks for a new value; RenomeiaItemGuia uses type 2 with the fields already filled.
    prompt.peTipo = 1;
    zk::ui::ShowModal(prompt);
    // The duplicate test comes second because it shows a message, which would be out of place
    // after a cancelled prompt. With "C" in the list, " c " is refused; an accepted code is added
    // as the prompt returned it.
    if (!prompt.pbEfetuouOperacao || !VerificaDadoListBox(prompt.psConfValue, lvwDado))
        return;
    // The tree owns the new row and deletes it when the list is cleared.
    new QTreeWidgetItem(&lvwDado, {prompt.psConfValue, prompt.psConfDescri});
}

void frmCadGuiasCHECKLIST::RenomeiaItemGuia(QTreeWidget& lvwDado) {
    QTreeWidgetItem* item = ListaGuias::Selecionado(lvwDado);
    if (!item)
        return;
    frmCadEstudoNovaConformidade prompt(this);
    prompt.peTipo = 2;
    prompt.psConfValue = item->text(0);
    prompt.psConfDescri = item->text(1);
    zk::ui::ShowModal(prompt);
    // After a cancelled prompt the row keeps its old code and description.
    if (!prompt.pbEfetuouOperacao)
        return;
    item->setText(0, prompt.psConfValue);
    item->setText(1, prompt.psConfDescri);
}

void frmCadGuiasCHECKLIST::RemoveItemGuia(QTreeWidget& lvwDado) {
    ListaGuias::RemoveItem(lvwDado);
}

void frmCadGuiasCHECKLIST::Salva() {
    ListaGuias::SalvaModelo(
        *cboTemplates,
        [this](const QString& sChave) {
            // The rows are read when the save calls back, so what is written is the list as it
            // stands at that moment.
            return mod_CHECKLIST::SalvaConformidadesTemplate(sChave, Lista(*lvwConformidade));
        },
        QStringLiteral("Conformidades Salvas com sucesso."));
}

void frmCadGuiasCHECKLIST::NovoTemplate() {
    // A creation refused past "99" has said why and lists nothing.
    ListaGuias::NovoModelo(this, *cboTemplates, mod_CHECKLIST::CriaConformidadeTemplate,
                           [this](const QString& sChave) {
                               // Stores the rows on screen under the new key. A change of the
                               // combo's choice before this runs would reload the list through
                               // EscolheTemplate and lose them.
                               mod_CHECKLIST::SalvaConformidadesTemplate(sChave,
                                                                         Lista(*lvwConformidade));
                           });
}

void frmCadGuiasCHECKLIST::ExcluiModelo() {
    // Read before anything is removed, since ChaveEscolhida follows the combo's current entry.
    const QString sChave = ChaveEscolhida();
    const auto verificacao = mod_CHECKLIST::VerificaExclusaoTemplate(sChave);
    // A failed query must stop here: the test below knows only default or not, and would take the
    // failure for a template that may be deleted.
    if (verificacao == mod_CHECKLIST::ExclusaoTemplate::ConsultaFalhou)
        return; // the data layer showed why
    // After the last template is deleted the combo is empty, so EscolheTemplate finds no key and
    // clears the rows, which would otherwise stay on screen with no template behind them.
    if (ListaGuias::ExcluiModelo(
            *cboTemplates, verificacao == mod_CHECKLIST::ExclusaoTemplate::Padrao,
            [&sChave] { return mod_CHECKLIST::ExcluiConformidadeTemplate(sChave); }) &&
        cboTemplates->count() == 0)
        EscolheTemplate();
}

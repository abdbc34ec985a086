// The wizard's page walk: the transitions, the page change, Enter and Esc, and the creation of
// the study on the last page.
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "data/forms/mod_GenericForms.h"
#include "data/mod_Generic.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/pha/mod_PHA.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/NavegacaoAssistente.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace mod_NavegacaoAssistente;
namespace nav = mod_NavegacaoAssistente;

namespace {

const QString kTitulo = QString::fromUtf8(zk::ui::kAppTitle);

// The last control of each page: Enter there goes to Próximo.
const QStringList kUltimosControles = {
    "txtDescricao",      "txtQtdCategorias",   "lvwCamposUtilizados",
    "tabGuia",           "lvwModosFalha",      "lvwFatores",
    "tbsGuia",           "lvwEventosWhatIf",   "lvwPerigoBiologico",
    "lvwPerigosFisicos", "lvwPerigosQuimicos", "lvwPerigosOutros",
    "lvwConformidade"};
// The first control of each page: Esc there goes one page back.
const QStringList kPrimeirosControles = {
    "txtEmpresa",         "cboTemplates",        "cboGuiasTemplate",   "cboModosFalha",
    "cboFatoresTemplate", "cboGuiasTemplatePHA", "txtQtdCategorias",   "cboGuiasTemplateWhatIf",
    "lvwPerigoBiologico", "lvwPerigosFisicos",   "lvwPerigosQuimicos", "lvwPerigosOutros"};

// The control a page's Esc from Próximo goes back to.
const char* UltimoControleDaPagina(int pagina) {
    // A page with no case here, such as 4 to 7, gives null, and Esc on Próximo then leaves the
    // focus where it is.
    switch (pagina) {
    case 1:
        return "txtDescricao";
    case 2:
        return "lvwCamposUtilizados";
    case 3:
        return "tabGuia";
    case 9:
        return "txtQtdCategorias";
    case 10:
        return "tbsGuia";
    case 11:
        return "lvwFatores";
    case 12:
        return "lvwModosFalha";
    case 14:
        return "tbsGuiaWhatIf";
    case 15:
        return "tbsGuiasHACCP";
    default:
        return nullptr;
    }
}

// The control a page's focus goes to when the page is shown.
const char* PrimeiroControleDaPagina(int pagina) {
    // Indexed by page number, so the order is the order of the tabs: entry 11 is the factors page
    // and gives cboFatoresTemplate. The null at 17 means that MudaTab moves no focus there.
    static const char* const kFoco[] = {"cmdProximo",
                                        "txtEmpresa",
                                        "cboTemplates",
                                        "cboGuiasTemplate",
                                        "flxCategoriaFrequencia",
                                        "flxCategoriaSeveridade",
                                        "flxCategoriaRisco",
                                        "flxMatrizRisco",
                                        "cmdProximo",
                                        "txtQtdCategorias",
                                        "cboGuiasTemplatePHA",
                                        "cboFatoresTemplate",
                                        "cboModosFalha",
                                        "flxCatFalha",
                                        "cboGuiasTemplateWhatIf",
                                        "cboGuiasTemplateHACCP",
                                        "cboGuiasTemplateCHECKLIST",
                                        nullptr};
    // The bound is the table's length and must change with it; a number outside 0 to 17 gives
    // null.
    return pagina >= 0 && pagina < 18 ? kFoco[pagina] : nullptr;
}

} // namespace

// Goes forward only after VerificaCampos accepts the page; otherwise the wizard stays where it is.
void frmHAZOPCadEstudo::cmdProximo_Click() {
    if (!VerificaCampos()) {
        return;
    }
    MudaTab(FazNavegacao(Avancar));
}

// Skips VerificaCampos, so an incomplete page does not hold up the way back.
void frmHAZOPCadEstudo::cmdAnterior_Click() {
    MudaTab(FazNavegacao(Voltar));
}

// Collects the state of the whole wizard in EstadoNavegacao, lets the function of the same name in
// mod_NavegacaoAssistente choose the next page and the actions, then runs those actions in a fixed
// order. The result is the page for MudaTab; returning e.pagina means staying.
int frmHAZOPCadEstudo::FazNavegacao(int Navegacao) {
    zk::ui::Hourglass ampulheta;
    EstadoNavegacao e;
    e.pagina = tabCriaEstudo->currentIndex();
    e.navegacao = Navegacao;
    e.metodologia = peTipoEstudo;
    // Fills the three flags that tell which of the frequency, severity and risk categories are in
    // play; they are reused further down for the defaults and the category grids.
    VerificaCamposParaMatriz(e.bFrequencia, e.bSeveridade, e.bRisco);
    int marcados = 0;
    for (const auto& c : CamposMarcados())
        marcados += c.marcado ? 1 : 0;
    e.iCamposMarcados = marcados;
    e.bCategoriaFalha = CategoriaFalhaSelecionada();
    QList<DefinicaoEstudo::Campo> campos;
    for (const auto& c : CamposMarcados())
        campos.append({QString(), c.tipo, c.marcado});
    e.bConformidade = mod_CHECKLIST::VerificaCampoConformidade(campos);
    e.pbGuiaAlterada = pbGuiaAlterada;
    e.pbFatorAlterado = pbFatorAlterado;

    // The namespace is needed: inside this method the bare name finds the member, which takes an
    // int.
    PassoNavegacao passo = mod_NavegacaoAssistente::FazNavegacao(e);
    if (passo.tem(nav::MostraMensagem)) {
        zk::ui::ResetMousePointer();
        zk::ui::MsgBox(passo.mensagem, zk::ui::vbInformation, kTitulo);
    }
    if (passo.tem(nav::SugereDefaults))
        SugereDefaults(e.bFrequencia, e.bSeveridade, e.bRisco);
    if (passo.tem(nav::VerificaCamposPHA)) {
        // Each rule shows its own message; the field page stays.
        QList<mod_PHA::CampoLista> campos;
        for (int i = 0; i < lvwCamposUtilizados->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lvwCamposUtilizados->topLevelItem(i);
            campos.append({item->text(0), item->data(0, Qt::UserRole).toString().right(8)});
        }
        zk::ui::ResetMousePointer();
        // The second rule is evaluated only when the first one passes, so one press shows one
        // refusal at most. Returning here also skips the actions below, and nothing is loaded or
        // created for a rejected field list.
        if (!VerificaCamposPHA() || !mod_PHA::VerificaSequenciaCategorias(campos))
            return e.pagina;
    }
    if (passo.tem(nav::CarregaGuias))
        CarregaGuias();
    if (passo.tem(nav::AlteraQtdCategorias)) {
        const int n = mod_CategoriasAssistente::VerificaQtdCategorias(txtQtdCategorias->text()).n;
        for (CelvixLib::Celvix* grade :
             {flxCategoriaFrequencia, flxCategoriaSeveridade, flxCategoriaRisco})
            if (grade->jvk_Rows() > n + 1)
                grade->setJvk_Rows(static_cast<qint16>(n + 1));
        AlteraQtdCategorias(e.bFrequencia, e.bSeveridade, e.bRisco, n);
    }
    // Comes after the change of quantity, so that the matrix is built on the categories as they
    // now stand.
    if (passo.tem(nav::CriaMatriz))
        CriaEstruturaMatrizRisco();
    if (passo.tem(nav::PerguntaGuias))
        PerguntaAlteracaoGuias();
    if (passo.tem(nav::PerguntaFatores))
        PerguntaFatores();
    // CriaEstudo runs only when the step asks for it. If it returns false, for instance because
    // the file dialog was cancelled, the target goes back to the current page.
    if (passo.tem(nav::CriaEstudo) && !CriaEstudo())
        passo.pagina = e.pagina;
    if (passo.tem(nav::FechaAssistente)) {
        // Leaving without a study also drops the pending mark on the guides, so it does not
        // outlive this run.
        pbCriouEstudo = false;
        pbGuiaAlterada = false;
        reject();
    }
    return passo.pagina;
}

// Offers to keep the edited guide lists: answer 1 stores them as a new template, 2 overwrites the
// chosen one, and any other value saves nothing. A study type without a combo or a methodology
// object is passed over silently.
void frmHAZOPCadEstudo::PerguntaAlteracaoGuias() {
    const PaginaGuias pagina = GuiasDaMetodologia();
    cls_Metodologia* metodologia = MetodologiaDoCodigo(peTipoEstudo);
    if (!pagina.combo || !metodologia)
        return;
    frmConfirmaAlteracaoGuias prompt(this);
    // A new template is offered up to 98 existing ones; at 99 it no longer is.
    prompt.SetAceitaNovasTemplates(pagina.combo->count() < 99);
    zk::ui::ResetMousePointer();
    zk::ui::ShowModal(prompt);
    zk::ui::Hourglass ampulheta;
    switch (prompt.pOperacao) {
    case 1: {
        // Taken before the reload, as the old count is the index of an entry appended at the end:
        // with 3 templates at 0 to 2, the new one is looked for at 3.
        const int antes = pagina.combo->count();
        const QString chave = metodologia->CriaGuiaTemplate(prompt.psNomeTemplate);
        // An empty key means that no template was created, so nothing is saved and the combo is
        // not rebuilt.
        if (chave.isEmpty())
            break;
        metodologia->SalvaGuiasTemplate(chave, GuiasDaPagina());
        // The new template is chosen; the lists stay as the user left them.
        pagina.combo->blockSignals(true);
        pagina.combo->clear();
        for (const auto& t : metodologia->CarregaTemplates())
            pagina.combo->addItem(t.descricao, t.chave);
        // If the reloaded combo is no longer than before, there is no entry at that index and
        // nothing is chosen.
        pagina.combo->setCurrentIndex(antes < pagina.combo->count() ? antes : -1);
        pagina.combo->blockSignals(false);
        break;
    }
    case 2: {
        const QString chave = pagina.combo->currentData().toString();
        // With no template chosen there is nothing to overwrite, and the edits stay in the lists
        // only.
        if (!chave.isEmpty())
            metodologia->SalvaGuiasTemplate(chave, GuiasDaPagina());
        break;
    }
    default:
        break;
    }
}

// Shows page iNovaTab and sets buttons and focus for it. A negative number is ignored; the current
// page's number skips the switch but still refreshes the buttons and the focus.
void frmHAZOPCadEstudo::MudaTab(int iNovaTab) {
    if (iNovaTab < 0)
        return;
    const int atual = tabCriaEstudo->currentIndex();
    if (iNovaTab != atual) {
        // The order matters: the new tab has to be visible before it is made current, and the old
        // one is hidden last, because QTabWidget picks another page by itself when its current tab
        // is hidden.
        tabCriaEstudo->setTabVisible(iNovaTab, true);
        tabCriaEstudo->setCurrentIndex(iNovaTab);
        tabCriaEstudo->setTabVisible(atual, false);
    }
    // All pairs are switched off first, so a pair enabled for the page just left does not stay
    // active.
    DesabilitaAdicionarRemoverGuias();
    // The buttons under the list the page shows are the ones that work.
    if (iNovaTab == PagGuiasHazop)
        tabGuia_Click();
    else if (iNovaTab == PagGuiasPHA)
        tbsGuia_Click();
    else if (iNovaTab == PagFatores) {
        // 9 is the index that CriaPaginaFatores gives to the pair of lvwFatores.
        cmdAdicionar[9]->setEnabled(true);
        cmdRemover[9]->setEnabled(true);
    }
    if (const char* nome = PrimeiroControleDaPagina(iNovaTab)) {
        if (auto* w = findChild<QWidget*>(QLatin1String(nome)))
            mod_Generic::FocaControle(w);
    }
}

// Asks for the file, releases the open study, writes the new one and closes the wizard. Every
// false return comes before accept(), so the wizard is still open and the user can try again.
bool frmHAZOPCadEstudo::CriaEstudo() {
    QString sArquivo;
    // Asks again after a name that is too long or a refused replacement. A blank name, as after a
    // cancelled dialog, ends the whole attempt; a free name or a confirmed replacement leaves the
    // loop.
    for (;;) {
        zk::ui::FileDialogRequest pedido;
        pedido.filter = mod_CriacaoEstudo::FiltroDialogo(peTipoEstudo);
        sArquivo = zk::ui::SaveFileDialog(pedido);
        if (sArquivo.trimmed().isEmpty())
            return false;
        // A name typed without the study's extension gets it.
        sArquivo = mod_Generic::ComExtensaoDoFiltro(sArquivo,
                                                    mod_CriacaoEstudo::FiltroArquivo(peTipoEstudo));
        // Refused before the open study is let go: no save of it could succeed.
        if (const QString longo = MotivoArquivo::NomeLongo(sArquivo); !longo.isEmpty()) {
            zk::ui::MsgBox(longo, zk::ui::vbOKOnly | zk::ui::vbExclamation, kTitulo);
            continue;
        }
        if (!mod_Generic::ArquivoComConteudo(sArquivo))
            break;
        if (zk::ui::MsgBox(QStringLiteral("Deseja substituir o arquivo existente?"),
                           zk::ui::vbYesNo | zk::ui::vbQuestion, kTitulo) == zk::ui::vbYes)
            break;
    }

    // Only now, with the new file chosen, is the open study closed.
    if (LiberaEstudoAberto && !LiberaEstudoAberto())
        return false;
    // Worked out again from the fields, since CriaArquivoEstudo needs the same three flags that
    // the page walk used.
    bool bFrequencia = false, bSeveridade = false, bRisco = false;
    VerificaCamposParaMatriz(bFrequencia, bSeveridade, bRisco);
    bool criado = false;
    {
        zk::ui::Hourglass ampulheta;
        criado = mod_CriacaoEstudo::CriaArquivoEstudo(
            sArquivo, peTipoEstudo, Definicao(),
            mod_CategoriasAssistente::FlagsCategorias{bFrequencia, bSeveridade, bRisco},
            escritores);
    }
    if (!criado)
        return false;
    // Cleared only once the file exists; after a failed creation the mark on the edited guides is
    // kept.
    pbGuiaAlterada = false;
    // The dialog is closed before MostraEstudo is called with the new study's file name.
    accept();
    if (MostraEstudo)
        MostraEstudo(gEstudo->FileName());
    return true;
}

// ---- Keys ----------------------------------------------------------------------------------

void frmHAZOPCadEstudo::ObservaTeclas(QObject* obj) {
    // Installs the filter on obj and then on all its child widgets, level by level. Calling it
    // again on a watched widget is harmless, because Qt keeps a single registration for each
    // filter.
    obj->installEventFilter(this);
    for (QObject* filho : obj->children())
        if (filho->isWidgetType())
            ObservaTeclas(filho);
}

// Gives Enter and Esc their meaning as steps through the wizard. Returning true swallows the key;
// false lets the control that has the focus handle it.
bool frmHAZOPCadEstudo::eventFilter(QObject* obj, QEvent* event) {
    // Controls created after the first walk are picked up here, once they are fully constructed,
    // and their own children with them.
    if (event->type() == QEvent::ChildPolished) {
        QObject* filho = static_cast<QChildEvent*>(event)->child();
        if (filho->isWidgetType())
            ObservaTeclas(filho);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
        return QDialog::eventFilter(obj, event);
    auto* w = static_cast<QWidget*>(obj);
    QWidget* foco = focusWidget();
    // An ignored key press travels from the focused control up through its parents, and these are
    // watched too. Only the focused control counts, or the dialog when nothing has the focus, so
    // one press makes one step. Controls in another window, such as a popup, are left alone.
    if (w->window() != this || (foco ? w != foco : w != this))
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter held with Shift or Ctrl is Enter still: it never types a break over a selection.
    const auto ignorados =
        enter ? Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier : Qt::KeypadModifier;
    // The keypad flag is ignored because the numeric Enter carries it. Alt with Enter, or Shift
    // with Esc, is not a navigation key and goes on to the control.
    if ((tecla->modifiers() & ~ignorados) != Qt::NoModifier)
        return false;
    // A list entry being renamed and the grids' own editors keep their keys.
    for (QWidget* p = foco ? foco->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<CelvixLib::Celvix*>(p))
            return false;
    }
    if (foco && qobject_cast<CelvixLib::Celvix*>(foco))
        return false;
    // The tables above are matched by object name, so renaming a control with setObjectName
    // silently takes it out of them.
    const QString nome = foco ? foco->objectName() : QString();
    const int pagina = tabCriaEstudo->currentIndex();
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the navigation buttons; from a page's own button it moves on, as from
        // every other control, and never reaches a navigation button through the window.
        if (foco == cmdAnterior || foco == cmdProximo)
            return false;
        // The last control gives the focus to Próximo without pressing it; it takes a second Enter
        // to change the page.
        if (kUltimosControles.contains(nome))
            cmdProximo->setFocus();
        else if (foco)
            mod_Generic::MoveFocoControle(*this, foco, mod_Generic::kFocoAvancar, false);
        // Swallowed even when no focus moved, which keeps Enter from triggering the dialog's
        // default button.
        return true;
    case Qt::Key_Escape:
        // On these two pages Esc works as Anterior wherever the focus is.
        if (pagina == PagApresentacao || pagina == PagSalvar) {
            cmdAnterior->click();
        } else if (foco == cmdProximo) {
            // From Próximo, Esc first returns to the page's last control; further presses walk
            // back, and the page changes when a first control is reached.
            if (const char* ultimo = UltimoControleDaPagina(pagina))
                if (auto* alvo = findChild<QWidget*>(QLatin1String(ultimo)))
                    alvo->setFocus();
        } else if (kPrimeirosControles.contains(nome)) {
            cmdAnterior->click();
        } else if (foco) {
            mod_Generic::MoveFocoControle(*this, foco, mod_Generic::kFocoVoltar, false);
        }
        // Swallowed in every branch, since QDialog would otherwise take Esc as a rejection and
        // close the wizard.
        return true;
    default:
        return false;
    }
}

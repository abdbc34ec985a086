#include "data/forms/mod_GenericForms.h"

#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace mod_Generic {

namespace {

// Inner parts of composite controls (a spin box's editor, a list's viewport) are not controls of
// the form themselves.
bool DentroDeControle(const QWidget& frm, const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && p != &frm; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

// The form's controls in tab order: a control's tab index is its place in this list.
QList<QWidget*> ControlesEmOrdem(QWidget& frm) {
    QList<QWidget*> controles;
    for (QWidget* w = frm.nextInFocusChain(); w && w != &frm; w = w->nextInFocusChain())
        if (frm.isAncestorOf(w) && !DentroDeControle(frm, w) && !controles.contains(w))
            controles.append(w);
    return controles;
}

bool PodeReceberFoco(QWidget& frm, const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&frm);
}

// The tab index of ctl, or of the control it is an inner part of; -1 when it is not on the form.
int IndiceTab(QWidget& frm, const QList<QWidget*>& controles, QWidget* ctl) {
    for (QWidget* w = ctl; w && w != &frm; w = w->parentWidget()) {
        const int i = controles.indexOf(w);
        if (i >= 0)
            return i;
    }
    return -1;
}

// True when focusing ctl would land on alvo through its focus proxies (a tab control hands its
// focus to its own tab bar): moving back from the tab bar must not stop on the tab control.
bool RedirecionaPara(const QWidget* ctl, const QWidget* alvo) {
    if (!alvo || !ctl->focusProxy())
        return false;
    while (ctl->focusProxy())
        ctl = ctl->focusProxy();
    return ctl == alvo;
}

int Pixels(const QWidget& w, double twips) {
    return qRound(twips * w.logicalDpiX() / 1440.0);
}

} // namespace

QWidget* MoveFocoControle(QWidget& frm, QWidget* ctlInicio, int iDirecao, bool bSelecionar,
                          int iInicio, bool bSomenteBuscar) {
    const QList<QWidget*> controles = ControlesEmOrdem(frm);
    const int passo = iDirecao == kFocoAvancar ? 1 : -1;
    // The wanted index is t + passo; a given start index is tried itself first.
    int t = iInicio == -1 ? IndiceTab(frm, controles, ctlInicio) : iInicio - passo;
    while (true) {
        t += passo;
        if (t < 0 || t >= controles.size())
            return nullptr;
        QWidget* ctl = controles.at(t);
        if (!ctl->isEnabled())
            continue;
        if (bSomenteBuscar)
            return ctl;
        if (!PodeReceberFoco(frm, ctl) || RedirecionaPara(ctl, ctlInicio))
            continue;
        // Moved by a key, the focus shows as after Tab: a button draws its focus frame only
        // in a window marked so, and the user must see where the next Enter goes.
        frm.window()->setAttribute(Qt::WA_KeyboardFocusChange);
        // Not a tab focus reason: a line edit would select its text by itself.
        ctl->setFocus(Qt::OtherFocusReason);
        if (bSelecionar)
            FocaControle(ctl);
        return ctl;
    }
}

void FocaControle(QWidget* ctl) {
    if (!ctl || !ctl->isEnabled() || !ctl->isVisibleTo(ctl->window()))
        return;
    ctl->setFocus(Qt::OtherFocusReason);
    if (auto* txt = qobject_cast<QLineEdit*>(ctl))
        txt->setSelection(0, txt->text().length());
    else if (auto* txt = qobject_cast<QTextEdit*>(ctl))
        txt->selectAll();
    else if (auto* txt = qobject_cast<QPlainTextEdit*>(ctl))
        txt->selectAll();
}

void BotoesNoTab(QToolBar& barra) {
    for (QAction* acao : barra.actions())
        if (auto* botao = qobject_cast<QToolButton*>(barra.widgetForAction(acao)))
            botao->setFocusPolicy(Qt::TabFocus);
}

void AjustaLarguraPainel(QWidget& janela, float fLargura) {
    const auto filho = [&janela](const char* nome) {
        return janela.findChild<QWidget*>(QString::fromLatin1(nome));
    };
    const auto largura = [&janela](QWidget* w, double twips) {
        if (w)
            w->resize(Pixels(janela, twips), w->height());
    };
    const auto esquerda = [&janela](QWidget* w, double twips) {
        if (w)
            w->move(Pixels(janela, twips), w->y());
    };
    largura(filho("panZUV"), fLargura);
    if (fLargura >= 150) {
        largura(filho("trvEstudo"), fLargura - 150);
        largura(filho("cboRevisao"), fLargura - 150);
    }
    largura(filho("panTituloArvore"), fLargura);
    if (fLargura >= 45)
        esquerda(filho("picSplitter"), fLargura - 45);
    if (QWidget* fechar = filho("cmdFecharArvoreEstudo")) {
        const double dFechar = fechar->width() * 1440.0 / janela.logicalDpiX();
        if (dFechar + 30 <= fLargura)
            esquerda(fechar, fLargura - dFechar - 30);
    }
}

void MoveItemListView(QTreeWidget& lista, int iDestino, int iOrigem) {
    const int n = lista.topLevelItemCount();
    if (iOrigem < 1 || iOrigem > n || iDestino < 1 || iDestino > n || iOrigem == iDestino)
        return;
    // The entry itself moves, so nothing of it is lost on the way.
    QTreeWidgetItem* item = lista.takeTopLevelItem(iOrigem - 1);
    lista.insertTopLevelItem(iDestino - 1, item);
}

bool MoveItemSelecionado(QTreeWidget& lista, int iDirecao) {
    QTreeWidgetItem* item = lista.currentItem();
    if (!item)
        return false;
    const int i = lista.indexOfTopLevelItem(item);
    const int j = i + iDirecao;
    if (i < 0 || j < 0 || j >= lista.topLevelItemCount())
        return false;
    MoveItemListView(lista, j + 1, i + 1);
    lista.setCurrentItem(lista.topLevelItem(j));
    return true;
}

void CarregaCamposTemplate(QComboBox& cbo, const QString& sTipo, int iIndice) {
    const QList<CampoTemplate> campos = CamposTemplateDoTipo(sTipo);
    if (!campos.isEmpty()) {
        cbo.clear();
        for (const CampoTemplate& campo : campos)
            cbo.addItem(campo.sDescricao, campo.sChave);
    }
    cbo.setCurrentIndex(iIndice >= 0 && iIndice < cbo.count() ? iIndice : -1);
}

bool SalvaTamanhoColunas(cls_Database& estudo, int iPlanilha, CelvixLib::Celvix& grid) {
    QList<TamanhoColuna> colunas;
    const qint16 nColunas = grid.jvk_Cols();
    for (qint16 c = 0; c < nColunas; ++c)
        colunas.append(
            {grid.jvk_GetHideValue(0, c), static_cast<double>(grid.jvk_oFlexGrid->ColWidth(c))});
    return SalvaTamanhoColunas(estudo, iPlanilha, colunas, grid.jvk_oFlexGrid->RowHeight(0));
}

} // namespace mod_Generic

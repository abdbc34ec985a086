// Edit commands: the clipboard on the focused text box or grid, whole-item copy and paste on the
// items worksheet, find, replace and the symbol picker.
#include "commands/clsMenu.h"

#include "commands/CelulaItens.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "shell/EscritaPlanilha.h"
#include "shell/PlanilhaEditavel.h"
#include "shell/frmFindReplace.h"
#include "shell/frmSimbolos.h"
#include "shell/mdiPrincipal.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/mod_Planilha.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

using CelvixLib::Celvix;

namespace {

// New-item colour of a worksheet cell: a pasted item there is new, not a change.
const QString kCorItemNovo = QStringLiteral("12648384");

// The control the clipboard commands act on: the grid that holds the focus (its open editor
// included) or a text box; both null for any other control.
struct ControleFocado {
    Celvix* grade = nullptr;
    QLineEdit* linha = nullptr;
    QTextEdit* texto = nullptr;
    QPlainTextEdit* textoSimples = nullptr;
};

ControleFocado Focado() {
    ControleFocado c;
    QWidget* foco = QApplication::focusWidget();
    for (QWidget* w = foco; w && !c.grade; w = w->parentWidget())
        c.grade = qobject_cast<Celvix*>(w);
    if (c.grade)
        return c;
    c.linha = qobject_cast<QLineEdit*>(foco);
    c.texto = qobject_cast<QTextEdit*>(foco);
    c.textoSimples = qobject_cast<QPlainTextEdit*>(foco);
    return c;
}

QString Selecao(const ControleFocado& c) {
    if (c.linha)
        return c.linha->selectedText();
    return zk::ui::TextoSelecionado(c.texto ? c.texto->textCursor() : c.textoSimples->textCursor());
}

void TrocaSelecao(const ControleFocado& c, const QString& s) {
    if (c.linha)
        c.linha->insert(s);
    else if (c.texto)
        c.texto->insertPlainText(s);
    else
        c.textoSimples->insertPlainText(s);
}

bool TemCaixaTexto(const ControleFocado& c) {
    return c.linha || c.texto || c.textoSimples;
}

// The grid's cut and paste reach only its open text editor; with it closed nothing changes.
bool EditorAberto(const Celvix& grade) {
    return grade.jvk_oTextBox && !grade.jvk_oTextBox->isHidden();
}

// The field type of a worksheet column: the second hidden value of its header cell.
bool ColunaSomenteResultado(const Celvix& flx, int col) {
    return TipoSomenteResultado(gEstudo->EstudoAtual(), flx.jvk_GetHideValue2(0, col));
}

} // namespace

// Cutting nothing (no text chosen, no editor open on the grid) changes nothing: the clipboard
// keeps what it holds, an open edit its caret, and the sheet stays as saved.
void clsMenu::Recortar() {
    const ControleFocado c = Focado();
    if (c.grade) {
        if (!EditorAberto(*c.grade) || !c.grade->jvk_oTextBox->textCursor().hasSelection())
            return;
        QGuiApplication::clipboard()->clear();
        c.grade->jvk_Recortar();
        mod_Planilha::MarcaNaoSalva(c.grade);
        return;
    }
    if (!TemCaixaTexto(c))
        return;
    const QString sel = Selecao(c);
    if (sel.isEmpty())
        return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(sel);
    TrocaSelecao(c, QString());
}

void clsMenu::Copiar() {
    const ControleFocado c = Focado();
    if (!c.grade && !TemCaixaTexto(c))
        return;
    QGuiApplication::clipboard()->clear();
    if (c.grade)
        c.grade->jvk_Copiar();
    else
        QGuiApplication::clipboard()->setText(Selecao(c));
}

void clsMenu::Colar() {
    const ControleFocado c = Focado();
    const QString texto = QGuiApplication::clipboard()->text();
    if (c.grade) {
        const bool editando = EditorAberto(*c.grade);
        c.grade->jvk_Colar(texto);
        if (editando)
            mod_Planilha::MarcaNaoSalva(c.grade);
    } else if (TemCaixaTexto(c)) {
        TrocaSelecao(c, texto);
    }
}

void clsMenu::CopiarItem() {
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    if (!atual)
        return;
    if (atual->Excluida()) {
        Recusa(CondicaoRecusa::LinhaExcluida);
        return;
    }
    const Celvix& flx = atual->flx;
    for (qint16 c = 1; c < flx.jvk_Cols(); ++c) {
        if (ColunaSomenteResultado(flx, c))
            continue;
        gEstudo->CopyItem(flx.jvk_GetValue(atual->row, c), flx.jvk_GetHideValue(atual->row, c), c);
    }
}

void clsMenu::ColarItem() {
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    if (!atual)
        return;
    Celvix& flx = atual->flx;
    const qint16 iRow = atual->row, iCol = atual->col;
    EscritaPlanilha escrita(flx);
    if (iRow < 1 || flx.jvk_VerifyMerge(iRow))
        return;
    const PlanilhaMetodologia* metodologia = PlanilhaDaMetodologia(gEstudo->EstudoAtual());
    const bool bMarca =
        gEstudo->PkeyRevisao() != u"101" && flx.jvk_GetCellBackColor(iRow, iCol) != kCorItemNovo;
    bool bAlterou = false;
    for (qint16 c = 1; c < flx.jvk_Cols(); ++c) {
        if (ColunaSomenteResultado(flx, c))
            continue;
        QString texto, oculto;
        if (!gEstudo->PasteItem(c, texto, oculto))
            break;
        // The risk columns keep their alignment. The cell keeps its link to the previous
        // revision; what else its hidden value carries comes with the copied cell.
        const QString celula = flx.jvk_GetHideValue(iRow, c);
        flx.jvk_SetValue(iRow, c, texto, QString(), false, mod_Planilha::AlinhamentoCelula(flx, c));
        flx.jvk_SetHideValue(
            iRow, c,
            metodologia ? metodologia->OcultoColado(flx.jvk_GetHideValue2(0, c), celula, oculto)
                        : celula);
        if (bMarca)
            mod_Planilha::MarcaAlteracaoCelula(flx, iRow, c, texto);
        bAlterou = true;
    }
    // Each write made its cell the current one; the user's stays where it was.
    flx.jvk_oFlexGrid->setCol(iCol);
    flx.jvk_oFlexGrid->setRow(iRow);
    if (bAlterou)
        escrita.Escrita(iRow);
}

void clsMenu::Localizar() {
    AbreLocalizar(1);
}

void clsMenu::Substituir() {
    AbreLocalizar(2);
}

void clsMenu::AbreLocalizar(int pSearch) {
    QWidget* ativa = nullptr;
    if (mdiPrincipal* principal = Principal())
        if (QMdiSubWindow* sub = principal->mdiArea->activeSubWindow())
            ativa = sub->widget();
    frmFindReplace dlg;
    dlg.frm = ativa;
    dlg.pSearch = pSearch;
    zk::ui::ShowModal(dlg);
}

void clsMenu::InserirSimbolo() {
    const ControleFocado c = Focado();
    if (!c.grade && !TemCaixaTexto(c))
        return;
    InsereSimbolo(QApplication::focusWidget());
}

// Tool-band commands that act on the sheet shown in the main window: the new-item variants,
// the FMEA pickers, the cost rows and the zoom.
#include "shell/mdiPrincipal.h"

#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "shell/EscritaPlanilha.h"
#include "shell/JanelaEmVista.h"
#include "shell/JanelasExternas.h"
#include "shell/PlanilhaEditavel.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

template <class T> T* Folha(QMdiArea* area, const QString& nome) {
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == nome)
            return dynamic_cast<T*>(sub->widget());
    return nullptr;
}

qint16 I16(int v) {
    return static_cast<qint16>(v);
}

} // namespace

void mdiPrincipal::ClickNovoItem(const QString& chave) {
    if (RevisaoFechadaRecusa())
        return;
    auto* planilha = Folha<PlanilhaItensMdi>(mdiArea, QStringLiteral("frmCadItens"));
    CelvixLib::Celvix* grid = planilha ? planilha->Grade() : nullptr;
    if (!grid)
        return;
    // A new item changes the items sheet: the user sees it first when it is the one in front.
    if (QMdiSubWindow* ativa = mdiArea->activeSubWindow();
        ativa && ativa->widget() == dynamic_cast<QWidget*>(planilha))
        JanelaEmVista::Ativa(*ativa);
    const QString tipo = chave.toUpper();
    if (tipo == u"NOVO") {
        planilha->IncluiItem();
    } else if (tipo == u"NOVOPOSICAO") {
        if (grid->jvk_Rows() < 2 || !Janelas().PosicaoItem)
            return;
        const std::optional<int> posicao = Janelas().PosicaoItem(QStringLiteral("Posição do Item"));
        if (!posicao)
            return;
        const int r = planilha->NovoItem(true);
        if (r < 0)
            return;
        const int numero = grid->jvk_GetValue(I16(r), 0).toInt();
        // A failed move leaves no new item behind.
        if (!planilha->RemanejaOrdemItem(numero, *posicao, true))
            planilha->OperacaoVoltar();
    } else if (tipo == u"NOVOCOPIA" || tipo == u"NOVOITEM") {
        const bool tudo = tipo == u"NOVOCOPIA";
        const int r = planilha->NovoItem(true);
        if (r < 0)
            return;
        const int fixas = grid->jvk_FixedRows();
        const int ultima = tudo ? grid->jvk_Cols() - 1 : 1;
        const bool copia = r != fixas && (!tudo || r >= 2 || r > fixas + 1);
        // Above a deleted-item row nothing is copied, and an older copy is not pasted instead.
        if (copia && !grid->jvk_VerifyMerge(I16(r - 1))) {
            for (int c = 1; c <= ultima; ++c)
                gEstudo->CopyItem(grid->jvk_GetValue(I16(r - 1), I16(c)),
                                  grid->jvk_GetHideValue(I16(r - 1), I16(c)), c);
            mnuEditarColarItem_Click();
        }
        planilha->MostraCelula(r, 1);
    }
}

void mdiPrincipal::ClickSeletorFMEA(bool categoria) {
    auto* planilha = Folha<PlanilhaItensMdi>(mdiArea, QStringLiteral("frmCadItens"));
    CelvixLib::Celvix* grid = planilha ? planilha->Grade() : nullptr;
    if (!grid || !gEstudo || !gEstudo->Estudo_FMEA)
        return;
    qint16 row = 0;
    qint16 col = 0;
    grid->jvk_ReturnPosition(row, col);
    // A caption (a sheet with no items) or a deleted item takes no pick.
    if (row < grid->jvk_FixedRows() || grid->jvk_VerifyMerge(row))
        return;
    const QString coluna = gEstudo->Estudo_FMEA->RetornaPkeyCampo(categoria ? 6 : 5);
    // Keys are compared as the study stores them: without regard to case.
    if (coluna.trimmed().isEmpty() || grid->jvk_GetHideValue(0, col).trimmed().compare(
                                          coluna.trimmed(), Qt::CaseInsensitive) != 0)
        return;
    const auto& seletor = categoria ? Janelas().CategoriasFalha : Janelas().ModosFalha;
    if (!seletor)
        return;
    // The picker starts from the text typed so far.
    EscritaPlanilha escrita(*grid, row, col);
    const std::optional<QString> texto = seletor(grid->jvk_GetValue(row, col));
    if (!texto)
        return;
    grid->jvk_SetValue(row, col, *texto);
    if (gEstudo->Database) {
        GradeCelvix grade(*grid);
        mod_Generic::MarcaAlteracaoCelula(grade, *gEstudo->Database, gEstudo->PkeyRevisao(), row,
                                          col, *texto);
    }
    escrita.Escrita(row);
}

void mdiPrincipal::ClickCusto(bool remover) {
    if (!EhPlanilhaCusto(NomeJanelaAtiva()))
        return;
    auto* planilha = dynamic_cast<PlanilhaCustoMdi*>(mdiArea->activeSubWindow()->widget());
    if (!planilha)
        return;
    // The sheet's own model keeps the rows and the Sub-Total: the grid is never edited here.
    if (remover)
        planilha->Remover();
    else
        planilha->AddRow(true);
}

void mdiPrincipal::ClickZoom(bool aumenta) {
    const QString nome = NomeJanelaAtiva().toUpper();
    if (nome != u"FRMCADITENS" && nome != u"FRMRESULTADOS")
        return;
    QObject* grid =
        mdiArea->activeSubWindow()->widget()->findChild<QObject*>(QStringLiteral("flxItem"));
    if (grid)
        QMetaObject::invokeMethod(grid, aumenta ? "jvk_ZoomIn" : "jvk_ZoomOut");
}

/*
 * Keeps a grid and a PlanilhaCusto model in step for one cost sheet. Typed edits, writes by code,
 * undo and redo change the model first, and the grid is then redrawn from it. Grid row 0 is the
 * header, rows 1 to Linhas() are the items and the row after them is the Sub-Total, so row numbers
 * match between grid and model. Open sheets are registered by form name, which is also the name
 * given to gEstudo as the active screen. Closing goes through PodeFechar unless Descarta was
 * called.
 */
#include "team_cost/forms/frmCustoPlanilha.h"

#include "data/ModelsDatabase.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/controls/StdFont.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "team_cost/mod_Custo.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

constexpr qint16 kCentro = 4;
constexpr int kDireitaTopo = 6;
constexpr qint32 kBranco = 16777215;
// The items sheet's height as designed, in twips.
constexpr int kAlturaProjeto = 5895;

// The open sheets by form name. The guarded pointers turn null when a sheet is destroyed, so a
// stale entry never dangles.
std::map<QString, QPointer<frmCustoPlanilha>>& Abertas() {
    static std::map<QString, QPointer<frmCustoPlanilha>> abertas;
    return abertas;
}

std::function<bool(frmCustoPlanilha&)>& FnMostra() {
    static std::function<bool(frmCustoPlanilha&)> fn;
    return fn;
}

// Narrows to the 16-bit indexes the grid takes, with no range check. MostraTudo passes Linhas() +
// 2, so the largest item count that fits is 32765.
qint16 Q(int i) {
    return static_cast<qint16>(i);
}

} // namespace

frmCustoPlanilha::frmCustoPlanilha(const DefinicaoPlanilhaCusto& definicao, QWidget* parent)
    : QWidget(parent), m_planilha(definicao) {
    const QString sNome = QString::fromLatin1(definicao.nomeForm);
    // This name is the key in Abertas and the screen name Avisa compares, so it must stay equal to
    // the definition's nomeForm.
    setObjectName(sNome);
    setWindowTitle(QString::fromUtf8(definicao.titulo));
    setAttribute(Qt::WA_DeleteOnClose);
    flxItem = new CelvixLib::Celvix(this);
    flxItem->setObjectName(QStringLiteral("flxItem"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(flxItem);
    flxItem->setJvk_AutoEditMode(true);
    flxItem->setJvk_NavegacaoAutomatica(false);
    flxItem->setJvk_FixedRowHeight(QString());
    flxItem->setJvk_txtAlign(0);

    connect(flxItem, &CelvixLib::Celvix::jvkBeforeEditTextBox, this,
            [this](qint16& iRow, qint16& iCol, QString& sValue, bool& confirm) {
                // Only cells the model calls editable may open an editor. The text at that moment
                // is kept as the "before" side for VerificaOperacaoAlteracao.
                confirm = m_planilha.Editavel(iRow, iCol);
                if (confirm)
                    m_sTextoAnterior = sValue;
            });
    connect(flxItem, &CelvixLib::Celvix::jvkValidateTextBox, this,
            [this](qint16& iRow, qint16& iCol, QString& sValue, bool& confirm) {
                const PlanilhaCusto::Resultado r = m_planilha.Altera(iRow, iCol, sValue);
                // Only Recusado rejects the text. A result that is neither Recusado nor Aceito
                // lets the edit end without redrawing any total.
                confirm = r != PlanilhaCusto::Resultado::Recusado;
                if (r == PlanilhaCusto::Resultado::Aceito) {
                    // Altera has recorded the change already, through the same check.
                    m_sTextoNovo = sValue;
                    SubTotal(iRow);
                }
            });

    // A new sheet takes the place of an open one of the same kind. Indexing the map adds a null
    // entry when there is none, so the first sheet of a kind finds nothing to close.
    if (QPointer<frmCustoPlanilha> anterior = Abertas()[sNome]; anterior && anterior != this)
        anterior->FechaJanela();
    Abertas()[sNome] = this;
}

frmCustoPlanilha::~frmCustoPlanilha() {
    auto it = Abertas().find(objectName());
    // Removes only its own or a dead entry. A newer sheet may already be registered under the same
    // name, and the older one's end must not take that entry away.
    if (it != Abertas().end() && (it->second == this || !it->second))
        Abertas().erase(it);
}

frmCustoPlanilha* frmCustoPlanilha::Aberta(const QString& sNomeForm) {
    auto it = Abertas().find(sNomeForm);
    return it == Abertas().end() ? nullptr : it->second.data();
}

void frmCustoPlanilha::SetMostra(std::function<bool(frmCustoPlanilha&)> fn) {
    FnMostra() = std::move(fn);
}

void frmCustoPlanilha::Mostra(frmCustoPlanilha& planilha) {
    // The function is tested before the call because calling an unset std::function throws.
    if (FnMostra() && FnMostra()(planilha))
        return;
    planilha.setWindowFlag(Qt::Window);
    planilha.showMaximized();
    planilha.activateWindow();
    planilha.Mostrada();
}

void frmCustoPlanilha::Descarta() {
    // Read by closeEvent, which then skips PodeFechar.
    m_bDescartar = true;
    FechaJanela();
}

bool frmCustoPlanilha::FechaJanela() {
    // In the main window's work area the frame goes with the sheet.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return moldura->close();
    return close();
}

void frmCustoPlanilha::Avisa(bool bAtiva) {
    // The main window shows the cost band and sends Save, undo and redo to the active sheet.
    if (!gEstudo)
        return;
    // Announces the sheet only when it is not already the active screen. On closing, the name is
    // cleared only if it is still this sheet's, so a sheet closing in the background does not
    // switch off another one.
    if (bAtiva && gEstudo->TelaAtiva() != objectName())
        gEstudo->EspecificarTelaAtiva(objectName());
    else if (!bAtiva && gEstudo->TelaAtiva() == objectName())
        gEstudo->EspecificarTelaAtiva(QString());
}

void frmCustoPlanilha::MontaGrade() {
    CelvixLib::FlexGrid* grade = flxItem->jvk_oFlexGrid;
    // The presence of columns marks a grid that is already built; adding them again on a reload
    // would double them.
    if (flxItem->jvk_Cols() > 0) {
        // Built already: a reload starts from the header row alone.
        flxItem->setJvk_Rows(1);
        return;
    }
    grade->Font()->setName(QStringLiteral("Arial"));
    flxItem->setJvk_AutoSize(true);
    grade->setBackColorBkg(kBranco);
    const auto& colunas = m_planilha.Definicao().colunas;
    for (const ColunaCusto& col : colunas) {
        flxItem->jvk_AddCol(QString::fromUtf8(col.cabecalho), {}, QString::number(col.largura),
                            kCentro);
        // Only descriptions and values are typed; the other columns come from the model and get no
        // editor.
        const bool bEditavel =
            col.tipo == TipoColunaCusto::Descricao || col.tipo == TipoColunaCusto::Valor;
        flxItem->jvk_SetControl(Q(flxItem->jvk_Cols() - 1),
                                bEditavel ? CelvixLib::Control_TextBox : CelvixLib::Control_None);
        grade->setCellFontBold(true);
    }
    for (int c = 1; c <= 3; ++c)
        grade->setColAlignment(c, kDireitaTopo);
    // The fixed column needs a row below the header.
    flxItem->jvk_AddRow();
    flxItem->setJvk_FixedCols(1);
    // Drops the helper row again. MostraTudo sets the real row count.
    flxItem->setJvk_Rows(1);
}

// The text comes from the model and never from the caller, so the model must hold the new value
// before this is called.
void frmCustoPlanilha::MostraCelula(int iRow, int iCol, qint16 iAlinhamento) {
    flxItem->jvk_SetValue(Q(iRow), Q(iCol), m_planilha.Texto(iRow, iCol), QString(), false,
                          iAlinhamento);
}

// Redraws the number, product and partial cells of one row. Descriptions and values are left
// alone, since they change only where an edit or a full redraw shows them.
void frmCustoPlanilha::MostraCalculadas(int iRow) {
    const auto& colunas = m_planilha.Definicao().colunas;
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        switch (colunas[c].tipo) {
        case TipoColunaCusto::Numero:
            MostraCelula(iRow, c, kCentro);
            break;
        case TipoColunaCusto::Produto:
        case TipoColunaCusto::Parcial:
            flxItem->jvk_CellBackColor(Q(iRow), Q(c), QString::fromLatin1(kCorCinza));
            MostraCelula(iRow, c, kCentro);
            break;
        default:
            break;
        }
    }
}

void frmCustoPlanilha::MostraSubTotal() {
    const DefinicaoPlanilhaCusto& def = m_planilha.Definicao();
    // With three items the Sub-Total is at row 4, and the model answers Texto for that row too.
    const int iUltima = m_planilha.Linhas() + 1;
    for (int c : {def.colSubTotal, def.colParcial}) {
        MostraCelula(iUltima, c, kCentro);
        flxItem->jvk_oFlexGrid->setCellFontBold(true);
    }
}

void frmCustoPlanilha::SubTotal(int iRow) {
    zk::ui::Hourglass ampulheta;
    CelvixLib::FlexGrid* grade = flxItem->jvk_oFlexGrid;
    // Remembered because drawing other cells can move the grid's current cell.
    const int iLinhaAtual = grade->Row();
    const int iColunaAtual = grade->Col();
    if (iRow == -1) {
        for (int r = 1; r <= m_planilha.Linhas(); ++r)
            MostraCalculadas(r);
    } else if (iRow >= 1 && iRow <= m_planilha.Linhas()) {
        // A row outside the items is passed over, but the Sub-Total below is still refreshed.
        MostraCalculadas(iRow);
    }
    MostraSubTotal();
    // The cell being edited stays the current one.
    Posiciona(iLinhaAtual, iColunaAtual);
}

// Forces the position into the grid: with 5 rows, asking for row 9 gives row 4. The column limit
// is held at 0 or more because std::clamp needs its lower bound not to exceed the upper one.
void frmCustoPlanilha::Posiciona(int iRow, int iCol) {
    CelvixLib::FlexGrid* grade = flxItem->jvk_oFlexGrid;
    grade->setRow(std::clamp(iRow, 0, grade->Rows() - 1));
    grade->setCol(std::clamp(iCol, 0, std::max(grade->Cols() - 1, 0)));
}

void frmCustoPlanilha::MostraTudo() {
    const int iLinhas = m_planilha.Linhas();
    // Header, items and Sub-Total: three items need 5 rows, and an empty sheet needs 2, with the
    // Sub-Total at row 1.
    flxItem->setJvk_Rows(Q(iLinhas + 2));
    flxItem->jvk_RowBackColor(Q(iLinhas + 1), QString::fromLatin1(kCorCinza));
    for (int r = 1; r <= iLinhas; ++r) {
        flxItem->jvk_RowBackColor(Q(r), QString::number(kBranco));
        // Only the editable cells are written here; SubTotal(-1) then fills in the computed ones.
        for (int c = 0; c < m_planilha.Colunas(); ++c)
            if (m_planilha.Editavel(r, c))
                MostraCelula(r, c, 0);
    }
    SubTotal(-1);
}

// The columns must exist before rows are shown, so the grid is built first. A blank key or no
// database gives an empty sheet rather than leaving the rows of the analysis shown before.
void frmCustoPlanilha::Carrega() {
    MontaGrade();
    if (cls_Database* db = ModelsDatabase(); db && !psPkeyCusto.trimmed().isEmpty())
        m_planilha.Carrega(*db, psPkeyCusto);
    else
        m_planilha.Limpa();
    MostraTudo();
    if (m_planilha.Linhas() > 0)
        flxItem->jvk_GotoRow(Q(m_planilha.Linhas()));
    // Keeps showEvent from loading again, which would replace edits made since.
    m_bCarregada = true;
}

// When the model refuses the row, the grid stays untouched. An accepted row is the last item, so
// its number is Linhas().
bool frmCustoPlanilha::IncluiLinha(bool bInsereRedoUndo) {
    if (!m_planilha.AddRow(bInsereRedoUndo))
        return false;
    MostraNovaLinha();
    flxItem->jvk_GotoRow(Q(m_planilha.Linhas()));
    return true;
}

// Draws a row the model already has, for an inclusion as well as a redo. Going from three items to
// four, the Sub-Total is at row 4 and the grid adds row 5. Moving row 5 to 4 pushes the Sub-Total
// down to 5, so row 5 is painted grey, row 4 white, and the totals are redrawn for row 4.
void frmCustoPlanilha::MostraNovaLinha() {
    // The new row goes above the Sub-Total row.
    qint16 r = 0;
    flxItem->jvk_AddRow(r);
    flxItem->jvk_RowPos(r, Q(r - 1));
    flxItem->jvk_RowBackColor(r, QString::fromLatin1(kCorCinza));
    flxItem->jvk_RowBackColor(Q(r - 1), QString::number(kBranco));
    SubTotal(r - 1);
    // The new row is the current one, in its description, where a new item starts.
    const auto& colunas = m_planilha.Definicao().colunas;
    const auto descricao = std::find_if(colunas.begin(), colunas.end(), [](const ColunaCusto& c) {
        return c.tipo == TipoColunaCusto::Descricao;
    });
    Posiciona(r - 1, descricao != colunas.end() ? int(descricao - colunas.begin()) : 0);
}

// Rewrites the first column of each item from the model, because the rows below a removed one have
// moved up.
void frmCustoPlanilha::OrdenaItem() {
    for (int r = 1; r <= m_planilha.Linhas(); ++r)
        MostraCelula(r, 0, kCentro);
}

bool frmCustoPlanilha::PodeRemover() {
    qint16 iRow = 0, iCol = 0;
    flxItem->jvk_ReturnPosition(iRow, iCol);
    // On the header or the Sub-Total there is nothing to remove, so no question is asked.
    if (iRow < 1 || iRow > m_planilha.Linhas())
        return false;
    const QString sPergunta = QString::fromUtf8(m_planilha.Definicao().perguntaRemover)
                                  .arg(flxItem->jvk_GetValue(iRow, 0));
    return zk::ui::MsgBox(sPergunta, zk::ui::vbYesNo | zk::ui::vbQuestion,
                          QString::fromLatin1(zk::ui::kAppTitle)) == zk::ui::vbYes;
}

bool frmCustoPlanilha::RemoveLinha() {
    qint16 iRow = 0, iCol = 0;
    flxItem->jvk_ReturnPosition(iRow, iCol);
    if (iRow < 1 || iRow > m_planilha.Linhas())
        return false;
    // Model and grid must both lose the row before the renumbering, which counts rows by the model
    // and writes them to the grid. Removing row 3 of 3 leaves Linhas() at 2, so the current row
    // becomes 2; removing the only item leads to the header.
    m_planilha.RemoveRow(iRow);
    flxItem->jvk_RemoveRow(iRow);
    OrdenaItem();
    SubTotal(-1);
    // The row that took the removed one's place, or the last when the last went.
    Posiciona(std::min<int>(iRow, m_planilha.Linhas()), iCol);
    return true;
}

bool frmCustoPlanilha::LinhaDeItem(int iRow) {
    return iRow >= 1 && iRow <= m_planilha.Linhas();
}

bool frmCustoPlanilha::EditandoCelula() const {
    return flxItem->IsEditing();
}

void frmCustoPlanilha::Ativada(bool bAtiva) {
    // In the main window's work area the sheet hears of its activation from there.
    if (bAtiva)
        Avisa(true);
}

// Adds up the definition's widths rather than the grid's, so the size is known before the grid is
// built.
QSize frmCustoPlanilha::TamanhoProjeto() const {
    int largura = 0;
    for (const ColunaCusto& col : m_planilha.Definicao().colunas)
        largura += col.largura;
    return {largura, kAlturaProjeto};
}

void frmCustoPlanilha::MarcaNaoSalva() {
    m_planilha.MarcaAlterada();
}

void frmCustoPlanilha::EscritaNaoRegistrada(int) {}

// Returns false only for a refused text. A text neither refused nor accepted still counts as
// written, but just moves the current cell. The grid argument is ignored, as the sheet has a
// single one.
bool frmCustoPlanilha::EscreveCelula(CelvixLib::Celvix&, int r, int c, const QString& texto) {
    QString sTexto = texto;
    const PlanilhaCusto::Resultado resultado = m_planilha.Altera(r, c, sTexto);
    if (resultado == PlanilhaCusto::Resultado::Recusado)
        return false;
    if (resultado == PlanilhaCusto::Resultado::Aceito) {
        MostraCelula(r, c, 0);
        SubTotal(r);
    }
    Posiciona(r, c);
    return true;
}

void frmCustoPlanilha::ApagaRedoUndo() {
    m_planilha.ApagaRedoUndo();
}

bool frmCustoPlanilha::VerificaOperacaoAlteracao(int iRow, int iCol) {
    return m_planilha.VerificaOperacaoAlteracao(iRow, iCol, m_sTextoAnterior, m_sTextoNovo);
}

// The model takes the step back and reports where. A negative column means the step was the
// inclusion of a whole row, which then leaves the grid too; otherwise one cell is redrawn with its
// totals.
void frmCustoPlanilha::Voltar() {
    int iRow = 0, iCol = 0;
    if (!m_planilha.OperacaoVoltar(iRow, iCol))
        return;
    if (iCol < 0) {
        flxItem->jvk_RemoveRow(Q(iRow));
        OrdenaItem();
        SubTotal(-1);
        Posiciona(std::min(iRow, m_planilha.Linhas()), 0);
        return;
    }
    MostraCelula(iRow, iCol, 0);
    SubTotal(iRow);
    Posiciona(iRow, iCol);
}

void frmCustoPlanilha::Avancar() {
    int iRow = 0, iCol = 0;
    if (!m_planilha.operacaoAvancar(iRow, iCol))
        return;
    // The inclusion is being repeated. Its row goes back in as the last item, so iRow is not
    // needed.
    if (iCol < 0) {
        MostraNovaLinha();
        return;
    }
    MostraCelula(iRow, iCol, 0);
    SubTotal(iRow);
    Posiciona(iRow, iCol);
}

bool frmCustoPlanilha::SalvaCusto() {
    cls_Database* db = ModelsDatabase();
    // Without a database this is false, so the caller sees a failed save.
    return db && m_planilha.SalvaCusto(*db, psPkeyCusto);
}

bool frmCustoPlanilha::Grava() {
    return SalvaCusto();
}

bool frmCustoPlanilha::TemPasso(bool bVoltar) const {
    return bVoltar ? m_planilha.PodeVoltar() : m_planilha.PodeAvancar();
}

QString frmCustoPlanilha::PerguntaFechar(bool) const {
    cls_Database* db = ModelsDatabase();
    // Both texts go in with one arg call, so a percent sign in the title is not taken for a
    // placeholder. Without a database the bare key names the analysis.
    return QString::fromUtf8(kMsgNaoSalvo)
        .arg(QString::fromUtf8(m_planilha.Definicao().titulo).trimmed(),
             db ? mod_Custo::TextoAnalise(*db, psPkeyCusto) : psPkeyCusto);
}

void frmCustoPlanilha::showEvent(QShowEvent* event) {
    // Loads only on the first showing, and not if the caller has loaded the sheet already.
    if (!m_bCarregada)
        Carrega();
    QWidget::showEvent(event);
}

void frmCustoPlanilha::closeEvent(QCloseEvent* event) {
    // A refusal ignores the event, so the sheet stays open and stays the active screen:
    // Avisa(false) runs only once closing is certain.
    if (!m_bDescartar && !PodeFechar()) {
        event->ignore();
        return;
    }
    Avisa(false);
    event->accept();
}

bool frmCustoPlanilha::NaFrente() const {
    // Every widget of the main window hears the main window come back (after a dialog, say):
    // only the sheet in front of the work area is the active screen then.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return moldura->mdiArea() && moldura->mdiArea()->activeSubWindow() == moldura;
    return isActiveWindow();
}

void frmCustoPlanilha::changeEvent(QEvent* event) {
    // Covers a sheet whose top-level window gains activation; event handles the switch between
    // child windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && NaFrente())
        Avisa(true);
    QWidget::changeEvent(event);
}

bool frmCustoPlanilha::focusNextPrevChild(bool next) {
    // Only a sheet framed in the work area needs the special route; in its own window Qt's usual
    // Tab order applies.
    if (qobject_cast<QMdiSubWindow*>(parentWidget()))
        return mod_Planilha::FocoAdiante(*this, next);
    return QWidget::focusNextPrevChild(next);
}

bool frmCustoPlanilha::event(QEvent* event) {
    // A child window of the work area is activated without its top-level window changing.
    if (event->type() == QEvent::WindowActivate && NaFrente())
        Avisa(true);
    return QWidget::event(event);
}

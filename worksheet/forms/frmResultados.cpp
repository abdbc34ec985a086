/*
 * Shows the results of one sector's items in a grid where they can be edited, undone and saved.
 * Carrega fills the grid that CriaGrade made, and needs psPkeySetor set. A typed text passes
 * through two grid signals: the first keeps the old text, the second colours the cell and lets
 * VerificaOperacaoAlteracao record the change for undo. Recarrega replaces the whole grid, and
 * RecarregaAposItens wraps it to carry unsaved results over to the new one. bResultadosSalvos says
 * whether there are edits to lose, and Alterada reports it.
 */
#include "worksheet/forms/frmResultados.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/MenusPlanilha.h"
#include "worksheet/forms/Painel.h"
#include "worksheet/forms/SemTab.h"
#include "worksheet/forms/SincronizaPlanilhas.h"
#include "worksheet/mod_Planilha.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The window built last, not owned here. The destructor clears it only if it still points to the
// window being destroyed.
frmResultados* gResultadosAberta = nullptr;

} // namespace

// Builds the sheet empty. The opener sets psPkeySetor and calls Carrega afterwards.
frmResultados::frmResultados(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmResultados"));
    setWindowTitle(QStringLiteral("Resultados"));
    auto* grid = new QGridLayout(this);
    panLabel1 = PainelLinha(this, QStringLiteral("panLabel1"), QStringLiteral("Setor"));
    panSetor = PainelLinha(this, QStringLiteral("panSetor"), QString());
    panLabel2 = PainelLinha(this, QStringLiteral("panLabel2"),
                            QStringLiteral("Documento(s) de  Referência"));
    panDoc = PainelLinha(this, QStringLiteral("panDoc"), QString());
    cmdZoomIn = new QPushButton(QStringLiteral("+"), this);
    cmdZoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    cmdZoomOut = new QPushButton(QStringLiteral("-"), this);
    cmdZoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    // A click on the zoom leaves the keys in the grid.
    cmdZoomIn->setFocusPolicy(Qt::NoFocus);
    cmdZoomOut->setFocusPolicy(Qt::NoFocus);
    // Must be set before CriaGrade runs, which places the grid through it.
    layout_ = grid;
    grid->addWidget(panLabel1, 0, 0);
    grid->addWidget(panSetor, 0, 1);
    grid->addWidget(cmdZoomIn, 0, 2);
    grid->addWidget(cmdZoomOut, 0, 3);
    grid->addWidget(panLabel2, 1, 0);
    grid->addWidget(panDoc, 1, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    // The grid takes every line the panels leave.
    grid->setRowStretch(2, 1);
    CriaGrade();
    new SemTab(*this);
    // Creates the history object, which the edit, undo and menu methods use without testing for
    // null.
    ApagaRedoUndo();
    gResultadosAberta = this;
}

// Runs once from the constructor and again on each Recarrega, so whatever belongs to the grid
// itself is set up here and not in the constructor.
void frmResultados::CriaGrade() {
    flxItem = new CelvixLib::Celvix(this);
    flxItem->setObjectName(QStringLiteral("flxItem"));
    mod_Planilha::AjustaGradePlanilha(*flxItem);
    layout_->addWidget(flxItem, 2, 0, 1, 4);
    // A grid made again on a shown sheet shows at once, ready for the focus, not at the next
    // turn of the event loop.
    flxItem->show();
    // The zoom buttons outlive the grid. Qt drops these connections when the grid is deleted, so
    // connecting the new one does not make a click count twice.
    connect(cmdZoomIn, &QPushButton::clicked, flxItem, &CelvixLib::Celvix::jvk_ZoomIn);
    connect(cmdZoomOut, &QPushButton::clicked, flxItem, &CelvixLib::Celvix::jvk_ZoomOut);
    // Deleted-item rows never open an editor: their results are never stored.
    connect(flxItem, &CelvixLib::Celvix::jvkBeforeEditTextBox, this,
            [this](qint16& iRow, qint16&, QString& sValue, bool& confirm) {
                // Kept as the old side of a possible undo step.
                sConteudoAnterior = sValue;
                confirm = !flxItem->jvk_VerifyMerge(iRow);
            });
    connect(flxItem, &CelvixLib::Celvix::jvkValidateTextBox, this,
            [this](qint16& iRow, qint16& iCol, QString& sValue, bool& confirm) {
                // Colours the cell first, then compares old and new text to record the change.
                // Every text is accepted, so confirm is set to true in the end.
                mod_Planilha::MarcaAlteracaoCelula(*flxItem, iRow, iCol, sValue);
                sConteudoNovo = sValue;
                VerificaOperacaoAlteracao(iRow, iCol);
                confirm = true;
            });
}

// Discards the grid with any unsaved text in it and loads the sheet again from the study. Pointers
// taken from Grade() before the call are invalid afterwards.
void frmResultados::Recarrega() {
    // The new grid keeps the place of the current cell.
    const int linha = flxItem->jvk_oFlexGrid->Row();
    const int coluna = flxItem->jvk_oFlexGrid->Col();
    // Deleting the widget also takes it out of the layout, which frees its place for the next
    // grid.
    delete flxItem;
    CriaGrade();
    // The recorded steps name rows of the old grid, so they are dropped before the new content
    // comes in.
    ApagaRedoUndo();
    Carrega();
    MostraCelula(linha, coluna);
}

void frmResultados::RecarregaAposItens(const QHash<QString, QString>& chavesNovas) {
    // A result still being typed is one of the sheet's edits.
    ConfirmaEdicao();
    // With nothing unsaved there is nothing to carry over, and a plain reload is enough.
    if (bResultadosSalvos) {
        Recarrega();
        return;
    }
    // Item keys follow positions, so the save may have given a removed item's key to another
    // item: each row's results are kept under the key its own item has now, and a row whose
    // item is gone keeps nothing.
    QStringList itens;
    // Item key -> column key -> text. Columns go by the hidden key in row 0 and not by position,
    // so a text finds its column even if the order changed.
    QHash<QString, QHash<QString, QString>> textos;
    for (qint16 r = 1; r < flxItem->jvk_Rows(); ++r) {
        const QString item =
            flxItem->jvk_VerifyMerge(r)
                ? QString()
                : chavesNovas.value(flxItem->jvk_GetHideValue(r, 0).toUpper()).toUpper();
        // Gets one entry for every data row, so row r is itens[r - 1]. The entry is empty for a
        // merged row and for an item the save dropped.
        itens << item;
        if (item.isEmpty())
            continue;
        QHash<QString, QString>& linha = textos[item];
        for (qint16 c = 1; c < flxItem->jvk_Cols(); ++c)
            if (flxItem->jvk_GetControl(c) != CelvixLib::Control_None)
                linha.insert(flxItem->jvk_GetHideValue(0, c).toUpper(),
                             flxItem->jvk_GetValue(r, c));
    }
    // Moved out first, because Recarrega replaces historico_ with an empty history.
    std::unique_ptr<cls_AvancarVoltar> historico = std::move(historico_);
    Recarrega();
    // Row 0 is the header. With 5 rows noted before, 6 grid rows now give 6 - 1 >= 5 and the
    // history may stay; 5 grid rows give 4 >= 5 and it goes. Rows added at the end do no harm.
    bool bMesmasLinhas = flxItem->jvk_Rows() - 1 >= itens.size();
    bool bAlterou = false;
    for (qint16 r = 1; r < flxItem->jvk_Rows(); ++r) {
        const bool bMesclada = flxItem->jvk_VerifyMerge(r);
        const QString item = bMesclada ? QString() : flxItem->jvk_GetHideValue(r, 0).toUpper();
        // One row that shows another item is enough to give up the history. A dropped item left an
        // empty entry, which differs from the key of any item now in its row.
        if (r <= itens.size() && itens[r - 1] != item)
            bMesmasLinhas = false;
        const auto linha = textos.constFind(item);
        if (bMesclada || linha == textos.cend())
            continue;
        for (qint16 c = 1; c < flxItem->jvk_Cols(); ++c) {
            if (flxItem->jvk_GetControl(c) == CelvixLib::Control_None)
                continue;
            // Only texts that differ from the reloaded ones are written back. If the study holds
            // "" and "ok" had been typed, "ok" is written and the sheet counts as changed; equal
            // texts are skipped.
            const auto texto = linha->constFind(flxItem->jvk_GetHideValue(0, c).toUpper());
            if (texto == linha->cend() || *texto == flxItem->jvk_GetValue(r, c))
                continue;
            flxItem->jvk_SetValue(r, c, *texto);
            mod_Planilha::MarcaAlteracaoCelula(*flxItem, r, c, *texto);
            bAlterou = true;
        }
    }
    // Undo steps name rows: they hold only while each row shows the item it showed.
    if (bMesmasLinhas)
        historico_ = std::move(historico);
    // Recarrega marked the sheet as saved; it is unsaved again only if some text had to be written
    // back.
    bResultadosSalvos = !bAlterou;
}

// Changes just the visible number in column 0. The rows are matched by the item key hidden in that
// same column, and a failed query leaves the old numbers in place.
void frmResultados::AtualizaNumeros() {
    Recordset rst;
    if (!gEstudo->Database->OpenRst(rst,
                                    QStringLiteral("select item_pkey, item_descri from Item where "
                                                   "item_seto_fkey = ? and item_revi_fkey = ?"),
                                    {psPkeySetor, gEstudo->PkeyRevisao()}))
        return;
    // Keys are put in upper case here and in the lookup below, so a difference in case does not
    // lose a match.
    QHash<QString, QString> numeros;
    for (; !rst->eof(); rst->moveNext())
        numeros.insert(rst->value(0).toString().toUpper(), rst->value(1).toString());
    for (qint16 r = 1; r < flxItem->jvk_Rows(); ++r) {
        if (flxItem->jvk_VerifyMerge(r))
            continue;
        const auto numero = numeros.constFind(flxItem->jvk_GetHideValue(r, 0).toUpper());
        // Written straight to the inner grid, without recording a step or touching
        // bResultadosSalvos, as a new number is not an edit of the results.
        if (numero != numeros.cend() && *numero != flxItem->jvk_GetValue(r, 0))
            flxItem->jvk_oFlexGrid->setTextMatrix(r, 0, *numero);
    }
}

frmResultados::~frmResultados() {
    if (gResultadosAberta == this)
        gResultadosAberta = nullptr;
}

frmResultados* frmResultados::Aberta() {
    return gResultadosAberta;
}

// Needs an open study and psPkeySetor. It works on the present grid; Recarrega is the one that
// makes a new grid first.
void frmResultados::Carrega() {
    flxItem->setJvk_AutoSize(true);
    flxItem->setJvk_NavegacaoAutomatica(false);
    // A named object, so it lasts until Carrega returns and covers the whole filling.
    MenusPlanilha::Carregando carregando;
    CarregaDadosSetor();
    // Without a sheet for the methodology of the study the pointer is null and the grid gets no
    // rows from here.
    if (PlanilhaMetodologia* m = PlanilhaDaMetodologia(gEstudo->EstudoAtual()))
        m->MontaPlanilhaResultados(*flxItem, psPkeySetor);
    flxItem->jvk_oFlexGrid->setBackColorBkg(16777215);
    flxItem->jvk_oFlexGrid->setAppearance(0);
    flxItem->jvk_oFlexGrid->setBorderStyle(0);
    // What the grid shows now came from the study, so there is nothing to save. The colouring
    // comes last because it works on the filled cells.
    bResultadosSalvos = true;
    AnalisaAlteracoes();
}

// If the query fails, the panels keep the texts they had.
void frmResultados::CarregaDadosSetor() {
    Recordset rst;
    if (!gEstudo->Database->OpenRst(rst, QStringLiteral("select * from setor where seto_pkey = ?"),
                                    {psPkeySetor}))
        return;
    panSetor->setText(rst->value(QStringLiteral("seto_descri")).toString());
    panDoc->setText(rst->value(QStringLiteral("seto_docrefe")).toString());
}

void frmResultados::AnalisaAlteracoes() {
    mod_Planilha::MarcaAlteracoesPlanilha(*flxItem);
}

bool frmResultados::SalvaDadosResultado() {
    if (!mod_Planilha::SalvaDadosResultado(*flxItem))
        return false; // still unsaved: the close question keeps guarding the edits
    // Set before the other sheets are told, so that this one already counts as saved when they
    // react.
    bResultadosSalvos = true;
    SincronizaPlanilhas::ResultadosSalvos(*this);
    return true;
}

// Returns true if a change was recorded. Spaces at the ends do not count: "ok" turned into "ok "
// adds no undo step and leaves the saved mark alone.
bool frmResultados::VerificaOperacaoAlteracao(int iRow, int iCol) {
    if (sConteudoNovo.trimmed() == sConteudoAnterior.trimmed())
        return false;
    bResultadosSalvos = false;
    historico_->Operacao_AlteracaoConteudo()->Especificar(iRow, iCol, sConteudoAnterior,
                                                          sConteudoNovo);
    // An edit left by an arrow key is validated again as the grid takes the focus: the same
    // commit, not a second change to undo.
    sConteudoAnterior = sConteudoNovo;
    return true;
}

void frmResultados::Voltar() {
    AvancaVolta(cls_AvancarVoltar::Voltar);
}

void frmResultados::Avancar() {
    AvancaVolta(cls_AvancarVoltar::Avancar);
}

// Takes one step from the history in the given direction and applies it to the grid.
void frmResultados::AvancaVolta(int toperacao) {
    // The history holds text changes only; none that way, nothing to do.
    auto alt = historico_->AvancarVoltar_AlteracaoConteudo(toperacao);
    if (!alt)
        return;
    mod_Planilha::AplicaAlteracao(*flxItem, *alt, toperacao == cls_AvancarVoltar::Voltar);
    // Set even if the step brings back the stored text, as the cells are not compared with the
    // study here.
    bResultadosSalvos = false;
}

bool frmResultados::Grava() {
    return SalvaDadosResultado();
}

CelvixLib::Celvix* frmResultados::Grade() {
    return flxItem;
}

bool frmResultados::EditandoCelula() const {
    return flxItem->IsEditing();
}

void frmResultados::Ativada(bool bAtiva) {
    if (bAtiva)
        MenusPlanilha::Ativada(objectName());
    else
        MenusPlanilha::Desativada();
}

void frmResultados::MarcaNaoSalva() {
    bResultadosSalvos = false;
}

void frmResultados::EscritaNaoRegistrada(int) {
    bResultadosSalvos = false;
    ApagaRedoUndo();
}

bool frmResultados::EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) {
    PlanilhaEditavel::EscreveCelula(grade, r, c, texto);
    mod_Planilha::MarcaAlteracaoCelula(grade, r, c, texto);
    return true;
}

// Replaces the history object instead of emptying it, so the limit has to be set again on each new
// one.
void frmResultados::ApagaRedoUndo() {
    historico_ = std::make_unique<cls_AvancarVoltar>();
    historico_->setLimiteOperacoes(4);
}

bool frmResultados::TemPasso(bool bVoltar) const {
    return historico_->VerificaOperacoes(bVoltar ? cls_AvancarVoltar::Voltar
                                                 : cls_AvancarVoltar::Avancar);
}

bool frmResultados::Alterada() const {
    return !bResultadosSalvos;
}

QString frmResultados::PerguntaFechar(bool bComOutras) const {
    return bComOutras ? QStringLiteral("Atenção, os dados de Resultados do setor '%1' não foram "
                                       "salvos. Deseja sair mesmo assim ?")
                            .arg(panSetor->text())
                      : QStringLiteral("Atenção, os dados de Resultados não foram salvos. Deseja "
                                       "sair mesmo assim ?");
}

void frmResultados::Fechando() {
    MenusPlanilha::Fechada(objectName());
}

// PodeFechar decides. Ignoring the event cancels the closing, and the window stays open with its
// edits.
void frmResultados::closeEvent(QCloseEvent* event) {
    if (PodeFechar())
        event->accept();
    else
        event->ignore();
}

/*
 * Shows one sector's items in an editable grid and carries the user's edits to the methodology
 * that stores them. The opener sets the sector fields and calls Carrega, which has the registered
 * methodology fill the grid; grid signals then feed edits to planilha_, which keeps the undo
 * history and the saved flag. Saving goes back through the methodology, renames the rows to their
 * stored keys and updates an open results sheet. A methodology without registered sheets leaves
 * the grid unfilled and makes saving return false.
 */
#include "worksheet/forms/frmCadItens.h"

#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "data/mod_Generic.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/ui/MsgBox.h"
#include "shell/EscritaPlanilha.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/MenusPlanilha.h"
#include "worksheet/forms/SemTab.h"
#include "worksheet/forms/SincronizaPlanilhas.h"
#include "worksheet/mod_Planilha.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

// The worksheet that other code reaches through Aberta. It does not own the form, and a newly
// built one takes the place of the last.
frmCadItens* gAberta = nullptr;

// Null when the study's methodology registered no sheets, so callers test it. The open study
// itself is not checked here and must exist.
PlanilhaMetodologia* PlanilhaDoEstudo() {
    return PlanilhaDaMetodologia(gEstudo->EstudoAtual());
}

} // namespace

frmCadItens::frmCadItens(QWidget* parent) : QWidget(parent) {
    // This name is also the active-screen name: the menus and the save of the active screen
    // compare it as text, so changing it here alone would disconnect them.
    setObjectName(QStringLiteral("frmCadItens"));
    setWindowTitle(QStringLiteral("Dados do Estudo"));
    auto* grid = new QGridLayout(this);
    panSetor = new QLabel(this);
    panSetor->setObjectName(QStringLiteral("panSetor"));
    panSetor->setFrameShape(QFrame::Panel);
    cmdZoomIn = new QPushButton(QStringLiteral("+"), this);
    cmdZoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    cmdZoomOut = new QPushButton(QStringLiteral("-"), this);
    cmdZoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    // A click on the zoom leaves the keys in the grid.
    cmdZoomIn->setFocusPolicy(Qt::NoFocus);
    cmdZoomOut->setFocusPolicy(Qt::NoFocus);
    flxItem = new CelvixLib::Celvix(this);
    flxItem->setObjectName(QStringLiteral("flxItem"));
    mod_Planilha::AjustaGradePlanilha(*flxItem);
    grid->addWidget(panSetor, 0, 0);
    grid->addWidget(cmdZoomIn, 0, 1);
    grid->addWidget(cmdZoomOut, 0, 2);
    grid->addWidget(flxItem, 1, 0, 1, 3);
    panInfoRevisao = new QLabel(this);
    panInfoRevisao->setObjectName(QStringLiteral("panInfoRevisao"));
    panInfoRevisao->setFrameShape(QFrame::Panel);
    panInfoRevisao->setFrameShadow(QFrame::Sunken);
    grid->addWidget(panInfoRevisao, 2, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    // Works directly on the grid, so it can only be created once flxItem exists.
    planilha_ = std::make_unique<PlanilhaItens>(*flxItem);
    connect(cmdZoomIn, &QPushButton::clicked, flxItem, &CelvixLib::Celvix::jvk_ZoomIn);
    connect(cmdZoomOut, &QPushButton::clicked, flxItem, &CelvixLib::Celvix::jvk_ZoomOut);

    // Deleted-item rows never open an editor.
    auto abre = [this](qint16& iRow, qint16&, QString& sValue, bool& confirm) {
        confirm = !flxItem->jvk_VerifyMerge(iRow);
        // Kept as the text before the edit, against which the two validate handlers below decide
        // whether anything changed.
        sConteudoAnterior = sValue;
    };
    connect(flxItem, &CelvixLib::Celvix::jvkBeforeEditTextBox, this, abre);
    connect(flxItem, &CelvixLib::Celvix::jvkBeforeEditComboBox, this, abre);
    connect(flxItem, &CelvixLib::Celvix::jvkValidateTextBox, this,
            [this](qint16& iRow, qint16& iCol, QString& sValue, bool& confirm) {
                mod_Planilha::MarcaAlteracaoCelula(*flxItem, iRow, iCol, sValue);
                planilha_->VerificaOperacaoAlteracao(iRow, iCol, sConteudoAnterior, sValue);
                // An edit left by an arrow key is validated again as the grid takes the focus:
                // the same commit, not a second change to undo.
                sConteudoAnterior = sValue;
                confirm = true;
            });
    // AlteraCelula stands first in the condition because it does work as well as answering. Placed
    // second, it would be skipped whenever the text differs, and the risk would not be recomputed.
    connect(flxItem, &CelvixLib::Celvix::jvkValidateComboBox, this,
            [this](qint16& iRow, qint16& iCol, QString& sValue, bool& confirm) {
                // A picked value changes the sheet as much as a typed one, and so does the
                // risk it rewrites, even when the value picked is the one shown.
                if (mod_Planilha::AlteraCelula(*flxItem, iRow, iCol, sValue) ||
                    sValue != sConteudoAnterior)
                    planilha_->bItensSalvos = false;
                confirm = true;
            });
    connect(flxItem, &CelvixLib::Celvix::jvkLastRow, this,
            [this](qint16&, qint16&, bool& bContinua) {
                // The grid is told not to go on by itself; the new row, if one is allowed, is
                // added by IncluiItem.
                bContinua = false;
                if (gEstudo->StatusRevisao() != 2)
                    IncluiItem();
            });
    connect(flxItem, &CelvixLib::Celvix::jvkClickFlx, this,
            [this](qint16& iRow, qint16& iCol, QString&) { ClickFlx(iRow, iCol); });
    connect(flxItem, &CelvixLib::Celvix::jvkRowColChange, this,
            [this](qint16&, qint16& iCol, QString&) { InformaDescricao(iCol); });
    connect(flxItem, &CelvixLib::Celvix::jvkKeyPress, this,
            [this](qint16&, qint16&, qint16& iTecla) {
                // Enter and the arrow keys move on purpose: the hint follows them.
                if (iTecla == 13 || (iTecla >= 37 && iTecla <= 40))
                    bInformaDescricao = true;
            });
    // Leaving the grid takes its hint away. The entries of its list, shown in a window of
    // their own, are still the grid.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        // parentWidget() crosses window boundaries, so a popup list that descends from the grid
        // counts as the grid. A null widget, as when the whole program loses focus, gives false
        // and so clears the hint too.
        const auto naGrade = [this](const QWidget* w) {
            for (; w; w = w->parentWidget())
                if (w == flxItem)
                    return true;
            return false;
        };
        if (naGrade(antes) && !naGrade(depois))
            MenusPlanilha::Status(2, QString());
    });
    // Owned by this form as its QObject parent, so the pointer is not kept.
    new SemTab(*this);
    gAberta = this;
}

frmCadItens::~frmCadItens() {
    // A newer worksheet may already have taken the pointer, and destroying this one must not clear
    // it.
    if (gAberta == this)
        gAberta = nullptr;
}

frmCadItens* frmCadItens::Aberta() {
    return gAberta;
}

void frmCadItens::Carrega() {
    flxItem->setJvk_AutoSize(true);
    // Filling the grid can move the current cell; with the flag off, those moves write no hint.
    bInformaDescricao = false;
    MenusPlanilha::Carregando carregando;
    // Set before the fill so that planilha_ already knows the sector of the rows being loaded.
    planilha_->sPkeySetor = psPkeySetor;
    if (PlanilhaMetodologia* m = PlanilhaDoEstudo())
        m->MontaPlanilhaItens(*flxItem, psPkeySetor);
    panSetor->setText(gEstudo->RetornaDescricaoMetodologia() + QStringLiteral("  -  Setor: ") +
                      psSetorDesc);
    bInformaDescricao = true;
    // Set after the fill, so writes made while loading do not leave the sheet marked as changed.
    planilha_->bItensSalvos = true;
    flxItem->setJvk_NavegacaoAutomatica(false);
}

void frmCadItens::ClickFlx(qint16 iRow, qint16 iCol) {
    // A click on the header row has no item to describe, yet it still reaches the methodology
    // below.
    if (iRow >= 1 && iRow < flxItem->jvk_Rows()) {
        // Asked of the row: the number cell of a new item is not coloured, and its back-pointer
        // is its own key.
        if (mod_Generic::LinhaItemNovo(GradeCelvix(*flxItem), gEstudo->PkeyRevisao(), iRow))
            panInfoRevisao->setText(QStringLiteral("Referente a Revisão Atual"));
        else
            VerificaCorrespondenciaItemRevisao(flxItem->jvk_GetHideValue2(iRow, 0));
    }
    bInformaDescricao = true;
    // Created before the methodology handles the click, and told of the row only when the
    // methodology reports a change.
    EscritaPlanilha escrita(*flxItem);
    if (PlanilhaMetodologia* m = PlanilhaDoEstudo(); m && m->ClicaCelula(*flxItem, iRow, iCol))
        escrita.Escrita(iRow);
}

void frmCadItens::VerificaCorrespondenciaItemRevisao(const QString& sChaveItem) {
    const QString numero = gEstudo->Database
                               ->GetField(QStringLiteral("item_descri"), QStringLiteral("Item"),
                                          QStringLiteral("item_pkey = ?"), {sChaveItem})
                               .trimmed();
    // An item of no previous revision leaves the strip as it was.
    if (!numero.isEmpty())
        panInfoRevisao->setText(QStringLiteral("Referente ao item número ") + numero +
                                QStringLiteral(" da Revisão Anterior"));
}

void frmCadItens::InformaDescricao(qint16 iCol) {
    if (!bInformaDescricao)
        return;
    cls_Metodologia* metodologia = gEstudo ? MetodologiaAtual() : nullptr;
    // Without a methodology the hint is cleared, so the text of an earlier column does not linger.
    if (!metodologia || gEstudo->EstudoAtual() == 0) {
        MenusPlanilha::Status(2, QString());
        return;
    }
    // The field type is read from the second hidden value of the column's header cell.
    MenusPlanilha::Status(2,
                          metodologia->RetornaDescTipoCampo(flxItem->jvk_GetHideValue2(0, iCol)));
}

// Gives the new row's number, or -1 when none was added. No header row can be mistaken for it,
// since a failure is not reported as 0.
int frmCadItens::NovoItem(bool bInsereRedoUndo) {
    qint16 nova = 0;
    return NovoItem(nova, bInsereRedoUndo) ? nova : -1;
}

// The full new-item command: beyond adding the row, it lets the methodology continue the item
// above and then brings the row into view. Callers that want the bare row use NovoItem.
int frmCadItens::IncluiItem() {
    qint16 nova = 0;
    if (!NovoItem(nova, true))
        return -1;
    if (PlanilhaMetodologia* m = PlanilhaDoEstudo()) {
        // Opened only after the row exists, so it spans just what the methodology writes while
        // continuing the previous item.
        EscritaPlanilha escrita(*flxItem);
        m->ContinuaItemAnterior(*flxItem, nova);
        escrita.Escrita(nova);
    }
    MostraCelula(nova, 1);
    return nova;
}

bool frmCadItens::EditandoCelula() const {
    return flxItem->IsEditing();
}

void frmCadItens::Ativada(bool bAtiva) {
    if (bAtiva)
        MenusPlanilha::Ativada(objectName());
    else
        MenusPlanilha::Desativada();
}

void frmCadItens::MarcaNaoSalva() {
    planilha_->bItensSalvos = false;
}

void frmCadItens::EscritaNaoRegistrada(int iRow) {
    planilha_->EscritaNaoRegistrada(static_cast<qint16>(iRow));
}

// Writes into the grid it is given, then applies the same follow-up as a picked list value, such
// as the row's risk. The saved flag is not touched here.
bool frmCadItens::EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) {
    grade.jvk_SetValue(qint16(r), qint16(c), texto, QString(), true,
                       mod_Planilha::AlinhamentoCelula(grade, c));
    // As a value chosen from the cell's list.
    mod_Planilha::AlteraCelula(grade, r, c, texto);
    return true;
}

bool frmCadItens::bItensSalvos() const {
    return planilha_->bItensSalvos;
}
void frmCadItens::SetItensSalvos(bool bSalvos) {
    planilha_->bItensSalvos = bSalvos;
}

// Stores the rows first and changes keys in the grid only after that succeeds; a refused save
// leaves grid, flag and history as they were.
bool frmCadItens::SalvaItens() {
    PlanilhaMetodologia* m = PlanilhaDoEstudo();
    if (!m || !m->SalvaItens(*flxItem, psPkeySetor))
        return false; // still unsaved: the close question keeps guarding the edits
    // The grid now names the stored items: keys follow the rows' positions.
    const QString revisao = gEstudo->PkeyRevisao();
    QHash<QString, QString> chavesNovas;
    for (int r = 1; r < flxItem->jvk_Rows(); ++r) {
        // In revision "103", row 7 gets "103", the sector key and "007". Merged rows are counted
        // too, so the number is the grid row itself.
        const QString chave =
            revisao + psPkeySetor + QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'));
        // The old key must be read before the next line overwrites it; the results sheet uses the
        // pair to move its unsaved texts to the right item.
        chavesNovas.insert(flxItem->jvk_GetHideValue(r, 0).toUpper(), chave);
        flxItem->jvk_SetHideValue(r, 0, chave);
        const QString anterior = flxItem->jvk_GetHideValue2(r, 0);
        // A blank link or one into the current revision means the item is new, so it must follow
        // the item's own new key. In "103", a link starting with "102" is kept, since it names the
        // earlier item. The first revision, "101", has no earlier one and its links are left
        // alone.
        if (revisao != QStringLiteral("101") &&
            (anterior.trimmed().isEmpty() || anterior.startsWith(revisao)))
            flxItem->jvk_SetHideValue2(r, 0, chave);
    }
    // Column widths and header height are stored only along with a successful save of the items.
    mod_Generic::SalvaTamanhoColunas(*gEstudo->Database, mod_Planilha::kPlanilhaItens,
                                     mod_Planilha::TamanhosColunas(*flxItem),
                                     mod_Planilha::AlturaCabecalho(*flxItem));
    // The worksheet counts as saved before the results sheet is brought up to date from it.
    planilha_->Salvo();
    SincronizaPlanilhas::ItensSalvos(*this, chavesNovas);
    return true;
}

bool frmCadItens::NovoItem(qint16& iNovaLinha, bool bInsereRedoUndo) {
    return planilha_->NovoItem(iNovaLinha, bInsereRedoUndo);
}
bool frmCadItens::RemanejaOrdemItem(int iAtual, int iNova, bool bAddRedoUndo) {
    // Stays false unless the operation actually runs and reports a move.
    bool moveu = false;
    Opera([&] {
        moveu = planilha_->RemanejaOrdemItem(static_cast<qint16>(iAtual),
                                             static_cast<qint16>(iNova), bAddRedoUndo);
    });
    return moveu;
}
void frmCadItens::RemoverItem() {
    // The check and the removal are handed over as separate steps, so that the check can be made
    // before anything is changed.
    Opera([this] { return planilha_->PodeRemover(); }, [this] { planilha_->RemoveItemAtual(); });
}
void frmCadItens::Voltar() {
    planilha_->OperacaoVoltar();
}
void frmCadItens::Avancar() {
    planilha_->operacaoAvancar();
}
bool frmCadItens::Grava() {
    return SalvaItens();
}
int frmCadItens::RetornaColunaCampo(const QString& sChaveColuna) const {
    return mod_Planilha::RetornaColunaCampo(*flxItem, sChaveColuna);
}

// bVoltar chooses which direction of the history is asked about: true for undo, false for redo.
bool frmCadItens::TemPasso(bool bVoltar) const {
    return planilha_->Historico().VerificaOperacoes(bVoltar ? cls_AvancarVoltar::Voltar
                                                            : cls_AvancarVoltar::Avancar);
}

bool frmCadItens::Alterada() const {
    return !planilha_->bItensSalvos;
}

// When other windows are closing as well, the sector is named so the user can tell which worksheet
// the question is about.
QString frmCadItens::PerguntaFechar(bool bComOutras) const {
    return bComOutras ? QStringLiteral("Atenção, os Dados do Estudo do setor '%1' não foram "
                                       "salvos. Deseja sair mesmo assim ?")
                            .arg(psSetorDesc)
                      : QStringLiteral("Atenção, os Dados do Estudo não foram salvos. Deseja sair "
                                       "mesmo assim ?");
}

void frmCadItens::Fechando() {
    MenusPlanilha::Fechada(objectName());
}

// Ignoring the event keeps the window open with its edits intact.
void frmCadItens::closeEvent(QCloseEvent* event) {
    if (PodeFechar())
        event->accept();
    else
        event->ignore();
}

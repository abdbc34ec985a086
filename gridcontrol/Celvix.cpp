#include "gridcontrol/Celvix.h"

#include "gridcontrol/CellTextEdit.h"
#include "gridcontrol/CelvixError.h"
#include "gridcontrol/CelvixInternal.h"
#include "gridcontrol/CelvixMeasures.h"
#include "gridcontrol/CelvixProperties.h"
#include "gridcontrol/CelvixPropertyPages.h"
#include "gridcontrol/CelvixRegistration.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/KeyCodes.h"
#include "gridcontrol/TextFitting.h"
#include "gridcontrol/VbConvert.h"
#include "gridcontrol/cls_CboValues.h"
#include "platform/controls/ControlSite.h"
#include "platform/controls/PropertyBag.h"
#include "platform/controls/StdFont.h"
#include "platform/ui/UiHandler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaProperty>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>

#include <atomic>
#include <cmath>

namespace CelvixLib {

using zk::controls::StdFont;
using namespace detail;

namespace {

constexpr int kMergedRowHeight = 285;
constexpr int kCentreCentre = 4;

std::atomic<int> gLiveInstances{0};

// What a user's click or key sets off cannot reach a caller: a failure there (a list-edited
// column without its list) ends that handling and leaves the control as it stands.
template <class F> auto guarded(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception&) {
        return decltype(f())();
    }
}

QPixmap logoPixmap() {
    QPixmap pm(96, 32);
    pm.fill(QColor(0x33, 0x66, 0x99));
    QPainter p(&pm);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPointSize(12);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Celvix"));
    return pm;
}

bool toBool(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
        return VbConvert::toLong(s) != 0;
    }
    if (v.metaType().id() == QMetaType::Bool) {
        return v.toBool();
    }
    return VbConvert::toLong(v) != 0;
}

} // namespace

Celvix::Celvix(QWidget* parent) : QWidget(parent) {
    ++gLiveInstances;
    setObjectName(QStringLiteral("Celvix"));
    defaultFont_ = new StdFont(QStringLiteral("times new roman"), 9, this);

    grdDados = new FlexGrid(this);
    // Focusing the control focuses its cells.
    setFocusProxy(grdDados);
    txtCell = new CellTextEdit(this);
    txtCell->setObjectName(QStringLiteral("txtCell"));
    txtCell->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtCell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtCell->hide();
    cboCell = new QComboBox(this);
    cboCell->setObjectName(QStringLiteral("cboCell"));
    cboCell->hide();
    txtCellTemp = new QPlainTextEdit(this);
    txtCellTemp->setObjectName(QStringLiteral("txtCellTemp"));
    txtCellTemp->hide();
    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(logoPixmap());
    picLogo->resize(picLogo->pixmap().size());
    picLogo->raise();

    jvk_oFlexGrid = grdDados;
    jvk_oComboBox = cboCell;
    jvk_oTextBox = txtCell;

    connect(grdDados, &FlexGrid::RowColChange, this, [this] { onGridRowColChange(); });
    connect(grdDados, &FlexGrid::Click, this, [this] { guarded([this] { onGridClick(); }); });
    connect(grdDados, &FlexGrid::DblClick, this, [this] { guarded([this] { onGridDblClick(); }); });
    connect(grdDados, &FlexGrid::KeyDown, this,
            [this](qint16& code, qint16) { guarded([&] { onGridKeyDown(code); }); });
    connect(grdDados, &FlexGrid::KeyPress, this, [this](qint16& ascii, const QString& text) {
        guarded([&] { onGridKeyPress(ascii, text); });
    });
    connect(grdDados, &FlexGrid::Scroll, this, [this] { guarded([this] { onGridScroll(); }); });
    connect(grdDados, &FlexGrid::cellsPlaced, this,
            [this](FlexGrid::Placement by) { placeOpenEditor(by); });
    connect(grdDados->model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onGridRowsRemoved(first, last); });
    connect(txtCell, &QPlainTextEdit::textChanged, this,
            [this] { guarded([this] { onTextChange(); }); });
    txtCell->installEventFilter(this);
    // Enter on the entries a list dropped down is the list editor's Enter. The entries are made
    // here, before the list is watched: made later, inside an event of the list, they recurse.
    cboCell->view()->installEventFilter(this);
    cboCell->view()->window()->installEventFilter(this);
    cboCell->installEventFilter(this);
    connect(grdDados, &FlexGrid::fontApplied, this, [this] { measures_.reset(); });
    grdDados->setLayoutHook([this] {
        if (!pendingFits_.empty() && !fittingCells_) {
            fitPendingCells();
        }
    });
    resize(grdDados->twipsToPxX(4800), grdDados->twipsToPxY(2400));
}

Celvix::~Celvix() {
    --gLiveInstances;
}

int celvixLiveInstances() {
    return gLiveInstances.load();
}

// --- helpers ----------------------------------------------------------------------------------

void Celvix::notifyChanged(const char* property) {
    if (site_) {
        site_->propertyChanged(QString::fromLatin1(property));
    }
}

void Celvix::onGridRowsRemoved(int first, int last) {
    if (removingRow_) {
        return; // the removal adjusts the tables itself
    }
    hidden1_.dropRows(first, last - first + 1);
    hidden2_.dropRows(first, last - first + 1);
}

void Celvix::AjustaValoresOcultos(std::optional<int> removedRow) {
    hidden1_.adjust(grdDados->Cols(), grdDados->Rows(), removedRow);
    hidden2_.adjust(grdDados->Cols(), grdDados->Rows(), removedRow);
}

cls_CboValues* Celvix::cboValues(qint16 icol) const {
    for (cls_CboValues* list : cboLists_) {
        if (list->column() == icol) {
            return list;
        }
    }
    return nullptr;
}

void Celvix::CarregaComboColuna(qint16 icol, QComboBox* combo) const {
    const cls_CboValues* list = cboValues(icol);
    if (!list || !combo) {
        throw CelvixError::comboValuesMissing();
    }
    combo->clear();
    combo->addItems(list->values());
}

QWidget* Celvix::logo() const {
    return picLogo;
}

// --- columns, rows and cells ------------------------------------------------------------------

eControl Celvix::jvk_GetControl(qint16 icol) const {
    if (!editorKinds_ || icol < 0 || icol >= static_cast<int>(editorKinds_->size())) {
        throw CelvixError::subscriptOutOfRange();
    }
    return (*editorKinds_)[icol];
}

void Celvix::jvk_SetControl(qint16 icol, eControl oControl) {
    if (!editorKinds_ || icol < 0 || icol >= static_cast<int>(editorKinds_->size())) {
        throw CelvixError::subscriptOutOfRange();
    }
    (*editorKinds_)[icol] = oControl;
}

void Celvix::jvk_ReturnPosition(ByRef<qint16> iRow, ByRef<qint16> icol) const {
    iRow.set(static_cast<qint16>(grdDados->RowSel()));
    icol.set(static_cast<qint16>(grdDados->ColSel()));
}

void Celvix::jvk_AddCol(const QString& sTexto, ByRef<qint16> iReturnNewCol, const QString& sTam,
                        qint16 Pos) {
    // Values are read before the grid changes, so a bad one leaves it as it was.
    const std::optional<qint32> width =
        isBlank(sTam) ? std::nullopt : std::optional<qint32>(VbConvert::toLong(sTam));
    // -1 gives the column back its default width, as the inner grid takes it.
    if (width && *width < -1) {
        throw CelvixError::invalidPropertyValue();
    }
    if (Pos < 0 || Pos > 9) {
        throw CelvixError::invalidPropertyValue();
    }
    if (grdDados->Rows() < 1) {
        throw CelvixError::invalidRowValue();
    }
    grdDados->setCols(grdDados->Cols() + 1);
    const qint16 n = static_cast<qint16>(grdDados->Cols() - 1);
    if (grdDados->Cols() > 1) {
        grdDados->setCol(n);
    }
    grdDados->setRow(0);
    // The caption goes to the new column's header whatever a handler did to the current cell.
    grdDados->setTextMatrix(0, n, sTexto);
    iReturnNewCol.set(n);
    if (width) {
        grdDados->setColWidth(n, *width);
    }
    if (Pos != 0) {
        grdDados->setCellAlignmentAt(0, n, Pos);
    }
    AjustaValoresOcultos(std::nullopt);
    if (!editorKinds_) {
        editorKinds_.emplace();
    }
    editorKinds_->resize(grdDados->Cols() + 1, Control_None);
    if (autoSize_) {
        grdDados->setColWidth(n, LarguraNecessaria(0, n));
        grdDados->setRowHeight(0, AlturaNecessaria(0, n));
    }
}

bool Celvix::jvk_AddRow(ByRef<qint16> iReturnNewRow) {
    bool confirm = true;
    emit jvkNewRow(confirm);
    if (!confirm) {
        return false;
    }
    const std::optional<qint32> height =
        isBlank(fixedRowHeight_) ? std::nullopt
                                 : std::optional<qint32>(VbConvert::toLong(fixedRowHeight_));
    if (height && *height < -1) {
        throw CelvixError::invalidPropertyValue();
    }
    grdDados->setRows(grdDados->Rows() + 1);
    const qint16 newRow = static_cast<qint16>(grdDados->Rows() - 1);
    iReturnNewRow.set(newRow);
    AjustaValoresOcultos(std::nullopt);
    if (height) {
        grdDados->setRowHeight(newRow, *height);
    }
    return true;
}

void Celvix::jvk_SetValue(qint16 iRow, qint16 icol, const QString& sConteudo,
                          const QString& sHideValue, bool bPosicionaNaCoordenada,
                          qint16 CellAlignment) {
    // Every address is checked before the grid changes.
    if (iRow < 0 || iRow >= grdDados->Rows()) {
        throw CelvixError::invalidRowValue();
    }
    if (icol < 0 || icol >= grdDados->Cols()) {
        throw CelvixError::invalidColValue();
    }
    if (CellAlignment < 0 || CellAlignment > 9) {
        throw CelvixError::invalidPropertyValue();
    }
    const bool writeHidden = !isBlank(sHideValue);
    if (writeHidden && !hidden1_.contains(icol, iRow)) {
        throw CelvixError::subscriptOutOfRange();
    }
    const eControl kind = (CellAlignment == 0 || autoSize_) ? jvk_GetControl(icol) : Control_None;
    // A column the host hid (width 0) stays hidden: its text widens nothing, sets no row's
    // height, and the current cell stays where it is rather than going where nobody sees it.
    const bool hidden = grdDados->model()->column(icol).width == 0;

    // The current cell moves as hosts expect, but every write names its cell: a handler of the
    // move that moves the current cell elsewhere cannot redirect it.
    if (!hidden) {
        grdDados->setCol(icol);
        grdDados->setRow(iRow);
    }
    grdDados->setCellAlignmentAt(
        iRow, icol, CellAlignment != 0 ? CellAlignment : RetornaAlinhamentoEditor(icol));
    grdDados->setTextMatrix(iRow, icol, sConteudo);
    if (autoSize_ && kind != Control_ComboBox && !hidden) {
        // Fitted as the measuring box would fit it, once the host stops writing (or reads a
        // size): a fill resizes each row and column once, not once per cell.
        fitLater(iRow, icol, sConteudo);
    }
    if (bPosicionaNaCoordenada && !hidden) {
        grdDados->setCol(icol);
        grdDados->setRow(iRow);
    }
    if (writeHidden) {
        hidden1_.setValue(icol, iRow, sHideValue);
    }
    if (iLinhaEdicao == iRow && iColunaEdicao == icol) {
        if (!cboCell->isHidden()) {
            cboCell->setCurrentIndex(cboCell->findText(sConteudo, Qt::MatchExactly));
        } else if (!txtCell->isHidden()) {
            ContinuaEdicaoComTexto(sConteudo);
        }
    }
}

QString Celvix::jvk_GetHideValue(qint16 iRow, qint16 icol) const {
    return hidden1_.value(icol, iRow);
}

QString Celvix::jvk_GetHideValue2(qint16 iRow, qint16 icol) const {
    return hidden2_.value(icol, iRow);
}

void Celvix::jvk_SetHideValue(qint16 iRow, qint16 icol, const QString& sValor) {
    hidden1_.setValue(icol, iRow, sValor);
}

void Celvix::jvk_SetHideValue2(qint16 iRow, qint16 icol, const QString& sValor) {
    hidden2_.setValue(icol, iRow, sValor);
}

QString Celvix::jvk_GetValue(qint16 iRow, qint16 icol) const {
    return grdDados->TextMatrix(iRow, icol);
}

void Celvix::jvk_RemoveRow(ByRef<qint16> iRow) {
    qint16 row = iRow.get();
    if (row == 0) {
        row = static_cast<qint16>(grdDados->RowSel());
        iRow.set(row);
    }
    // An open editor is committed through validation first (or dropped with its row), so the
    // cell never keeps a text no validation saw.
    if (IsEditing()) {
        if (row == iLinhaEdicao) {
            jvk_CancelEdit();
        } else {
            commitOpenEditor();
        }
    }
    const bool wasRemoving = removingRow_;
    removingRow_ = true;
    struct Restore {
        bool& flag;
        bool old;
        ~Restore() { flag = old; }
    } restore{removingRow_, wasRemoving};
    const int fixedRows = grdDados->FixedRows();
    std::optional<int> removed;
    if (grdDados->Rows() - 1 <= fixedRows) {
        // At most one scrolling row left: the grid keeps only its fixed rows. The hidden values
        // drop the row the grid actually lost, so they stay beside their cells.
        if (grdDados->Rows() > fixedRows) {
            removed = fixedRows;
        }
        grdDados->setRows(fixedRows);
    } else {
        if (row < 0 || row >= grdDados->Rows()) {
            throw CelvixError::invalidRowValue();
        }
        grdDados->RemoveItem(row);
        removed = row;
    }
    AjustaValoresOcultos(removed);
    iLinhaEdicao = static_cast<qint16>(grdDados->RowSel());
    iColunaEdicao = static_cast<qint16>(grdDados->ColSel());
    jvk_CancelEdit();
}

void Celvix::jvk_SetCboValues(qint16 icol, const QStringList& vetValues) {
    cls_CboValues* list = cboValues(icol);
    if (!list) {
        list = new cls_CboValues(this);
        cboLists_.push_back(list);
    }
    list->col_ = icol;
    list->SetVetValues(vetValues);
}

void Celvix::jvk_ClearFlx() {
    const int rows = grdDados->Rows();
    const int cols = grdDados->Cols();
    for (int r = 1; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grdDados->model()->cellForWrite(r, c).text.clear();
            // Entries the tables lack (the host grew the grid directly) are empty already.
            if (hidden1_.contains(c, r)) {
                hidden1_.setValue(c, r, QString());
            }
            if (hidden2_.contains(c, r)) {
                hidden2_.setValue(c, r, QString());
            }
        }
    }
    if (rows > 1 && cols > 0) {
        auto* m = grdDados->model();
        emit m->dataChanged(m->index(1, 0), m->index(rows - 1, cols - 1), {Qt::DisplayRole});
    }
}

QString Celvix::jvk_GetEditValue() const {
    return sTextoAtual;
}

void Celvix::jvk_SetEditValue(const QString& sValue) {
    txtCell->setPlainText(sValue);
    sTextoAtual = sValue;
}

void Celvix::jvk_ColWidth(qint16 icol, qint32 lTam) {
    grdDados->setColWidth(icol, lTam);
}

qint32 Celvix::jvk_GetColWidth(const QVariant& icol) const {
    return grdDados->ColWidth(VbConvert::toInteger(icol));
}

void Celvix::jvk_InicioFlx() {
    grdDados->setAllowBigSelection(true);
    grdDados->setAllowUserResizing(true);
    grdDados->setRow(1);
}

// --- colours, merged rows, row moves -----------------------------------------------------------

void Celvix::jvk_RowPos(qint16 iAtualPos, qint16 iNovaPos) {
    // Both positions are checked against the grid and the hidden tables before anything moves,
    // so the hidden values never part from their cells.
    const int rows = grdDados->Rows();
    if (iAtualPos < 0 || iAtualPos >= rows || iNovaPos < 0 || iNovaPos >= rows) {
        throw CelvixError::invalidRowValue();
    }
    const int lastMoving = std::min(hidden1_.lastRow(), hidden2_.lastRow()) - 1;
    if (iAtualPos > lastMoving || iNovaPos > lastMoving) {
        throw CelvixError::subscriptOutOfRange();
    }
    if (iAtualPos == iNovaPos) {
        return;
    }
    // An open editor writes into the row it was opened on: it is committed through validation
    // before that row holds another's cells (a refused text goes back to the cell's own).
    commitOpenEditor();
    hidden1_.moveRow(iAtualPos, iNovaPos);
    hidden2_.moveRow(iAtualPos, iNovaPos);
    grdDados->setRowPosition(iAtualPos, iNovaPos);
}

void Celvix::jvk_CellBackColor(qint16 iRow, qint16 icol, const QString& sColor) {
    if (iRow < 0 || iRow >= grdDados->Rows()) {
        throw CelvixError::invalidRowValue();
    }
    if (icol < 0 || icol >= grdDados->Cols()) {
        throw CelvixError::invalidColValue();
    }
    grdDados->setCol(icol);
    grdDados->setRow(iRow);
    const qint32 colour = VbConvert::toLong(sColor);
    grdDados->setCellBackColorAt(iRow, icol, colour);
    if (!txtCell->isHidden() && iLinhaEdicao == iRow && iColunaEdicao == icol) {
        QPalette p = txtCell->palette();
        p.setColor(QPalette::Base, FlexGridModel::colorFromBgr(colour));
        txtCell->setPalette(p);
    }
    grdDados->keepCurrentShown();
}

QString Celvix::jvk_GetCellBackColor(qint16 iRow, qint16 icol) {
    if (iRow < 0 || iRow >= grdDados->Rows()) {
        throw CelvixError::invalidRowValue();
    }
    if (icol < 0 || icol >= grdDados->Cols()) {
        throw CelvixError::invalidColValue();
    }
    grdDados->setCol(icol);
    grdDados->setRow(iRow);
    grdDados->keepCurrentShown();
    return QString::number(grdDados->CellBackColorAt(iRow, icol));
}

void Celvix::PintaLinha(qint16 iRow, const QString& sCor) {
    if (iRow < 0 || iRow >= grdDados->Rows()) {
        throw CelvixError::invalidRowValue();
    }
    grdDados->setRow(iRow);
    for (int c = grdDados->FixedCols(); c < grdDados->Cols(); ++c) {
        grdDados->setCol(c);
        grdDados->setCellBackColorAt(iRow, c, VbConvert::toLong(sCor));
    }
    grdDados->keepCurrentShown();
}

void Celvix::jvk_RowBackColor(qint16 iRow, const QString& sCor) {
    PintaLinha(iRow, sCor);
}

void Celvix::jvk_MergeCells(qint16 iRow, ByRef<QString> sTexto, bool bMerge, ByRef<QString> sCor) {
    if (iRow < 0 || iRow >= grdDados->Rows()) {
        throw CelvixError::invalidRowValue();
    }
    if (!bMerge) {
        sTexto.set(QString());
        sCor.set(QString::number(kWhite));
    }
    if (isBlank(sCor.get())) {
        sCor.set(QString::number(kWhite));
    }
    // The colour is read before any cell changes, so a bad one leaves the row as it was.
    const qint32 colour = VbConvert::toLong(sCor.get());
    grdDados->setRow(iRow);
    for (int c = 1; c < grdDados->Cols(); ++c) {
        grdDados->setRowHeight(iRow, kMergedRowHeight);
        grdDados->setCol(c);
        grdDados->setTextMatrix(iRow, c, sTexto.get());
        grdDados->setCellAlignmentAt(iRow, c, kCentreCentre);
        grdDados->setCellBackColorAt(iRow, c, colour);
    }
    grdDados->setMergeCells(2);
    grdDados->setMergeRow(iRow, bMerge);
    grdDados->keepCurrentShown();
}

bool Celvix::jvk_VerifyMerge(qint16 iRow) const {
    return grdDados->MergeRow(iRow);
}

void Celvix::jvk_MergePosition(qint16 iStartRow, qint16 iStartCol, qint16 iEndRow, qint16 iEndCol,
                               const QString& sShowText, qint16 CellAlignment, bool FontBold) {
    const int rows = grdDados->Rows();
    const int cols = grdDados->Cols();
    if (iStartRow < 0 || iStartRow >= rows || iEndRow < 0 || iEndRow >= rows) {
        throw CelvixError::invalidRowValue();
    }
    if (iStartCol < 0 || iStartCol >= cols || iEndCol < 0 || iEndCol >= cols) {
        throw CelvixError::invalidColValue();
    }
    if (CellAlignment < 0 || CellAlignment > 9) {
        throw CelvixError::invalidPropertyValue();
    }
    grdDados->setMergeCells(4);
    for (int r = iStartRow; r <= iEndRow; ++r) {
        for (int c = iStartCol; c <= iEndCol; ++c) {
            grdDados->setRow(r);
            grdDados->setCol(c);
            grdDados->setTextMatrix(r, c, sShowText);
            grdDados->setCellAlignmentAt(r, c, CellAlignment);
            grdDados->setCellFontBoldAt(r, c, FontBold);
            if (iStartRow != iEndRow && iStartCol == iEndCol) {
                grdDados->setMergeCol(c, true);
            }
        }
        if (iStartCol != iEndCol) {
            grdDados->setMergeRow(r, true);
        }
    }
    grdDados->keepCurrentShown();
}

// --- properties ------------------------------------------------------------------------------

void Celvix::setJvk_NavegacaoAutomatica(bool value) {
    navegacaoAutomatica_ = value;
    notifyChanged("jvk_NavegacaoAutomatica");
}

void Celvix::setJvk_NavegacaoAutomatica_Key(const QString& value) {
    navegacaoAutomaticaKey_ = value;
    notifyChanged("jvk_NavegacaoAutomatica_Key");
}

void Celvix::setJvk_EditColor(const QString& value) {
    editColor_ = value;
    notifyChanged("jvk_EditColor");
}

void Celvix::setJvk_AutoSize(bool value) {
    autoSize_ = value;
    notifyChanged("jvk_AutoSize");
}

qint16 Celvix::jvk_FixedCols() const {
    return static_cast<qint16>(grdDados->FixedCols());
}

void Celvix::setJvk_FixedCols(qint16 value) {
    try {
        grdDados->setFixedCols(value);
    } catch (const CelvixError&) {
        throw CelvixError::fixedCountTooLarge();
    }
}

qint16 Celvix::jvk_FixedRows() const {
    return static_cast<qint16>(grdDados->FixedRows());
}

void Celvix::setJvk_FixedRows(qint16 value) {
    try {
        grdDados->setFixedRows(value);
    } catch (const CelvixError&) {
        throw CelvixError::fixedCountTooLarge();
    }
}

qint16 Celvix::jvk_Rows() const {
    return static_cast<qint16>(grdDados->Rows());
}

void Celvix::setJvk_Rows(qint16 value) {
    // Fewer than one row would reach the header row, which the removal reads as "the current
    // row"; such a count is refused before anything changes.
    if (value < 1) {
        throw CelvixError::invalidPropertyValue();
    }
    const int rows = grdDados->Rows();
    if (value > rows) {
        for (int i = rows; i < value; ++i) {
            jvk_AddRow();
        }
        return;
    }
    // Last row first, so the remaining rows keep their hidden values; the fixed rows stay.
    for (int r = rows - 1; r >= value; --r) {
        if (r >= grdDados->Rows()) {
            continue;
        }
        jvk_RemoveRow(static_cast<qint16>(r));
    }
}

qint16 Celvix::jvk_Cols() const {
    return static_cast<qint16>(grdDados->Cols());
}

void Celvix::setJvk_Cols(qint16 value) {
    const int old = grdDados->Cols();
    grdDados->setCols(value);
    if (value < old) {
        // The grid dropped those columns' texts; their hidden values go with them, so that
        // raising the count again shows neither a stale text nor a stale key.
        hidden1_.clearColumnsFrom(value);
        hidden2_.clearColumnsFrom(value);
    }
}

void Celvix::setJvk_FixedRowHeight(const QString& value) {
    fixedRowHeight_ = value;
    if (!isBlank(value)) {
        setJvk_AutoSize(false);
    }
    notifyChanged("jvk_FixedRowHeight");
}

StdFont* Celvix::jvk_Font() const {
    return gridFont_.data();
}

void Celvix::setJvk_Font(StdFont* font) {
    gridFont_ = font;
    notifyChanged("jvk_Font");
}

// --- lifecycle -------------------------------------------------------------------------------

QStringList Celvix::propertyPages() {
    return {QStringLiteral("prpConfig"), QStringLiteral("prpControlsConfig"),
            QStringLiteral("StandardFont"), QStringLiteral("prpAbout")};
}

int Celvix::ShowPropertyPages() {
    CelvixPropertyPages pages({this}, this);
    return zk::ui::ShowModal(pages);
}

void Celvix::setControlSite(zk::controls::ControlSite* site) {
    site_ = site;
}

void Celvix::ReadProperties(zk::controls::PropertyBag& bag) {
    const bool userMode = site_ ? site_->ambientUserMode() : true;
    if (userMode && !parentFormHooked_) {
        parentForm_ = window();
        parentForm_->installEventFilter(this);
        parentFormHooked_ = true;
        if (parentForm_->isVisible()) {
            picLogo->hide(); // the form has loaded already
        }
    }

    const QMetaObject* mo = metaObject();
    for (const PersistedProperty& p : persistedProperties()) {
        const QMetaProperty prop = mo->property(mo->indexOfProperty(p.property));
        const QString name = QString::fromLatin1(p.loadName);
        switch (p.kind) {
        case PersistedProperty::Kind::Bool:
            prop.write(this, toBool(bag.read(name, p.intDefault != 0)));
            break;
        case PersistedProperty::Kind::Text:
            prop.write(this, bag.read(name, QString::fromLatin1(p.textDefault)).toString());
            break;
        case PersistedProperty::Kind::Int32:
            prop.write(this, VbConvert::toLong(bag.read(name, p.intDefault)));
            break;
        case PersistedProperty::Kind::Int16:
            prop.write(this,
                       QVariant::fromValue(VbConvert::toInteger(bag.read(name, p.intDefault))));
            break;
        case PersistedProperty::Kind::Font: {
            const QVariant v = bag.read(name, QVariant::fromValue(defaultFont_));
            StdFont* font = nullptr;
            if (auto* obj = v.value<QObject*>(); obj && qobject_cast<StdFont*>(obj)) {
                font = qobject_cast<StdFont*>(obj);
            } else if (v.canConvert<StdFont*>() && v.value<StdFont*>()) {
                font = v.value<StdFont*>();
            } else if (v.metaType().id() == QMetaType::QFont) {
                font = new StdFont(this);
                font->assign(v.value<QFont>());
            } else if (v.metaType().id() == QMetaType::QString) {
                QFont f;
                if (!f.fromString(v.toString())) {
                    throw CelvixError::typeMismatch();
                }
                font = new StdFont(this);
                font->assign(f);
            } else {
                throw CelvixError::typeMismatch();
            }
            prop.write(this, QVariant::fromValue(font));
            break;
        }
        }
    }

    StdFont* font = jvk_Font();
    grdDados->setFontObject(font);
    if (font) {
        QFont f = txtCell->font();
        f.setFamily(StdFont::screenFamily(font->Name()));
        f.setPointSizeF(font->Size());
        f.setItalic(font->Italic());
        f.setStrikeOut(font->Strikethrough());
        f.setBold(font->Bold());
        txtCell->setFont(f);
    }
}

void Celvix::WriteProperties(zk::controls::PropertyBag& bag) const {
    const QMetaObject* mo = metaObject();
    for (const PersistedProperty& p : persistedProperties()) {
        const QMetaProperty prop = mo->property(mo->indexOfProperty(p.property));
        const QString name = QString::fromLatin1(p.saveName);
        switch (p.kind) {
        case PersistedProperty::Kind::Bool:
            bag.write(name, prop.read(this).toBool(), p.intDefault != 0);
            break;
        case PersistedProperty::Kind::Text:
            bag.write(name, prop.read(this).toString(), QString::fromLatin1(p.textDefault));
            break;
        case PersistedProperty::Kind::Int32:
        case PersistedProperty::Kind::Int16:
            bag.write(name, prop.read(this).toInt(), p.intDefault);
            break;
        case PersistedProperty::Kind::Font: {
            const StdFont* font = jvk_Font();
            bag.write(name, font ? font->toQFont() : defaultFont_->toQFont(),
                      defaultFont_->toQFont());
            break;
        }
        }
    }
}

void Celvix::centreLogo() {
    picLogo->move((width() - picLogo->width()) / 2, (height() - picLogo->height()) / 2);
}

void Celvix::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // At run time the logo is gone by the time the form first shows: forms that create their
    // grids in code never read saved properties.
    if (!site_ || site_->ambientUserMode()) {
        picLogo->hide();
    }
}

void Celvix::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grdDados->setGeometry(0, 0, width(), height());
    centreLogo();
}

bool Celvix::commitLeaving(void (Celvix::*commit)()) {
    const QPointer<Celvix> alive(this);
    const bool before = focusLost_;
    focusLost_ = true;
    guarded([&] { (this->*commit)(); });
    if (!alive) {
        return false;
    }
    focusLost_ = before;
    return true;
}

void Celvix::keepEditThroughFrame() {
    if (std::exchange(keptThroughFrame_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            keptThroughFrame_ = false;
            if (!IsEditing()) {
                return;
            }
            const bool text = !txtCell->isHidden();
            QWidget* focus = QApplication::focusWidget();
            if ((text ? static_cast<QWidget*>(txtCell) : cboCell)->isVisible()) {
                // The keys come back to the edit, unless the user took them elsewhere meanwhile.
                if (!focus || holdsFocus(focus) || focus->isAncestorOf(this)) {
                    takeKeys(Qt::OtherFocusReason);
                    return;
                }
            }
            // The window stays hidden (minimised, closed), or the keys went on elsewhere: they
            // left the edit.
            commitLeaving(text ? &Celvix::onTextLostFocus : &Celvix::onComboValidate);
        },
        Qt::QueuedConnection);
}

bool Celvix::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentForm_ && event->type() == QEvent::Show) {
        picLogo->hide();
    }
    if (watched == cboCell->view()->window() && event->type() == QEvent::Show) {
        listDroppedAt_ = QRect(cboCell->mapToGlobal(QPoint()), cboCell->size());
    }
    // A click takes the focus before its press is placed, and the commit that follows may
    // move the rows under the pointer: of this grid, or of another one that shows the same
    // items. The grid clicked is the one taking the focus.
    const auto holdPressLayout = [event] {
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            return;
        }
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (auto* grid = qobject_cast<FlexGrid*>(w)) {
                grid->holdPressLayout();
                return;
            }
        }
    };
    const auto focusLeft = [event] {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a pop-up (the list's, or another control's that gives its entries the keys
        // itself), the menu bar taking the keys (Alt and a menu's letter) or leaving the window
        // keeps the edit open: the keys come back to it.
        const QWidget* focus = QApplication::focusWidget();
        const bool popup = focus && focus->window()->windowType() == Qt::Popup;
        return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
               reason != Qt::ActiveWindowFocusReason && !popup;
    };
    // The keys left the editor for its window's frame only: the frame took a press on its title
    // bar or border, or the editor hid with its window, not by itself.
    const auto toFrame = [this](const QWidget* editor) {
        const QWidget* focus = QApplication::focusWidget();
        return (focus && focus->isAncestorOf(this)) ||
               (!editor->isVisible() && !editor->isHidden());
    };
    if (watched == txtCell) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return guarded(
                [&] { return onTextKey(KeyCodes::virtualKey(key), KeyCodes::characterCode(key)); });
        }
        case QEvent::InputMethod: {
            // The commit is typed as keys; a composition still going on shows as usual.
            auto* im = static_cast<QInputMethodEvent*>(event);
            const QString commit = im->commitString();
            if (!commit.isEmpty()) {
                im->setCommitString(QString());
                const QPointer<Celvix> alive(this);
                guarded([&] { onTextCommit(commit); });
                if (!alive) {
                    return true;
                }
            }
            break;
        }
        case QEvent::KeyRelease:
            guarded([this] { onTextKeyRelease(); });
            break;
        case QEvent::FocusOut:
            if (focusLeft() && toFrame(txtCell)) {
                keepEditThroughFrame();
            } else if (focusLeft()) {
                holdPressLayout();
                if (!commitLeaving(&Celvix::onTextLostFocus)) {
                    return true;
                }
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
               watched == cboCell->view()) {
        // The entry chosen, then the Enter of the list editor: it commits and goes on, as Enter
        // does on the list closed. Left to the drop-down, Enter only closed it, the edit still
        // open under keys that went on changing the choice.
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex entry = cboCell->view()->currentIndex();
        if (KeyCodes::virtualKey(key) == KeyCodes::kEnter && !cboCell->isHidden() &&
            entry.isValid()) {
            cboCell->setCurrentIndex(entry.row());
            cboCell->hidePopup();
            return guarded([&] { return onComboKeyPress(key); });
        }
    } else if (watched == cboCell) {
        if (event->type() == QEvent::KeyPress) {
            return guarded([&] { return onComboKeyPress(static_cast<QKeyEvent*>(event)); });
        }
        // Showing the list's entries gives them the focus: the edit goes on in them.
        if (event->type() == QEvent::FocusOut && focusLeft() && toFrame(cboCell)) {
            keepEditThroughFrame();
        } else if (event->type() == QEvent::FocusOut && focusLeft() &&
                   !inListEntries(QApplication::focusWidget())) {
            holdPressLayout();
            if (!commitLeaving(&Celvix::onComboValidate)) {
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CelvixLib

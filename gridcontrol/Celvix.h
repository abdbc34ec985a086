#pragma once

#include "gridcontrol/ByRef.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/HiddenValueTable.h"
#include "gridcontrol/eControl.h"
#include "platform/controls/StdFont.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace zk::controls {
class ControlSite;
class PropertyBag;
} // namespace zk::controls

namespace CelvixLib {

class cls_CboValues;

// The editable grid control of CelvixLib ("CelvixLib.Celvix"). Every member keeps its automation
// name and is reachable by name through the meta-object system; failures reach the caller as
// CelvixError, never as a box. Events are signals whose arguments are references: connect them
// directly so that a host can change them (confirm flags, texts) before the control reads them
// back. A column 0 wide is hidden: the user's moves and the members that move the current cell
// pass over it, its cells open no editor, and nothing the control fits widens it.
class Celvix : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("jvk_EditColor", "Cor do Fundo de Edição")
    Q_CLASSINFO("jvk_AutoSize", "Redimensionamento Automático da células")

    // Public variables.
    Q_PROPERTY(CelvixLib::FlexGrid* jvk_oFlexGrid MEMBER jvk_oFlexGrid CONSTANT)
    Q_PROPERTY(QComboBox* jvk_oComboBox MEMBER jvk_oComboBox CONSTANT)
    Q_PROPERTY(QPlainTextEdit* jvk_oTextBox MEMBER jvk_oTextBox CONSTANT)
    Q_PROPERTY(bool bValidateKey MEMBER bValidateKey)

    Q_PROPERTY(
        bool jvk_NavegacaoAutomatica READ jvk_NavegacaoAutomatica WRITE setJvk_NavegacaoAutomatica)
    Q_PROPERTY(QString jvk_NavegacaoAutomatica_Key READ jvk_NavegacaoAutomatica_Key WRITE
                   setJvk_NavegacaoAutomatica_Key)
    Q_PROPERTY(QString jvk_EditColor READ jvk_EditColor WRITE setJvk_EditColor)
    Q_PROPERTY(bool jvk_AutoSize READ jvk_AutoSize WRITE setJvk_AutoSize)
    Q_PROPERTY(qint16 jvk_FixedCols READ jvk_FixedCols WRITE setJvk_FixedCols DESIGNABLE false)
    Q_PROPERTY(qint16 jvk_FixedRows READ jvk_FixedRows WRITE setJvk_FixedRows DESIGNABLE false)
    Q_PROPERTY(qint16 jvk_Rows READ jvk_Rows WRITE setJvk_Rows DESIGNABLE false)
    Q_PROPERTY(qint16 jvk_Cols READ jvk_Cols WRITE setJvk_Cols DESIGNABLE false)
    Q_PROPERTY(
        qint32 jvk_ZoomFontSize READ jvk_ZoomFontSize WRITE setJvk_ZoomFontSize DESIGNABLE false)
    Q_PROPERTY(
        qint32 jvk_ZoomColWidth READ jvk_ZoomColWidth WRITE setJvk_ZoomColWidth DESIGNABLE false)
    Q_PROPERTY(
        qint32 jvk_ZoomRowHeight READ jvk_ZoomRowHeight WRITE setJvk_ZoomRowHeight DESIGNABLE false)
    Q_PROPERTY(bool jvk_AutoEditMode READ jvk_AutoEditMode WRITE setJvk_AutoEditMode)
    Q_PROPERTY(QString jvk_FixedRowHeight READ jvk_FixedRowHeight WRITE setJvk_FixedRowHeight
                   DESIGNABLE false)
    Q_PROPERTY(zk::controls::StdFont* jvk_Font READ jvk_Font WRITE setJvk_Font)
    Q_PROPERTY(bool jvk_txtAutoSize READ jvk_txtAutoSize WRITE setJvk_txtAutoSize)
    Q_PROPERTY(qint16 jvk_txtAlign READ jvk_txtAlign WRITE setJvk_txtAlign DESIGNABLE false)
    Q_PROPERTY(qint16 jvk_cboAlign READ jvk_cboAlign WRITE setJvk_cboAlign DESIGNABLE false)

public:
    explicit Celvix(QWidget* parent = nullptr);
    ~Celvix() override;

    // Public variables: the inner parts a host reaches directly (read them, do not replace them).
    FlexGrid* jvk_oFlexGrid = nullptr;
    QComboBox* jvk_oComboBox = nullptr;
    QPlainTextEdit* jvk_oTextBox = nullptr;
    bool bValidateKey = false;

    // --- columns, rows and cells --------------------------------------------------------------
    Q_INVOKABLE CelvixLib::eControl jvk_GetControl(qint16 icol) const;
    Q_INVOKABLE void jvk_ReturnPosition(CelvixLib::ByRef<qint16> iRow,
                                        CelvixLib::ByRef<qint16> icol) const;
    Q_INVOKABLE void jvk_SetControl(qint16 icol, CelvixLib::eControl oControl);
    Q_INVOKABLE void jvk_AddCol(const QString& sTexto, CelvixLib::ByRef<qint16> iReturnNewCol = {},
                                const QString& sTam = QString(), qint16 Pos = 0);
    Q_INVOKABLE bool jvk_AddRow(CelvixLib::ByRef<qint16> iReturnNewRow = {});
    // Writes a cell and makes it the current cell; in a column of width 0 the cell is written
    // alone: the column stays hidden, the row keeps its height and the current cell its place.
    Q_INVOKABLE void jvk_SetValue(qint16 iRow, qint16 icol, const QString& sConteudo,
                                  const QString& sHideValue = QString(),
                                  bool bPosicionaNaCoordenada = false, qint16 CellAlignment = 0);
    Q_INVOKABLE QString jvk_GetHideValue(qint16 iRow, qint16 icol) const;
    Q_INVOKABLE QString jvk_GetHideValue2(qint16 iRow, qint16 icol) const;
    Q_INVOKABLE void jvk_SetHideValue(qint16 iRow, qint16 icol, const QString& sValor);
    Q_INVOKABLE void jvk_SetHideValue2(qint16 iRow, qint16 icol, const QString& sValor);
    Q_INVOKABLE QString jvk_GetValue(qint16 iRow, qint16 icol) const;
    Q_INVOKABLE void jvk_RemoveRow(CelvixLib::ByRef<qint16> iRow = {});
    Q_INVOKABLE void jvk_SetCboValues(qint16 icol, const QStringList& vetValues);
    Q_INVOKABLE void jvk_ClearFlx();
    Q_INVOKABLE QString jvk_GetEditValue() const;
    Q_INVOKABLE void jvk_SetEditValue(const QString& sValue);
    Q_INVOKABLE void jvk_ColWidth(qint16 icol, qint32 lTam);
    Q_INVOKABLE void jvk_CancelEdit();
    Q_INVOKABLE qint32 jvk_GetColWidth(const QVariant& icol) const;
    Q_INVOKABLE void jvk_InicioFlx();

    // --- colours, merged rows, row moves ------------------------------------------------------
    Q_INVOKABLE void jvk_RowPos(qint16 iAtualPos, qint16 iNovaPos);
    Q_INVOKABLE void jvk_CellBackColor(qint16 iRow, qint16 icol, const QString& sColor);
    Q_INVOKABLE void jvk_MergeCells(qint16 iRow, CelvixLib::ByRef<QString> sTexto, bool bMerge,
                                    CelvixLib::ByRef<QString> sCor = {});
    Q_INVOKABLE QString jvk_GetCellBackColor(qint16 iRow, qint16 icol);
    Q_INVOKABLE bool jvk_VerifyMerge(qint16 iRow) const;
    Q_INVOKABLE void jvk_MergePosition(qint16 iStartRow, qint16 iStartCol, qint16 iEndRow,
                                       qint16 iEndCol, const QString& sShowText,
                                       qint16 CellAlignment, bool FontBold);
    Q_INVOKABLE void jvk_RowBackColor(qint16 iRow, const QString& sCor);

    // --- editors, keys, clipboard, search, zoom ------------------------------------------------
    Q_INVOKABLE void jvk_Recortar();
    Q_INVOKABLE void jvk_Copiar();
    Q_INVOKABLE void jvk_Colar(const QString& sValue);
    Q_INVOKABLE bool jvk_GotoRow(qint16 iRow);
    Q_INVOKABLE bool jvk_Search(qint16 iStartRow, CelvixLib::ByRef<qint16> iStartCol,
                                CelvixLib::ByRef<QString> sConteudo,
                                CelvixLib::ByRef<qint16> iEndRow, CelvixLib::ByRef<qint16> iEndCol,
                                bool bConsistMaiusculoMinusculo,
                                CelvixLib::ByRef<qint16> iMinCol = {});
    // Zooming leaves the current cell where it was.
    Q_INVOKABLE void jvk_ZoomIn();
    Q_INVOKABLE void jvk_ZoomOut();
    Q_INVOKABLE void jvk_GoTo(qint16 iRow, qint16 icol);
    Q_INVOKABLE bool VerificaTeclaDirecao(qint16 KeyCode) const;
    Q_INVOKABLE bool IsEditing() const;
    Q_INVOKABLE qint32 PegaLarguraPadrao() const;

    // --- properties ---------------------------------------------------------------------------
    bool jvk_NavegacaoAutomatica() const { return navegacaoAutomatica_; }
    void setJvk_NavegacaoAutomatica(bool value);
    QString jvk_NavegacaoAutomatica_Key() const { return navegacaoAutomaticaKey_; }
    void setJvk_NavegacaoAutomatica_Key(const QString& value);
    QString jvk_EditColor() const { return editColor_; }
    void setJvk_EditColor(const QString& value);
    bool jvk_AutoSize() const { return autoSize_; }
    void setJvk_AutoSize(bool value);
    qint16 jvk_FixedCols() const;
    void setJvk_FixedCols(qint16 value);
    qint16 jvk_FixedRows() const;
    void setJvk_FixedRows(qint16 value);
    qint16 jvk_Rows() const;
    void setJvk_Rows(qint16 value);
    qint16 jvk_Cols() const;
    void setJvk_Cols(qint16 value);
    qint32 jvk_ZoomFontSize() const { return zoomFontSize_; }
    void setJvk_ZoomFontSize(qint32 value) { zoomFontSize_ = value; }
    qint32 jvk_ZoomColWidth() const { return zoomColWidth_; }
    void setJvk_ZoomColWidth(qint32 value) { zoomColWidth_ = value; }
    qint32 jvk_ZoomRowHeight() const { return zoomRowHeight_; }
    void setJvk_ZoomRowHeight(qint32 value) { zoomRowHeight_ = value; }
    bool jvk_AutoEditMode() const { return autoEditMode_; }
    void setJvk_AutoEditMode(bool value) { autoEditMode_ = value; }
    QString jvk_FixedRowHeight() const { return fixedRowHeight_; }
    void setJvk_FixedRowHeight(const QString& value);
    // The stored font object itself: a caller that changes it changes the control's font.
    zk::controls::StdFont* jvk_Font() const;
    void setJvk_Font(zk::controls::StdFont* font);
    bool jvk_txtAutoSize() const { return txtAutoSize_; }
    void setJvk_txtAutoSize(bool value) { txtAutoSize_ = value; }
    qint16 jvk_txtAlign() const { return txtAlign_; }
    void setJvk_txtAlign(qint16 value) { txtAlign_ = value; }
    qint16 jvk_cboAlign() const { return cboAlign_; }
    void setJvk_cboAlign(qint16 value) { cboAlign_ = value; }

    // --- container lifecycle ------------------------------------------------------------------
    // The property pages the control names, in order (the font page is the container's own).
    static QStringList propertyPages();
    // The container that hosts the control (not owned); none means run mode, nobody listening.
    void setControlSite(zk::controls::ControlSite* site);
    // Loads the persisted properties in their order, each through its own setter.
    void ReadProperties(zk::controls::PropertyBag& bag);
    // Saves the persisted properties in their order, always, defaults included.
    void WriteProperties(zk::controls::PropertyBag& bag) const;

    // The zoom steps taken (in minus out), read by the caption height rule.
    qint16 NivelZoom() const { return nivelZoom_; }
    // The list of a column, or nullptr (the first whose Col is the column).
    cls_CboValues* cboValues(qint16 icol) const;
    // Fills a combo box with the list of a column; error -1000 when it has none.
    void CarregaComboColuna(qint16 icol, QComboBox* combo) const;
    // The alignment a column's editor kind gives its cells.
    qint16 RetornaAlinhamentoEditor(qint16 icol) const;
    // Commits an open editor through its validation, keeping the current cell: what the grid
    // does before its layout changes under the editor (scroll, zoom, row removal, row move),
    // and what a host does before it rewrites rows an editor may lie over.
    void commitOpenEditor();
    // Opens the text editor over cell (iRow, icol) as Enter on the cell would (the host's
    // before-edit events included), the caret at the end of the cell's text: what a host does
    // after it wrote into the cell the user was typing in, so typing goes on there. False when
    // no text editor opens there (another editor kind, a hidden column, a fixed row, the host
    // refused, an editor already open).
    bool openTextEditorAt(qint16 iRow, qint16 icol);
    // The cell an open editor lies over; false when no editor is open.
    bool openEditorCell(qint16& iRow, qint16& icol) const;
    // Whether the open editor, committed, would change its cell: its text is no longer the one
    // it opened with. False when no editor is open.
    bool openEditChanged() const;
    // Whether the user types in column icol: a shown scrolling column with an editor kind.
    bool typingColumn(qint16 icol) const;
    // Gives the keys to the grid: to its open editor, or to its cells when none is open. What a
    // host, or the menu bar handing the keys back, calls to have the user type on where they
    // were; reachable by name for code that does not know the control.
    Q_INVOKABLE void takeKeys(Qt::FocusReason reason = Qt::OtherFocusReason);
    // Makes a cell of row iRow (kept within the scrolling rows) the current one where the user
    // can type and sees it: column icol when the user types there, else the nearest such column
    // of the row, the right first (with none, icol or the nearest shown scrolling column); the
    // grid scrolls it into sight. An open editor is committed first. Nothing happens without a
    // scrolling row. The focus stays where it is: the control takes it when given it.
    void showCell(qint16 iRow, qint16 icol);
    QWidget* logo() const;
    // Shows the property pages (prpConfig, prpControlsConfig, the font page, prpAbout) as one
    // dialog over this control; what they apply reaches the control's persisted properties.
    int ShowPropertyPages();

signals:
    void jvkValidateTextBox(qint16& iRow, qint16& icol, QString& sValue, bool& confirm);
    void jvkBeforeEditTextBox(qint16& iRow, qint16& icol, QString& sValue, bool& confirm);
    void jvkEditingTextBox(qint16& iRow, qint16& icol, QString& sValue, bool& confirm);
    void jvkValidateComboBox(qint16& iRow, qint16& icol, QString& sValue, bool& confirm);
    void jvkBeforeEditComboBox(qint16& iRow, qint16& icol, QString& sValue, bool& confirm);
    void jvkClickFlx(qint16& iRow, qint16& icol, QString& sValue);
    void jvkLastRow(qint16& iRow, qint16& icol, bool& ContinueNavigation);
    void jvkRowColChange(qint16& iRow, qint16& icol, QString& sValue);
    void jvkNewRow(bool& confirm);
    void jvkKeyPress(qint16& iRow, qint16& icol, qint16& KeyAscii);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Text measures, in twips, on the control's own surface with the grid's font.
    struct Measures;
    Measures& measures() const;
    QFont measureFont() const;
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    int lineCount(const QString& text, qint32 widthTwips) const;
    // Fits a cell to text as laid out in box (none: the text editor, with its own text).
    void PosicionaEditor(qint16 iRow, qint16 icol, QPlainTextEdit* box,
                         const std::optional<QString>& text = std::nullopt);
    qint32 LarguraNecessaria(qint16 iRow, qint16 icol) const;
    qint32 neededWidth(const QString& text, qint32 colWidth) const;
    void fitText(Measures& m, const QString& text, qint32& colWidth, int& lines) const;
    // Cells written with automatic sizing wait here until a size is read or the host is done.
    struct PendingFit {
        qint16 row;
        qint16 col;
    };
    void fitLater(qint16 iRow, qint16 icol, const QString& text);
    void fitPendingCells();
    qint32 AlturaLinhasTexto(qint16 iRow, qint16 icol) const;
    qint32 AlturaNecessaria(qint16 iRow, qint16 icol) const;
    qint32 MedeAlturaTexto() const;

    // --- cell editors (CelvixEditors.cpp) ---
    void AbreEditor(QWidget* editor, qint16 icol, const QString& key);
    void ConfirmaEdicao(qint16 iRow, qint16 icol, qint16& KeyCode, bool& bMantemPosicao);
    void CancelaEdicao();
    void AvancaCelula();
    // Gives the cells the keys, closing an open editor: it commits as it loses them.
    void focusGrid();
    // Whether focus is in the list's entries, which show in a window of their own.
    bool inListEntries(const QWidget* focus) const;
    // Whether focus is in the grid: on it, in an editor, or in the list's entries.
    bool holdsFocus(const QWidget* focus) const;
    QWidget* editorOfColumn(qint16 icol) const;
    QString editorText(const QWidget* editor) const;
    // Whether text, the editor's, differs from what the cell held as the editor opened; a list
    // closed with no entry chosen changes nothing.
    bool changesCell(const QWidget* editor, const QString& text) const;
    void setTextEditorText(const QString& text);
    // The host wrote the cell under the open text editor: the edit goes on from that text.
    void ContinuaEdicaoComTexto(const QString& text);
    void setEditorBackColor(QWidget* editor, qint32 bgr);
    bool isNavigationKey(int code) const;

    // --- keyboard and mouse (CelvixKeyboardMouse.cpp) ---
    void onGridClick();
    void onGridDblClick();
    void onGridKeyDown(qint16& KeyCode);
    // typed: the whole text the key typed, shown when the host leaves its character alone.
    void onGridKeyPress(qint16& KeyAscii, const QString& typed = QString());
    void onGridScroll();
    // The grid placed its cells anew: an open editor stays over its cell, with its text, caret
    // and selection or its list's choice. Through a layout (a resize, a row grown, columns
    // changed) it stays open and its cell wholly in sight; a scroll by the user closes it next
    // and leaves the view where the scroll put it.
    void placeOpenEditor(FlexGrid::Placement by);
    // The text editor's key-down and key-press for one key: true when the key is spent.
    bool onTextKey(qint16 code, qint16 character);
    // An input method's committed text, typed into the text editor a character at a time.
    void onTextCommit(const QString& text);
    void onTextKeyRelease();
    void onTextChange();
    void onTextLostFocus();
    // The commit of an editor the keys left, which then leaves them wherever they went. False
    // when the host closed the control in answer to it.
    bool commitLeaving(void (Celvix::*commit)());
    // The keys left the open editor for its window's frame only: the frame took a press on its
    // title bar or border (a sheet resized, moved), or hid itself for a moment (a sheet restored
    // or maximised hides while it lays out anew). The edit stays open and takes the keys back at
    // the next turn of the event loop, unless the user took them elsewhere meanwhile; a window
    // still hidden then (minimised, closed) commits it as the keys leaving do.
    void keepEditThroughFrame();
    bool onComboKeyPress(QKeyEvent* event);
    void onComboValidate();
    bool SaiDaCelula(qint16 KeyCode);
    void MoveCelula(qint16 KeyCode);

    // Host-dropped rows take their hidden values with them.
    void onGridRowsRemoved(int first, int last);

    void AjustaValoresOcultos(std::optional<int> removedRow);
    void PintaLinha(qint16 iRow, const QString& sCor);
    void notifyChanged(const char* property);
    void onGridRowColChange();
    void centreLogo();

    FlexGrid* grdDados = nullptr;
    QPlainTextEdit* txtCell = nullptr;
    QComboBox* cboCell = nullptr;
    QPlainTextEdit* txtCellTemp = nullptr;
    QLabel* picLogo = nullptr;

    HiddenValueTable hidden1_;
    HiddenValueTable hidden2_;
    std::optional<std::vector<eControl>> editorKinds_;
    std::vector<cls_CboValues*> cboLists_;
    qint16 iLinhaEdicao = 0;
    qint16 iColunaEdicao = 0;
    QString sTextoAtual;
    QString sTextoOriginal;
    // The column each editor was last opened over (the editors' tags).
    qint16 txtCellTag_ = 0;
    qint16 cboCellTag_ = 0;
    // Depth of the control's own input handling: a scroll caused by it is no user scroll.
    class DepthScope;
    int handlingInput_ = 0;
    bool committing_ = false;
    // A commit of an editor whose cell went away under it waits for the layout to be over.
    bool commitOwed_ = false;
    // True while an editor commits because the keys left it.
    bool focusLost_ = false;
    bool keptThroughFrame_ = false;
    // Where the list editor stood on the screen as its entries dropped.
    QRect listDroppedAt_;
    bool removingRow_ = false;
    std::vector<PendingFit> pendingFits_;
    bool fittingCells_ = false;

    zk::controls::StdFont* defaultFont_ = nullptr;
    QPointer<zk::controls::StdFont> gridFont_;
    bool autoSize_ = false;
    bool navegacaoAutomatica_ = false;
    QString navegacaoAutomaticaKey_;
    QString editColor_;
    bool autoEditMode_ = false;
    qint32 zoomRowHeight_ = 0;
    qint32 zoomColWidth_ = 0;
    qint32 zoomFontSize_ = 0;
    QString fixedRowHeight_;
    bool txtAutoSize_ = false;
    qint16 txtAlign_ = 0;
    qint16 cboAlign_ = 0;
    qint16 nivelZoom_ = 0;
    bool parentFormHooked_ = false;
    QPointer<QWidget> parentForm_;
    zk::controls::ControlSite* site_ = nullptr;
    // Metrics of the measuring font, kept until the grid's font changes.
    mutable std::unique_ptr<Measures> measures_;
};

} // namespace CelvixLib

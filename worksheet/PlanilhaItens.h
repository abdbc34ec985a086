#pragma once

#include "data/cls_AvancarVoltar.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace CelvixLib {
class Celvix;
}

// What the items worksheet does to its grid between two saves: item insertion, move and
// removal with their numbering, and undo and redo. The window holds one and forwards to it.
class PlanilhaItens {
public:
    explicit PlanilhaItens(CelvixLib::Celvix& flxItem);

    CelvixLib::Celvix& flxItem() { return flx_; }

    // True while the sheet holds no unsaved change.
    bool bItensSalvos = true;
    // The sector the sheet shows, set as it loads.
    QString sPkeySetor;

    // Commits a cell edit still open. Every item operation here (new, move, remove, undo, redo)
    // runs it before it changes the sheet, so the edit is the change before the operation's and
    // undo takes them back in the order they were made; the sheet window's own operations commit
    // the same way (PlanilhaMdi). A removal asks first: the edit stays open on its Não.
    void ConfirmaEdicao();

    // Appends an item row numbered after the last live row above it, or as the save numbers
    // the sector's first item when there is none; False (and a message for the 1,000th item)
    // when no row was added.
    bool NovoItem(qint16& iNovaLinha, bool bInsereRedoUndo);
    // Moves the item numbered iAtual to number iNova; "Posição Inválida." and False when a
    // number is not on the sheet.
    bool RemanejaOrdemItem(qint16 iAtual, qint16 iNova, bool bAddRedoUndo);
    // Removes the current row's item after asking; a later revision's carried item becomes a
    // deleted-item row. Empties the undo history.
    void RemoverItem();
    // Its two halves: whether the current row's item is to go (in an open revision, a live item,
    // the question answered Sim; "Item já excluído." on a deleted item's row), then its removal.
    bool PodeRemover();
    void RemoveItemAtual();
    // Blanks the merged row's number and numbers the live rows below it from that number.
    void RemanejaItensAposExclusao(qint16 iRow);

    // Cells of row iRow were written by a road no undo step records: a pasted item, a guide
    // picker, the deviation wizard, the critical-control-point decision, find and replace, a
    // symbol. An undo would then write a text the write replaced beside the texts it wrote,
    // and a redo a text typed before it over them, so the history goes, as after a removal.
    // Only a write into the row whose insertion the next undo takes back (an item just added),
    // with nothing to redo, leaves it whole: that undo takes the written texts away with their
    // row and its redo brings them back. The sheet is unsaved. The writer committed an edit still
    // open before it wrote (EscritaPlanilha): a step that edit recorded goes with the history.
    void EscritaNaoRegistrada(qint16 iRow);

    // Records a text change of a cell when its trimmed text changed; True when recorded.
    bool VerificaOperacaoAlteracao(qint16 iRow, qint16 iCol, const QString& sAnterior,
                                   const QString& sNovo);
    void OperacaoVoltar();
    void operacaoAvancar();
    // A new, empty undo history.
    void ApagaRedoUndo();
    // Undo and redo hold for what the file holds: a text change or a move names cells and rows
    // as they are, but the redo of an insertion brings back the row an undo took away with the
    // key and hidden results it had then. Once a save made those other than what the file holds,
    // the history goes, as after a removal, so that no item comes back without its saved results
    // and no result lands on another item.
    //
    // The sheet was saved: the file no longer holds a stored item an undo took away, and its key
    // may be another item's now.
    void Salvo();
    // The sector's results were saved (item key -> column key -> text, keys in upper case): a row
    // redo would bring back holds results older than those.
    void ResultadosSalvos(const QHash<QString, QHash<QString, QString>>& resultados);
    cls_AvancarVoltar& Historico() { return *historico_; }

private:
    // Whether a row redo would bring back with a stored item's key meets teste.
    bool RedoRestauraItem(
        const std::function<bool(const QList<cls_AvancarVoltar_Insercao::Celula>&)>& teste) const;
    // The cells of a row, column 0 included, and their return into a new item's row.
    QList<cls_AvancarVoltar_Insercao::Celula> CelulasDaLinha(qint16 iRow) const;
    void RestauraCelulas(qint16 iRow, const QList<cls_AvancarVoltar_Insercao::Celula>& celulas);
    // Makes row iRow (within the item rows) the grid's current row: the row an operation acted
    // on, where the window shows the current cell (PlanilhaMdi).
    void MarcaLinhaAtual(qint16 iRow);
    // Numbers the live rows from iInicio on, starting at iNumero.
    void Renumera(qint16 iInicio, int iNumero);
    // The number of the first live item, which the others follow; 1 when there is none.
    int PrimeiroNumero() const;

    CelvixLib::Celvix& flx_;
    std::unique_ptr<cls_AvancarVoltar> historico_;
};

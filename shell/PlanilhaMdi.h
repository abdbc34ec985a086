#pragma once

namespace CelvixLib {
class Celvix;
}

// A sheet window shown in the main window (items worksheet, results sheet, cost sheets). The
// sheet's widget implements it; its objectName is its form name ("frmCadItens" ...).
//
// Every operation of a sheet called through here (undo, redo, save, the cost rows, the close
// question) first commits a cell edit still open on it, through the sheet's own validation: the
// edit is then the change before the operation's. Undo takes it back first instead of
// committing it over what could be redone, a save stores it and leaves the sheet saved, and the
// close question counts it. The sheets implement the steps, never the order.
class PlanilhaMdi {
public:
    virtual ~PlanilhaMdi() = default;

    void OperacaoVoltar();
    void operacaoAvancar();
    // False when the save failed: the sheet then stays unsaved.
    bool Salva();
    // Whether the sheet may close now; asks about unsaved data.
    bool PodeFechar();
    // Commits a cell edit still open on the sheet.
    void ConfirmaEdicao();

    // The sheet's grid "flxItem"; null when it has none.
    virtual CelvixLib::Celvix* Grade() = 0;
    // True while a cell editor is open on the sheet.
    virtual bool EditandoCelula() const = 0;
    // The main window's active child became this sheet (True) or another one (False).
    virtual void Ativada(bool /*bAtiva*/) {}

protected:
    // The sheet's own steps, run by the operations above once the edit is committed.
    virtual void Voltar() = 0;
    virtual void Avancar() = 0;
    virtual bool Grava() = 0;
    virtual bool PodeDescartar() = 0;
};

// The items worksheet of one sector ("frmCadItens").
class PlanilhaItensMdi : public PlanilhaMdi {
public:
    // Appends an item row (recording the insertion for undo when asked); the new row's index,
    // -1 when no row was added.
    virtual int NovoItem(bool bInsereRedoUndo) = 0;
    // A new item as the user adds one (the new-item command, the "NOVO" entry, leaving the last
    // row): appended with its undo step, the item above continued where the methodology offers
    // it, the cursor in column 1 of the new row. The new row's index, -1 when none was added.
    virtual int IncluiItem() = 0;
    // Moves the item numbered iAtualValorPos to iNovaValorPos; False when a number is not found.
    virtual bool RemanejaOrdemItem(int iAtualValorPos, int iNovaValorPos, bool bAddRedoUndo) = 0;
    // False marks the sheet as changed, so that closing it asks to save.
    virtual void SetItensSalvos(bool /*bSalvos*/) {}
};

// A cost sheet ("frmCustoOrganizacao", "frmCustoPessoas"), whose last row is "Sub-Total".
class PlanilhaCustoMdi : public PlanilhaMdi {
public:
    // Appends an item row above the "Sub-Total" (recording it for undo when asked).
    bool AddRow(bool bInsereRedoUndo);
    // Asks, then removes the current item row, renumbering and recomputing the "Sub-Total";
    // nothing on the "Sub-Total" row. True when a row went.
    bool Remover();

protected:
    virtual bool IncluiLinha(bool bInsereRedoUndo) = 0;
    virtual bool RemoveLinha() = 0;
};

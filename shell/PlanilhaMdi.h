#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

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
//
// Whatever shows a sheet or changes its rows leaves it where a keyboard user goes on from
// (MostraCelula): each step puts the grid's current row where it acted (the row that took a
// removed row's place, a row brought back), and the current cell then goes on view, into a column
// the user types in, with the keyboard focus in the grid when the sheet is the one in front.
class PlanilhaMdi {
public:
    virtual ~PlanilhaMdi();

    // Undo and redo. A text still open that changed its cell is the latest change: undo takes it
    // back, and it leaves nothing to redo. With no step to take they leave the edit open, a list
    // editor's choice included.
    void OperacaoVoltar();
    void operacaoAvancar();
    // False when the save failed: the sheet then stays unsaved.
    bool Salva();
    // Whether the sheet may close now; asks about unsaved data, an edit still open that changed
    // its cell counted, and commits that edit when the sheet may close. Kept open by the answer,
    // the sheet comes to the front with the keys in its grid, in that edit where it stood. A
    // sheet that already consented (Consente) closes without a second question.
    bool PodeFechar();
    // Whether the sheet holds data unsaved, an edit still open that changed its cell counted:
    // closing it asks.
    bool Pendente();
    // The question of PodeFechar alone, for a road that closes several sheets: nothing is
    // committed whatever the answer, an edit still open stays as it is. A sheet that asks comes
    // into sight first; with bComOutras its question names what goes, one of several the road
    // asks. Kept open by the answer, it comes forward as PodeFechar leaves it. A Sim holds for
    // the sheet's next PodeFechar, until Desiste.
    bool Consente(bool bComOutras);
    // The road that asked will not close the sheet: its Sim no longer holds.
    void Desiste() { consentida_ = false; }
    // Commits a cell edit still open on the sheet.
    void ConfirmaEdicao();
    // Makes the current cell one the user sees and types in: on row iLinha, or the nearest item
    // row below it (above when none lies below; the last when iLinha is past it), in column
    // iColuna when the user types there, else the nearest such column of the row, scrolled into
    // sight; the keyboard focus goes to the grid when the sheet is the one in front. With no
    // item row the current cell keeps its row.
    void MostraCelula(int iLinha, int iColuna);
    // The sheet was just shown (opened, or brought back by the road that opened it): the
    // current cell goes to the first item row on view, in the first column the user types in.
    void Mostrada();
    // The sheet came to the front of the work area: the keys go to its grid, unless the focus
    // is inside it already. Its view is the one the user last saw of it, a scroll made while it
    // was behind included, unless its current cell or its rows changed while it was behind (an
    // edit committed as it left the front grew a row, a save rewrote its rows): its current cell
    // then comes into sight. Brought forward by a press on its grid, it keeps the view the press
    // was made on: the click acts on the cell the user saw under the pointer.
    void Frente();
    // The sheet went behind another one: what the user saw of it is kept for Frente, and so is
    // each scroll the user makes of it while it stays behind (the wheel, its scroll bars).
    void Atras();

    // The sheet's grid "flxItem"; null when it has none.
    virtual CelvixLib::Celvix* Grade() = 0;
    // True while a cell editor is open on the sheet.
    virtual bool EditandoCelula() const = 0;
    // The main window's active child became this sheet (True) or another one (False).
    virtual void Ativada(bool /*bAtiva*/) {}
    // The sheet's size as designed, in twips: its window restored from maximised takes it until
    // the user gives it another. Empty for none.
    virtual QSize TamanhoProjeto() const { return {}; }
    // The same in pixels of the screen, by the grid's own rule; empty for none.
    QSize PixelsProjeto();
    // Where the sheet's keys go, in the coordinates of em, which holds the sheet: the cell of its
    // open editor, else its current cell, as far as its grid shows it; the grid's view when it
    // shows neither; empty without a grid.
    QRect LugarDasTeclas(const QWidget& em);

protected:
    // The sheet's own steps, run by the operations above once the edit is committed.
    virtual void Voltar() = 0;
    virtual void Avancar() = 0;
    // Whether the history holds a step to undo (bVoltar) or to redo.
    virtual bool TemPasso(bool bVoltar) const = 0;
    virtual bool Grava() = 0;
    // Whether the sheet holds changes not saved, an edit still open aside.
    virtual bool Alterada() const { return false; }
    // The question asked before unsaved data goes; with bComOutras it names the sheet's sector
    // or analysis, as one of several questions of one road.
    virtual QString PerguntaFechar(bool /*bComOutras*/) const { return {}; }
    // The sheet agreed to close: what it leaves behind in the main window goes with it.
    virtual void Fechando() {}
    // Whether grid row iRow holds an item the user may type in: by default any scrolling row
    // but a deleted item's (merged) row.
    virtual bool LinhaDeItem(int iRow);
    // Runs a step that may change the rows once the edit is committed, then shows the current
    // cell on the row the step left it on: in the column the step left it in when the user types
    // there, else in the one the user was in.
    void Opera(const std::function<void()>& passo);
    // The same once age has said the command acts (its question answered Sim, a step to undo):
    // before that, nothing is committed, and a command that does not act leaves an edit still
    // open as it was, its text, caret and selection, the keys in it. Whether it acted.
    bool Opera(const std::function<bool()>& age, const std::function<void()>& passo);

private:
    // Whether an edit still open, committed, would change its cell; with soDigitada, only a text
    // editor's counts: a typed change is a step of the history, a list's choice is none.
    bool EdicaoAlterada(bool soDigitada = false);
    // What the sheet shows: its current cell and the extent of its rows and columns.
    struct Conteudo {
        int linha = 0;
        int coluna = 0;
        int linhas = 0;
        int altura = 0;
        int largura = 0;
        bool operator==(const Conteudo&) const = default;
    };
    Conteudo ConteudoAtual(CelvixLib::Celvix& grade) const;
    // The sheet as it went behind, and where the user has scrolled its view since; none while it
    // is in front.
    struct Deixada {
        // A sheet whose rows were rewritten may have a new grid.
        QPointer<CelvixLib::Celvix> grade;
        Conteudo conteudo;
        int x = 0;
        int y = 0;
        // The current cell was in sight as the sheet went behind, and no scroll of the user's
        // has moved the view since.
        bool celulaNaVista = false;
        // The user's scrolls of the view while the sheet is behind.
        QMetaObject::Connection rolagens[2];
    };
    // Ends the record of what the user saw of the sheet behind.
    std::optional<Deixada> Retoma();
    // Brings the sheet into the user's sight: restored from an icon, its window the active one.
    void Traz();
    // Kept open by the user's answer: the sheet comes forward with the keys in its grid.
    void Fica();
    std::optional<Deixada> deixada_;
    // The user said Sim to this sheet's question on a road not yet done.
    bool consentida_ = false;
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
    // Whether the current row is to go: an item row, and the user said Sim to its question.
    virtual bool PodeRemover() = 0;
    // Removes the current item row.
    virtual bool RemoveLinha() = 0;
};

#pragma once

#include "shell/JanelasExternas.h"
#include "shell/PlanilhaEditavel.h"
#include "team_cost/PlanilhaCusto.h"

#include <QWidget>

#include <functional>

namespace CelvixLib {
class Celvix;
}

// The window of one cost sheet, organisation or people, over a PlanilhaCusto: the grid shows the
// model and sends the user's edits to it. It is a child window of the main window's work area;
// the main window's Save, cost band and undo band call its public members.
class frmCustoPlanilha : public QWidget, public PlanilhaCustoMdi, public PlanilhaEditavel {
    Q_OBJECT
public:
    ~frmCustoPlanilha() override;

    // The analysis shown; set before the sheet is shown.
    QString psPkeyCusto;

    // Reads the analysis's rows and shows them (the first showing does it too).
    void Carrega();
    // Refreshes the computed cells of row iRow (every item row for -1) and the Sub-Total.
    void SubTotal(int iRow);
    bool SalvaCusto();
    CelvixLib::Celvix* Grade() override { return flxItem; }
    bool EditandoCelula() const override;
    void Ativada(bool bAtiva) override;
    // The window is its grid, as wide as its columns side by side and as high as the study's
    // items sheet.
    QSize TamanhoProjeto() const override;
    void MarcaNaoSalva() override;
    // Every write by code reaches the sheet through EscreveCelula, whose step the model records:
    // the history holds it, and nothing else is left to do.
    void EscritaNaoRegistrada(int iRow) override;
    // A text written by code (a symbol, a replacement) goes to the model as a typed one would:
    // refused where the user could not type it, recorded for undo, the totals following.
    bool EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) override;
    void ApagaRedoUndo();
    // Records the change of the cell last edited (its text when the editor opened against the
    // text committed) for undo; true when the texts differ beyond spaces.
    bool VerificaOperacaoAlteracao(int iRow, int iCol);
    void OrdenaItem();

    const PlanilhaCusto& Planilha() const { return m_planilha; }
    CelvixLib::Celvix* flxItem;

    // The open sheet of that kind (nomeForm "frmCustoOrganizacao" or "frmCustoPessoas").
    static frmCustoPlanilha* Aberta(const QString& sNomeForm);

    // Closes the sheet without asking: its analysis is gone.
    void Descarta();

    // Places a sheet: the main window puts it in its work area (fn True); without one (fn unset
    // or False) it shows as a window of its own.
    static void SetMostra(std::function<bool(frmCustoPlanilha& planilha)> fn);
    static void Mostra(frmCustoPlanilha& planilha);

protected:
    frmCustoPlanilha(const DefinicaoPlanilhaCusto& definicao, QWidget* parent);
    bool IncluiLinha(bool bInsereRedoUndo) override;
    // The item rows; the Sub-Total row is none.
    bool LinhaDeItem(int iRow) override;
    // The cost band's "REMOVER": asks about the current item row, then removes it.
    bool PodeRemover() override;
    bool RemoveLinha() override;
    void Voltar() override;
    void Avancar() override;
    bool TemPasso(bool bVoltar) const override;
    bool Grava() override;
    bool Alterada() const override { return m_planilha.Alterada(); }
    // Names the analysis and the sheet, which belong to no study.
    QString PerguntaFechar(bool bComOutras) const override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // Tab goes on from the grid to the main window's controls, the cost band's NOVO and REMOVER
    // among them, as from any control: the work area's frame would keep it on the grid.
    bool focusNextPrevChild(bool next) override;

private:
    void MontaGrade();
    void MostraTudo();
    void MostraCelula(int iRow, int iCol, qint16 iAlinhamento);
    void MostraCalculadas(int iRow);
    void MostraSubTotal();
    void MostraNovaLinha();
    // Makes the cell the grid's current one.
    void Posiciona(int iRow, int iCol);
    // Closes the sheet, with its frame when it has one.
    bool FechaJanela();
    // Tells the open study that this sheet became active or is closing.
    void Avisa(bool bAtiva);
    // Whether the sheet is the one in front: of the main window's work area, or its own window.
    bool NaFrente() const;

    PlanilhaCusto m_planilha;
    // The edited cell's text when its editor opened, and the text being committed.
    QString m_sTextoAnterior;
    QString m_sTextoNovo;
    bool m_bCarregada = false;
    bool m_bDescartar = false;
};

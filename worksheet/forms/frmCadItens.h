#pragma once

#include "shell/JanelasExternas.h"
#include "shell/PlanilhaEditavel.h"

#include <QWidget>

#include <memory>

class PlanilhaItens;
class QLabel;
class QPushButton;
namespace CelvixLib {
class Celvix;
}

// The items worksheet of one sector: its grid, the cell events, the item operations, undo and
// redo, and its save.
class frmCadItens : public QWidget, public PlanilhaItensMdi, public PlanilhaEditavel {
    Q_OBJECT
public:
    explicit frmCadItens(QWidget* parent = nullptr);
    ~frmCadItens() override;

    // Field-hint switch: while False the worksheet shows no field-type hint of the current cell
    // in the status bar. Off while a sheet loads and while a command runs (the dispatcher turns
    // it off before and on after every command).
    static inline bool bInformaDescricao = true;

    // Set by the opener before Carrega.
    QString psPkeySetor;
    QString psSetorDesc;

    QLabel* panSetor;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    CelvixLib::Celvix* flxItem;
    QLabel* panInfoRevisao;

    // Builds and fills the sheet of psPkeySetor.
    void Carrega();
    // Saves the sheet; it stays unsaved when the save failed.
    bool SalvaItens();

    bool bItensSalvos() const;
    void SetItensSalvos(bool bSalvos) override;
    PlanilhaItens& Planilha() { return *planilha_; }

    // Forwarded to the item operations.
    bool NovoItem(qint16& iNovaLinha, bool bInsereRedoUndo);
    bool RemanejaOrdemItem(int iAtual, int iNova, bool bAddRedoUndo) override;
    void RemoverItem();
    // The first grid column from 1 holding the column key; 0 when none does.
    int RetornaColunaCampo(const QString& sChaveColuna) const;
    // Shows in the revision strip which item of the previous revision the row refers to.
    void VerificaCorrespondenciaItemRevisao(const QString& sChaveItem);

    // The main window's view of the sheet.
    CelvixLib::Celvix* Grade() override { return flxItem; }
    int NovoItem(bool bInsereRedoUndo) override;
    int IncluiItem() override;
    bool EditandoCelula() const override;
    void Ativada(bool bAtiva) override;
    // The title strip, the grid and the revision strip.
    QSize TamanhoProjeto() const override { return {9135, 5895}; }
    void MarcaNaoSalva() override;
    void EscritaNaoRegistrada(int iRow) override;
    bool EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) override;

    // The open items worksheet, if any.
    static frmCadItens* Aberta();

protected:
    void Voltar() override;
    void Avancar() override;
    bool Grava() override;
    bool TemPasso(bool bVoltar) const override;
    bool Alterada() const override;
    // With others, the question names the sector.
    QString PerguntaFechar(bool bComOutras) const override;
    void Fechando() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ClickFlx(qint16 iRow, qint16 iCol);
    void InformaDescricao(qint16 iCol);

    QString sConteudoAnterior;
    std::unique_ptr<PlanilhaItens> planilha_;
};

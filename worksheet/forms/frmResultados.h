#pragma once

#include "data/cls_AvancarVoltar.h"
#include "shell/JanelasExternas.h"
#include "shell/PlanilhaEditavel.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
namespace CelvixLib {
class Celvix;
}

// The results sheet of one sector: the follow-up columns of its items, edited and saved here.
class frmResultados : public QWidget, public PlanilhaMdi, public PlanilhaEditavel {
    Q_OBJECT
public:
    explicit frmResultados(QWidget* parent = nullptr);
    ~frmResultados() override;

    // Set by the opener before Carrega.
    QString psPkeySetor;
    bool bResultadosSalvos = true;

    QLabel* panLabel1;
    QLabel* panSetor;
    QLabel* panLabel2;
    QLabel* panDoc;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    CelvixLib::Celvix* flxItem;

    // Builds and fills the sheet of psPkeySetor.
    void Carrega();
    void CarregaDadosSetor();
    // Writes the result cells and widths; the sheet stays unsaved when that failed.
    bool SalvaDadosResultado();
    bool VerificaOperacaoAlteracao(int iRow, int iCol);
    CelvixLib::Celvix* Grade() override;
    bool EditandoCelula() const override;
    void Ativada(bool bAtiva) override;
    // The panels and the grid, with the margin they keep on every side.
    QSize TamanhoProjeto() const override { return {9135, 5955}; }
    void MarcaNaoSalva() override;
    // The results history holds text changes only: any of them may name a cell the write
    // changed or sit beside it, so the whole history goes.
    void EscritaNaoRegistrada(int iRow) override;
    // A result written by code is coloured against the previous revision as a typed one is.
    bool EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) override;
    void AnalisaAlteracoes();
    // Builds the sheet again from the study, on a new grid.
    void Recarrega();
    // Builds the sheet again once the sector's items were saved (chavesNovas: each item's key
    // before the save, in upper case -> its key now). Unsaved results follow their items by
    // those keys, never by row; the results of an item the save dropped go with it. The undo
    // history stays while every row still shows its item.
    void RecarregaAposItens(const QHash<QString, QString>& chavesNovas);
    // Item numbers run on across sectors, so another sector's items save may have moved this
    // sector's: each row takes its item's number as the file now holds it. The results, saved
    // or not, the current cell and the undo history stay.
    void AtualizaNumeros();

    // The open results window, if any.
    static frmResultados* Aberta();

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
    void CriaGrade();
    void AvancaVolta(int toperacao);
    // A new, empty undo history.
    void ApagaRedoUndo();

    QGridLayout* layout_ = nullptr;
    QString sConteudoAnterior;
    QString sConteudoNovo;
    std::unique_ptr<cls_AvancarVoltar> historico_;
};

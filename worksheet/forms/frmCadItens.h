#pragma once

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
class frmCadItens : public QWidget {
    Q_OBJECT
public:
    explicit frmCadItens(QWidget* parent = nullptr);
    ~frmCadItens() override;

    // Field-hint switch: while False the worksheet shows no field-type hint of the current cell
    // in the status bar. Commands turn it off while they run.
    static inline bool bInformaDescricao = true;

    // Set by the opener before Carrega.
    QString psPkeySetor;
    QString psSetorDesc;

    QLabel* panSetor;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    CelvixLib::Celvix* flxItem;

    // Builds and fills the sheet of psPkeySetor.
    void Carrega();
    // Saves the sheet; it stays unsaved when the save failed.
    bool SalvaItens();

    bool bItensSalvos() const;
    void SetItensSalvos(bool bSalvos);
    PlanilhaItens& Planilha() { return *planilha_; }

    // Forwarded to the item operations.
    bool NovoItem(qint16& iNovaLinha, bool bInsereRedoUndo);
    bool RemanejaOrdemItem(qint16 iAtual, qint16 iNova, bool bAddRedoUndo);
    void RemoverItem();
    void OperacaoVoltar();
    void operacaoAvancar();
    // The first grid column from 1 holding the column key; 0 when none does.
    int RetornaColunaCampo(const QString& sChaveColuna) const;

    // The open items worksheet, if any.
    static frmCadItens* Aberta();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString sConteudoAnterior;
    std::unique_ptr<PlanilhaItens> planilha_;
};

#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;

// "Formatação": the font, colours and alignment of one report area, edited on a one-cell
// sample and stored on "Salvar". Opened through mod_Print::ConfiguraFonteArea.
class frmPrintFormat : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintFormat(QWidget* parent = nullptr);

    // Inputs set by the launcher, and the output.
    QString psPkeySecao;
    int psecao = 0;
    qint16 iIndexAlinhamento = 0;
    bool pbEfetuouOperacao = false;

    QToolBar* tbarConfigure;
    QAction* btnFonte;
    QAction* btnAlinhamento;
    QAction* btnCorDeFundo;
    QToolButton* btnAlinhamentoMenu;
    QMenu* mnuAlinhamento; // the twelve alignments in AlinhamentoArea order
    QTableWidget* msfSample;
    QLabel* lblSample;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    // Toolbar buttons 1, 2 and 3.
    void HabilitaFerramentas(bool bFonte, bool bAlinhamento, bool bCorDeFundo);
    // Puts a format on the sample; a colour not given keeps the sample's own (window text and
    // window colours), and is saved as none.
    void DefineAmostra(const QFont& fonte, const std::optional<QColor>& corTexto,
                       const std::optional<QColor>& corFundo, int iAlinhamentoGrade);

    QFont FonteAmostra() const { return m_fonte; }
    std::optional<QColor> CorTextoAmostra() const { return m_corTexto; }
    std::optional<QColor> CorFundoAmostra() const { return m_corFundo; }
    int AlinhamentoAmostra() const { return m_alinhamentoGrade; }

    void btnFonte_Click();
    void btnCorDeFundo_Click();
    void mnuAlinhamento_Click(int iIndex);
    void cmdOK_Click();

protected:
    void done(int r) override;

private:
    void AtualizaAmostra();

    QFont m_fonte;
    std::optional<QColor> m_corTexto;
    std::optional<QColor> m_corFundo;
    int m_alinhamentoGrade = 0;
};

#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolBar;

// "Anexo" or "Seção": a titled rich-text document of the report, an annex (pTipo 2) or a
// custom section (pTipo 1), with its orientation and, for a section, its index entry.
class frmPrintConfigureAnexoAdd : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureAnexoAdd(QWidget* parent = nullptr);

    // Set before the dialog is shown.
    int pTipo = 2;
    int piPkeyAnexo = 0; // 0: a new annex
    QString psPkey;      // empty: a new section
    // True once a save succeeded; the keys above then name what was saved.
    bool pbEfetuouOperacao = false;

    // The study's category levels of the frequency, severity or risk column, at the caret.
    void AdicionaNivelFrequencia(QTextEdit& rtb);
    void AdicionaNivelSeveridade(QTextEdit& rtb);
    void AdicionaNivelRisco(QTextEdit& rtb);
    // The models database's default failure categories, at the caret.
    void AdicionaCategoriaFalha(QTextEdit& rtb);

    QLabel* lblTitulo;
    QToolBar* tbarConf;
    QComboBox* cboOrientacao;
    QCheckBox* chkIndice;
    QGroupBox* Frame2;
    QPlainTextEdit* txtTitulo;
    QGroupBox* Frame1;
    QTextEdit* rtbTexto;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    void Salvar();
    void Fonte();
    void Alinha(Qt::Alignment alinhamento);
    void Figura();
    void Visualizar();
    void InformacoesEstudo();

    QAction* m_acIndice = nullptr; // chkIndice's place on the tool bar
    bool m_bCarregado = false;
};

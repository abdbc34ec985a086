#pragma once

#include "reports/config/forms/ExportacaoRelatorio.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class frmPrintConfigure;

// "Configuração de Impressão": the revision to report, the report's sections in print order
// (moved, added, edited, removed), margins, header and footer, and the report run as a
// preview, with its progress, or as an export.
class frmPrint : public QDialog, public PainelExportacao {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;

    void CarregaRevisao();
    void CarregaSecoes();
    bool SalvaSequenciaImpressao();
    void EditarSecao();

    // The section editors by section type, each opened modally on the section's key: True
    // when it changed the section list, which is then reloaded (moves not yet stored are lost
    // only then). Editors built later add themselves here.
    using AbreEditor = std::function<bool(QWidget* pai, const QString& sPkeySecao)>;
    static QHash<QString, AbreEditor>& Editores();
    // The export dialog, opened on this dialog when "Exportar" passes its checks: True when
    // it wrote the file.
    static std::function<bool(frmPrint&)>& Exportacao();
    // The template chosen: its key and, for a new one not yet in the library, its name (a
    // null text for one already there).
    struct ModeloEscolhido {
        QString chave;
        QString descricaoNova;
    };
    // The template chooser: the chosen template, none when the user gave up; bNovo offers
    // "Novo Modelo" (saving) or not (loading).
    static std::function<std::optional<ModeloEscolhido>(bool bNovo)>& EscolheModelo();

    // Progress of a run.
    void ExibeProgresso(const QString& sSecao) override;
    bool Cancelada() override { return CancelaImpressao; }
    // What an export reads of this dialog and shows on it.
    QString RevisaoExportada() const override { return RevisaoSelecionada(); }
    bool ControleRevisaoExportado() const override;
    int SecoesListadas() const override;
    void MostraProgresso(int iMaximo) override;
    void EscondeProgresso() override;

    QComboBox* cboRevisao;
    QLabel* lblAlertaRevisao;
    QCheckBox* chkImprimeControleRevisao;
    QTreeWidget* lvwSecoes;
    QPushButton* cmdUP;
    QPushButton* cmdDOWN;
    QToolBar* tbrAlunos;
    QAction* acModelos;
    QAction* acNovo;
    QAction* acEditar;
    QAction* acExcluir;
    QAction* acMargens;
    QAction* acCabecalho;
    QFrame* fraImpressao;
    QProgressBar* pgbImpressaoSecao;
    QLabel* panSecao;
    QPushButton* cmdImprimir;
    QPushButton* Command2;
    QPushButton* cmdCancela;
    // The preview window of the last run, shown after it.
    std::unique_ptr<frmPrintConfigure> preview;
    bool CancelaImpressao = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Move(int iDirecao);
    void Excluir();
    void Imprimir();
    void Exportar();
    // Commands off while a report runs, so no second run starts.
    void Ocupado(bool bOcupado);
    QString RevisaoSelecionada() const;

    bool m_bGerando = false;
    bool m_bFechar = false; // closed during a run: close when it returns
};

// Sets the main window's print command to open the dialog.
void InstalaImpressao();

#pragma once

#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
namespace CelvixLib {
class Celvix;
}

// "Desvio / Perigo": the deviation of a worksheet row in three steps (parameter, guide word,
// wording), each from the study's guide banks of the Desvio/Perigo column. Only one step's tab
// is visible at a time. It reads the worksheet grid to count and mark what the item already
// uses, and writes nothing.
class frmGuiasHazopPalavraGuia : public QDialog {
    Q_OBJECT
public:
    explicit frmGuiasHazopPalavraGuia(QWidget* parent = nullptr);

    // Inputs, set before Carrega; outputs, read when pbEfetuouOperacao is True.
    QString psItemDesc;
    int pCampo = 0;
    QString psParametro;
    QString psPalavraGuia;
    QString psDesvioPerigoDesc;
    bool pbEfetuouOperacao = false;
    // The worksheet grid the counts and marks are taken from; none counts nothing.
    CelvixLib::Celvix* flxItem = nullptr;

    QTabWidget* tabGuias;
    QLabel* panItem[3];
    QLabel* panParametro[2];
    QLabel* panPalavraGuia;
    QTreeWidget* lvwParametro;
    QTreeWidget* lvwPalavraGuia;
    QPlainTextEdit* txtDesvioPerigo;
    QPushButton* cmdEspecificarParametro;
    QPushButton* cmdEspecificarPalavraGuia;
    QPushButton* cmdAnterior;
    QPushButton* cmdProximo;

    // The load: fills the lists and the counts and opens the step the inputs ask for.
    void Carrega();
    // The Próximo and Anterior actions of the current step.
    void MudaTab();
    void MudaTabVoltar();

    // Shows the wizard modally for the data and gives its outputs back in it.
    static void Mostra(CelvixLib::Celvix& flxItem, mod_HazopPalavraGuia::DadosDesvio& dados);

private:
    void MostraTab(int iTab);
    void PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia);
    void CarregaGuias();
    void VerificaPalavraGuia();
    void VerificaQtdPorParametro();
    bool Concluir() const;
    void Finaliza(const QString& sResultado);
};

#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// "Guias para HAZOP": the picker that writes a worksheet cell's text from the guides of its
// column. Each double-click inserts an entry into an editable copy of the text.
class frmGuias : public QDialog {
    Q_OBJECT
public:
    explicit frmGuias(QWidget* parent = nullptr);

    // 1 or 2 the Desvio/Perigo column (parameters and guide words), 3 Causas, 4
    // Eventos/Conseqüências.
    int pCampo = 0;
    // ChaveColuna of the worksheet column; the guide keys are built from it.
    QString psPkeyCampo;
    // In: the cell's text; out, after Inserir: the edited text. Cancelar leaves it alone.
    QString psTexto;
    // True when the picker was closed with Inserir.
    bool pbEfetuouOperacao = false;

    // What a menu operation (99 to 101) opens: pCampo and the TipoCampoHazop of the column the
    // current cell must be in; nothing for another code.
    struct Operacao {
        int pCampo;
        int tipoCampo;
    };
    static std::optional<Operacao> DaOperacao(int iOperacao);

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(int pCampo, const QString& psPkeyCampo,
                                         const QString& psTexto, QWidget* parent = nullptr);

    void PreparaGuias();
    void CarregaGuias();
    void PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia);

    QLabel* imgGuias;
    QFrame* fraGuia1;
    QFrame* fraGuia2;
    QLabel* panGuia1;
    QLabel* panGuia2;
    QTreeWidget* lvwGuia1;
    QTreeWidget* lvwGuia2;
    QPlainTextEdit* txtDescricao;
    QPushButton* cmdRetorna;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lvwGuia_DblClick(QTreeWidget& lista);
    void cmdRetorna_Click();

    bool carregado_ = false;
};

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Guias Presentes no Estudo": the entries of one guide bank of the open HAZOP study, read only.
class frmEstudoGuias : public QDialog {
    Q_OBJECT
public:
    explicit frmEstudoGuias(QWidget* parent = nullptr);

    // Which guide: 2 parameters, 1 guide words, 3 causes, 4 events and consequences.
    int peTipoGuia = 0;
    // The menu caption of that guide; kept, not shown.
    QString psTitulo;

    // Shows the viewer modally for the guide of peTipoGuia.
    static void Mostra(int peTipoGuia, const QString& psTitulo, QWidget* parent = nullptr);
    // Shows the viewer of a menu operation (87 to 90) with its guide and caption; False, with
    // nothing shown, for any other code.
    static bool MostraOperacao(int iOperacao, QWidget* parent = nullptr);

    // The open study's key of the guide of peTipoGuia; empty for any other value or when the
    // study has no such column.
    static QString ChaveGuiaDoTipo(int peTipoGuia);

    // Fills lvwGuia with the guide's entries in text order.
    void CarregaPalavras();

    QTreeWidget* lvwGuia;
    QLabel* panDesc;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool carregado_ = false;
};

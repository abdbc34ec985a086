#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QPushButton;
class QTreeWidget;

// "Anexos": the annexes section's revision-comments page (area 33, its fonts 34 and 35) and the
// study's annexes in print order, created, edited, deleted and moved here.
class frmPrintConfigureAnexos : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureAnexos(QWidget* parent = nullptr);

    // The annexes section; set before the dialog is shown.
    QString psPkeySecao;

    // The annexes in print order, numbered from 1, each keeping its key.
    void CarregaAnexos();
    // Stores the list's order and the flag; False (the dialog stays) when it could not.
    bool SalvaOrdemAnexos();
    // Numbers the rows 1 … n as they stand.
    void Reordena();

    QCheckBox* chkIncluiComentarios;
    QFrame* fraFormatacao;
    QPushButton* SSCommand2;
    QPushButton* SSCommand3;
    QTreeWidget* lvwAnexos;
    QPushButton* cmdNovoAnexo;
    QPushButton* cmdEditar;
    QPushButton* cmdExcluiAnexo;
    QPushButton* cmdUP;
    QPushButton* cmdDOWN;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    void Novo();
    void Editar();
    void Excluir();
    void Move(int iDirecao);
    void Salvar();
    // The annex editor on key iPkey (0 new); the list reloads when it saved.
    void AbreEditor(int iPkey);

    bool m_bCarregado = false;
};

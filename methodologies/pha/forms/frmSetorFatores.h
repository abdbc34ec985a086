#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;

// "Fatores Estudados para o Setor": the study's factors with a check mark for the sector of the
// open worksheet; Ok stores the marks at once, apart from the worksheet's own save. In a closed
// revision the marks are shown and cannot be changed, and Ok stores nothing.
class frmSetorFatores : public QDialog {
    Q_OBJECT
public:
    frmSetorFatores(const QString& sPkeySetor, const QString& sSetorDesc,
                    QWidget* parent = nullptr);

    // Lists the factors with the sector's marks; each entry keeps its factor key as item data.
    void CarregaSetorFatores();
    // Stores every mark; False, after the error window, when nothing was stored. Writes nothing
    // (and gives True) in a closed revision.
    bool SalvaSetorFatores();

    QTreeWidget* lvwFatores;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void cmdOK_Click();

    QString m_sPkeySetor;
    bool m_bSomenteLeitura;
};

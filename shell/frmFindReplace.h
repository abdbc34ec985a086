#pragma once

#include <QDialog>
#include <QString>

class FiltroEnterEsc;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class cls_Database;

// Find (mode 1) and replace (mode 2) on the grid of the items worksheet or the results sheet.
// The texts and choices typed are remembered for the whole run of the program.
class frmFindReplace : public QDialog {
    Q_OBJECT
public:
    explicit frmFindReplace(QWidget* parent = nullptr);

    // Set before showing: the form whose grid is searched, and the mode (1 find, 2 replace).
    QWidget* frm = nullptr;
    int pSearch = 1;
    // The study's methodology and database, read by replace on a results sheet; when the
    // database is left null, the open study's.
    int EstudoAtual = 0;
    cls_Database* BancoEstudo = nullptr;

    static QString TextFind();
    static void SetTextFind(const QString& value);
    static QString TextReplace();
    static void SetTextReplace(const QString& value);
    static bool OptionFindFromHere();
    static void SetOptionFindFromHere(bool value);
    static bool OptionMatchCase();
    static void SetOptionMatchCase(bool value);

    QTabWidget* tabPaginas;
    QLineEdit* txtSearch;
    QRadioButton* optPonto;
    QRadioButton* optTodoDoc;
    QCheckBox* chkDiferenciar;
    QPushButton* cmdLocalizar;
    QPushButton* cmdCancelar;
    QLineEdit* txtTextoProcurar;
    QLineEdit* txtTextoSubstituir;
    QRadioButton* optPontoSubst;
    QRadioButton* optTodoDocSubst;
    QCheckBox* chkDiferenciarSubstituir;
    QPushButton* cmdSubstituir;
    QPushButton* cmdCancelaSubstituir;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Prepara();
    QString NomeForm() const;
    void cmdLocalizar_Click();
    void cmdSubstituir_Click();

    FiltroEnterEsc* filtro_ = nullptr;
};

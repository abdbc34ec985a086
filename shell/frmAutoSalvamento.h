#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;

// Auto-save on or off, and every how many minutes.
class frmAutoSalvamento : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoSalvamento(QWidget* parent = nullptr);

    // In: auto-save is on. Out, after Ok: the choice made.
    bool pbAutoSalvamento = false;
    // Out, after Ok with auto-save on: the minutes typed.
    int piMinutos = 0;

    // The minutes of the box: a whole number from 1 to 99, nothing otherwise.
    static std::optional<int> MinutosValidos(const QString& sTexto);

    // Runs the dialog for the main window's menu item and timer and applies an Ok: the check
    // mark, the one-minute timer and the stored minutes. Cancel or the close box change nothing.
    static void Executa(QAction* mnuAutoSalvamento, QTimer* Timer1);
    // Applies a choice to the menu item, the one-minute timer and the stored minutes ("0" when
    // off).
    static void Aplica(bool bAutoSalvamento, int iMinutos, QAction* mnuAutoSalvamento,
                       QTimer* Timer1);

    QCheckBox* chkAutoSalvamento;
    QLineEdit* txtMinutos;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chkAutoSalvamento_Click();
    void cmdOK_Click();
};

#pragma once

#include <QObject>

class QAbstractButton;
class QDialog;

// The Enter and Esc handling every dialog installs: Enter moves the focus to the next control in
// tab order; Esc cancels the dialog, moves back (cancelling from the first field, or stopping
// there in a window that Esc never closes) or, in a window without a cancel button, does
// nothing. A push button that presses on Enter (default or auto-default) and multi-line text
// boxes keep their own Enter unless the dialog says otherwise; from any other button Enter
// moves on, so it is never a dead key. A multi-line box breaks the line after its selection,
// never over it: Enter selects a box's whole text on the way in, and the next Enter, with Shift
// or Ctrl or from the keypad as well, must not erase it. Tab moves on from a multi-line box as from
// every other control.
class FiltroEnterEsc final : public QObject {
    Q_OBJECT
public:
    enum EscAcao { EscCancela, EscVolta, EscIgnora, EscVoltaSemFechar };

    // Installs a filter owned by the dialog on it and on every control it holds or gets later.
    static FiltroEnterEsc* Instalar(QDialog& dlg, EscAcao eEsc = EscCancela,
                                    bool bSelecionar = true);

    // Esc in ctl cancels the dialog even where Esc moves back elsewhere.
    void CancelaEm(QWidget* ctl);
    // Enter in the multi-line box ctl moves on instead of breaking the line.
    void AvancaEm(QWidget* ctl);
    // Enter in ctl, a prompt's one box, presses ok instead of moving on.
    void ConfirmaEm(QWidget* ctl, QAbstractButton* ok);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    FiltroEnterEsc(QDialog& dlg, EscAcao eEsc, bool bSelecionar);
    void Observa(QObject* obj);

    QDialog& m_dlg;
    EscAcao m_eEsc;
    bool m_bSelecionar;
    QWidget* m_cancelaEm = nullptr;
    QWidget* m_avancaEm = nullptr;
    QWidget* m_confirmaEm = nullptr;
    QAbstractButton* m_confirma = nullptr;
};

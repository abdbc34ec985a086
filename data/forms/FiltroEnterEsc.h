#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QPushButton;

// The Enter and Esc handling every dialog installs. Enter moves the focus to the next control in
// tab order, from a button as from any other control: it presses no focused button (Space does)
// but the dialog's default one, so a button reached by one Enter is not pressed by the next. A
// dialog that declares a default button has Enter press it from every control but its other
// buttons (or only from the controls it names), and Esc press its cancel button where Esc
// cancels. Enter on the selected entry of a list that says what it does (FiltroEscolhaLista)
// does that instead. Esc cancels the dialog, moves back (cancelling from the first field, or
// stopping there in a window that Esc never closes) or, in a window without a cancel button, does
// nothing. A multi-line box that can be typed in breaks the line on Enter unless the dialog says
// otherwise, after its selection and never over it: Enter selects a box's whole text on the way
// in, and the next Enter, with Shift or Ctrl or from the keypad as well, must not erase it; each
// of them breaks the line as Enter does. Tab moves on from a multi-line box and from a table as
// from every other control.
// Enter on the only button a window has presses it, and so does Enter on a check box or option
// button of that window. A grid keeps Enter for its cells, and Esc
// while a cell's editor is open. Alt+Down or F4 opens a button's drop-down, as a list's.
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
    // The dialog's default button, which Enter presses (none: Enter presses no button), and its
    // cancel button, which Esc presses where Esc cancels (none: Esc closes the dialog as
    // cancelled).
    void DefinePadrao(QPushButton* ok, QAbstractButton* cancelar = nullptr);
    // Enter presses the default button only from these controls and the button itself; from
    // the others it moves on as in a dialog without one.
    void PadraoSomenteEm(const QList<QWidget*>& ctls);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    FiltroEnterEsc(QDialog& dlg, EscAcao eEsc, bool bSelecionar);
    void Observa(QObject* obj);
    bool Enter(QWidget* w, QWidget* ativo, const QKeyEvent& tecla);
    // The dialog's one push button that can be pressed, when it has no other.
    QPushButton* BotaoUnico() const;
    void Cancela();

    QDialog& m_dlg;
    EscAcao m_eEsc;
    bool m_bSelecionar;
    QWidget* m_cancelaEm = nullptr;
    QWidget* m_avancaEm = nullptr;
    QPushButton* m_padrao = nullptr;
    QList<QWidget*> m_padraoEm;
    QAbstractButton* m_cancelar = nullptr;
};

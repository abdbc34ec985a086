#pragma once

#include <QObject>

class QDialog;

// The Enter and Esc handling every dialog installs: Enter moves the focus to the next control in
// tab order; Esc either cancels the dialog or moves back, cancelling from the first field.
// Buttons and multi-line text boxes keep their own Enter.
class FiltroEnterEsc final : public QObject {
    Q_OBJECT
public:
    enum EscAcao { EscCancela, EscVolta };

    // Installs a filter owned by the dialog on it and on every control it holds or gets later.
    static FiltroEnterEsc* Instalar(QDialog& dlg, EscAcao eEsc = EscCancela,
                                    bool bSelecionar = true);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    FiltroEnterEsc(QDialog& dlg, EscAcao eEsc, bool bSelecionar);
    void Observa(QObject* obj);

    QDialog& m_dlg;
    EscAcao m_eEsc;
    bool m_bSelecionar;
};

#pragma once

#include "reports/config/forms/BarraOpcoes.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

// "Folha de Rosto": the sector face sheet's title, captions, team-column captions and widths
// and the separator text (areas 36 to 54), laid out as the sheet prints, each caption with its
// format button, and a sample.
class frmPrintConfigureFolhaRosto : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureFolhaRosto(QWidget* parent = nullptr);

    // The face-sheet section edited; set before the dialog is shown.
    QString psPkeySecao;

    // A box or format button by its name; null for none.
    QLineEdit* Caixa(const char* nome) const;
    QPushButton* Botao(const char* nome) const;

    BarraOpcoes barra;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList Textos() const;
    bool SalvaFolhaRosto();
    void Visualizar();

    QHash<QString, QLineEdit*> m_caixas;
    QHash<QString, QPushButton*> m_botoes;
    bool m_bCarregado = false;
};

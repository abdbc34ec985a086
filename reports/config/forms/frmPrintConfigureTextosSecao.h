#pragma once

#include "reports/config/forms/BarraOpcoes.h"
#include "reports/config/forms/EditorTextosSecao.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

// The window of a text-areas editor (summary, index): its mock-up laid out from the editor's
// places, the font buttons, and "Salvar", "Fechar" and "Visualizar".
class frmPrintConfigureTextosSecao : public QDialog {
    Q_OBJECT
public:
    frmPrintConfigureTextosSecao(const EditorTextosSecao::Editor& editor, QWidget* parent);

    // The section edited; set before the dialog is shown.
    QString psPkeySecao;

    // A box or font button of the mock-up by its name; null for none.
    QLineEdit* Caixa(const char* nome) const;
    QPushButton* Botao(const char* nome) const;

    BarraOpcoes barra;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList Textos() const;
    bool Salvar();
    void Visualizar();

    const EditorTextosSecao::Editor& m_editor;
    QHash<QString, QLineEdit*> m_caixas;
    QHash<QString, QPushButton*> m_botoes;
    bool m_bCarregado = false;
};

#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// "Banco de Modos de Falha": composes a failure-mode cell's text from the study's own copy of
// its library template. Each double-click on a mode, and Enter on the mode the arrows chose,
// inserts it followed by a space; "Retornar" gives the text back, "Cancelar" and Esc leave the
// caller's text alone.
class frmModosFalha : public QDialog {
    Q_OBJECT
public:
    explicit frmModosFalha(QWidget* parent = nullptr);

    // True only after Retornar.
    bool pbEfetuouOperacao = false;
    // The box's text when Retornar was pressed, with CR LF line breaks.
    QString psTexto;

    // Shows the picker on a cell's text: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(const QString& sTexto, QWidget* parent = nullptr);

    // Lists the study's equipment items by name.
    void PreencheGuias();

    QTreeWidget* lvwEquipamentos;
    QLabel* panItemDesc;
    QTreeWidget* lvwGuia1;
    QPlainTextEdit* txtDescricao;
    QPushButton* cmdRetorna;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EscolheEquipamento();
    void InsereModo();

    bool m_bCarregado = false;
};

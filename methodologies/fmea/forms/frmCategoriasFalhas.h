#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QPushButton;
class QTreeWidget;

// "Categorias de Falha": the checklist of the open study's failure categories that fills a
// failure-category cell. The codes the cell holds start ticked; Ok gives back the ticked codes.
class frmCategoriasFalhas : public QDialog {
    Q_OBJECT
public:
    explicit frmCategoriasFalhas(QWidget* parent = nullptr);

    // In: the cell's text; out, after Ok: the ticked codes joined by empty lines.
    QString psTexto;
    // True only after Ok.
    bool pbEfetuouOperacao = false;

    // Shows the checklist on a cell's text: the new text, nothing when it was cancelled.
    static std::optional<QString> Mostra(const QString& sTexto, QWidget* parent = nullptr);

    QTreeWidget* lvwCatFalhas;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CarregaDefaultCatFalha(QTreeWidget& lista);
    void VerificaDadosSelecionados(QTreeWidget& lista);
    QString MontaTextoRetorno(const QTreeWidget& lista) const;

    bool m_bCarregado = false;
};

#pragma once

#include "methodologies/forms/SeletorGuias.h"

#include <optional>

// "Guias para PHA": the picker that writes a PHA worksheet cell's text from one guide bank of
// the study; each double-click inserts an entry followed by an empty line.
class frmGuiasPHA : public SeletorGuias {
    Q_OBJECT
public:
    explicit frmGuiasPHA(QWidget* parent = nullptr);

    // The bank shown: TipoGuiaPHA, 1 to 5.
    int pCampo = 0;

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(int pCampo, const QString& psTexto,
                                         QWidget* parent = nullptr);

    // The caption of a bank's list; empty outside 1 to 5.
    static QString TituloGuia(int pCampo);
    // The open study's key of a bank (its column's key followed by "1"); empty when the study
    // has no such column.
    static QString ChaveGuia(int pCampo);

    void PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia);

protected:
    void PreparaGuias() override;
    void CarregaGuias() override;
    QString Sufixo(const QTreeWidget& lista) const override;
};

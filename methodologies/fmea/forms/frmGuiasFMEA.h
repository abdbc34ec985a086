#pragma once

#include "methodologies/forms/SeletorGuias.h"

#include <optional>

// "Guias para FMEA": the picker that writes an FMEA events cell's text from the study's bank of
// events, effects and consequences; each double-click inserts an entry and ends the whole text
// with an empty line.
class frmGuiasFMEA : public SeletorGuias {
    Q_OBJECT
public:
    explicit frmGuiasFMEA(QWidget* parent = nullptr);

    // The bank shown: 1, events, effects and consequences, is the only one.
    int pCampo = 0;

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(int pCampo, const QString& psTexto,
                                         QWidget* parent = nullptr);
    // The open study's key of a bank (its column's key followed by "1"); empty when the study
    // has no such column.
    static QString ChaveGuia(int pCampo);

protected:
    void PreparaGuias() override;
    void CarregaGuias() override;
    QString Sufixo(const QTreeWidget& lista) const override;
};

#pragma once

#include "methodologies/forms/SeletorGuias.h"

#include <optional>

// "Guias para WHAT-IF": the picker that writes an events cell's text from the study's events
// bank; each double-click inserts an entry followed by an empty line.
class frmGuiasWHATIF : public SeletorGuias {
    Q_OBJECT
public:
    explicit frmGuiasWHATIF(QWidget* parent = nullptr);

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(const QString& psTexto, QWidget* parent = nullptr);
    // The open study's key of the events bank (the events column's key and "1"); empty when the
    // study has no events column, and so no bank.
    static QString ChaveGuia();

    void PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia);

protected:
    void PreparaGuias() override;
    void CarregaGuias() override;
    QString Sufixo(const QTreeWidget& lista) const override;
};

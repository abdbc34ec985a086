#pragma once

#include "methodologies/forms/SeletorGuias.h"

#include <optional>

class QTabWidget;

// "Guias para HACCP": the picker that writes a hazard cell's text from the study's four hazard
// banks, one tab each; each double-click inserts an entry followed by an empty line.
class frmGuiasHACCP : public SeletorGuias {
    Q_OBJECT
public:
    explicit frmGuiasHACCP(QWidget* parent = nullptr);

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(const QString& psTexto, QWidget* parent = nullptr);

    // The open study's key of a hazard bank (the hazard column's key and the class digit);
    // empty when the study has no hazard column, and so no banks.
    static QString ChaveGuia(int iTipoGuia);

    void PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia);

    QTabWidget* tabGuias;
    QTreeWidget* lvwPerigosBiologicos;
    QTreeWidget* lvwPerigosFisicos;
    QTreeWidget* lvwPerigosQuimicos;
    QTreeWidget* lvwPerigosOutros;

protected:
    void PreparaGuias() override;
    void CarregaGuias() override;
    QString Sufixo(const QTreeWidget& lista) const override;
};

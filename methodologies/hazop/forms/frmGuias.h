#pragma once

#include "methodologies/forms/SeletorGuias.h"

#include <optional>

// "Guias para HAZOP": the picker that writes a worksheet cell's text from the guides of its
// column. Each double-click inserts an entry into an editable copy of the text.
class frmGuias : public SeletorGuias {
    Q_OBJECT
public:
    explicit frmGuias(QWidget* parent = nullptr);

    // 1 or 2 the Desvio/Perigo column (parameters and guide words), 3 Causas, 4
    // Eventos/Conseqüências.
    int pCampo = 0;
    // ChaveColuna of the worksheet column; the guide keys are built from it.
    QString psPkeyCampo;

    // What a menu operation (99 to 101) opens: pCampo and the TipoCampoHazop of the column the
    // current cell must be in; nothing for another code.
    struct Operacao {
        int pCampo;
        int tipoCampo;
    };
    static std::optional<Operacao> DaOperacao(int iOperacao);

    // Shows the picker for a cell: the edited text, nothing when it was cancelled.
    static std::optional<QString> Mostra(int pCampo, const QString& psPkeyCampo,
                                         const QString& psTexto, QWidget* parent = nullptr);

    void PreparaGuias() override;
    void CarregaGuias() override;
    void PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia);

protected:
    QString Sufixo(const QTreeWidget& lista) const override;
};

#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Guias Presentes no Estudo": the entries of one guide bank of the open HAZOP study, read only.
// peTipoGuia: 2 parameters, 1 guide words, 3 causes, 4 events and consequences.
class frmEstudoGuias : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuias(QWidget* parent = nullptr);

    // Shows the viewer modally for the guide of peTipoGuia.
    static void Mostra(int peTipoGuia, const QString& psTitulo, QWidget* parent = nullptr);
    // Shows the viewer of a menu operation (87 to 90) with its guide and caption; False, with
    // nothing shown, for any other code.
    static bool MostraOperacao(int iOperacao, QWidget* parent = nullptr);

    // The open study's key of the guide of peTipoGuia; empty for any other value or when the
    // study has no such column.
    static QString ChaveGuiaDoTipo(int peTipoGuia);

protected:
    QString ChaveGuia() const override { return ChaveGuiaDoTipo(peTipoGuia); }
};

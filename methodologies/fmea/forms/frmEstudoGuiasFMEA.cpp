/*
 * Finds the guide's key through frmGuiasFMEA::ChaveGuia, so viewer and picker use the same key.
 */
#include "methodologies/fmea/forms/frmEstudoGuiasFMEA.h"

#include "methodologies/fmea/forms/frmGuiasFMEA.h"

frmEstudoGuiasFMEA::frmEstudoGuiasFMEA(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuiasFMEA"), parent) {}

QString frmEstudoGuiasFMEA::ChaveGuia() const {
    return frmGuiasFMEA::ChaveGuia(peTipoGuia);
}

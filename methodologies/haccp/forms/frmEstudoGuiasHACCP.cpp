/*
 * Shows one hazard bank of the open study, its key worked out from peTipoGuia by frmGuiasHACCP.
 */
#include "methodologies/haccp/forms/frmEstudoGuiasHACCP.h"

#include "methodologies/haccp/forms/frmGuiasHACCP.h"

frmEstudoGuiasHACCP::frmEstudoGuiasHACCP(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuiasHACCP"), parent) {}

QString frmEstudoGuiasHACCP::ChaveGuia() const {
    return frmGuiasHACCP::ChaveGuia(peTipoGuia);
}

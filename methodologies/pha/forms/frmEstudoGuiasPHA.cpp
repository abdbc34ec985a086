#include "methodologies/pha/forms/frmEstudoGuiasPHA.h"

#include "methodologies/pha/forms/frmGuiasPHA.h"

frmEstudoGuiasPHA::frmEstudoGuiasPHA(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuiasPHA"), parent) {}

QString frmEstudoGuiasPHA::ChaveGuia() const {
    // The viewer's three banks are the picker's first three.
    return peTipoGuia >= 1 && peTipoGuia <= 3 ? frmGuiasPHA::ChaveGuia(peTipoGuia) : QString();
}

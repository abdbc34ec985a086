/*
 * Shows the open What-If study's guides, borrowing the events bank's key from frmGuiasWHATIF; a
 * guide type other than kGuiaEventos gets an empty key.
 */
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasWHATIF.h"

#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"

frmEstudoGuiasWHATIF::frmEstudoGuiasWHATIF(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuiasWHATIF"), parent, false) {}

QString frmEstudoGuiasWHATIF::ChaveGuia() const {
    return peTipoGuia == TipoCampoWhatIf::kGuiaEventos ? frmGuiasWHATIF::ChaveGuia() : QString();
}

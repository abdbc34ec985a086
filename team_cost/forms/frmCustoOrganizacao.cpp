/*
 * Builds the shared cost sheet window from the organisation's definition.
 */
#include "team_cost/forms/frmCustoOrganizacao.h"

frmCustoOrganizacao::frmCustoOrganizacao(QWidget* parent)
    : frmCustoPlanilha(DefinicaoCustoOrganizacao(), parent) {}

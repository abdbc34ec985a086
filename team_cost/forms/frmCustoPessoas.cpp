/*
 * Builds the shared cost sheet window from the people definition.
 */
#include "team_cost/forms/frmCustoPessoas.h"

frmCustoPessoas::frmCustoPessoas(QWidget* parent)
    : frmCustoPlanilha(DefinicaoCustoPessoas(), parent) {}

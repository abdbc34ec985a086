/*
 * Gives the organisation's cost sheet a window class of its own.
 */
#pragma once

#include "team_cost/forms/frmCustoPlanilha.h"

// The organisation cost sheet.
class frmCustoOrganizacao final : public frmCustoPlanilha {
    Q_OBJECT
public:
    explicit frmCustoOrganizacao(QWidget* parent = nullptr);
};

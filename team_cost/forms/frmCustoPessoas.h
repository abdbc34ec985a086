#pragma once

#include "team_cost/forms/frmCustoPlanilha.h"

// The people cost sheet.
class frmCustoPessoas final : public frmCustoPlanilha {
    Q_OBJECT
public:
    explicit frmCustoPessoas(QWidget* parent = nullptr);
};

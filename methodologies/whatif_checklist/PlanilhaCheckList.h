#pragma once

#include "methodologies/PlanilhaPadrao.h"

// The Check-List sheets: the shared sheet road over Check-List's column table. The conformity
// column offers the study's conformity codes; the two results columns are hidden on the items
// sheet only while the study uses the results sheet.
class PlanilhaCheckList : public PlanilhaPadrao {
public:
    PlanilhaCheckList();

protected:
    QStringList ValoresLista(const QString& sTipo, const QString& sChaveColuna) override;
    bool OcultaNosItens(const ColunaPlanilha& coluna) override;
};

// The column table of Check-List's sheets.
TabelaPlanilha TabelaPlanilhaCheckList();

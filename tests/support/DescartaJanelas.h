#pragma once

#include "shell/mdiPrincipal.h"
#include "team_cost/forms/frmCustoPlanilha.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zk::test {

// Closes the cost sheets without asking, then every child window left in w's work area.
inline void DescartaJanelas(mdiPrincipal& w) {
    for (const char* nome : {"frmCustoOrganizacao", "frmCustoPessoas"})
        if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QString::fromLatin1(nome)))
            p->Descarta();
    for (QMdiSubWindow* sub : w.mdiArea->subWindowList())
        delete sub;
}

} // namespace zk::test

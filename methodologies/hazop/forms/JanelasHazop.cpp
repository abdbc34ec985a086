/*
 * Makes the HAZOP windows reachable by name and runs the two commands that work on the open items
 * worksheet. InstalaJanelasHazop stores one function per window; each builds its form when called
 * and sets it up before handing it back. The commands look up the worksheet at each call, so they
 * keep no pointer to one that may have closed.
 */
#include "methodologies/hazop/forms/JanelasHazop.h"

#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/forms/frmCadGuias.h"
#include "methodologies/hazop/forms/frmEstudoGuias.h"
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "methodologies/hazop/forms/frmInformaParametrosPalavraGuia.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "shell/EscritaPlanilha.h"
#include "shell/JanelasExternas.h"
#include "worksheet/forms/frmCadItens.h"

void InstalaJanelasHazop() {
    mod_HazopPalavraGuia::InstalaAssistenteDesvio(&frmGuiasHazopPalavraGuia::Mostra);
    // Window and entry names are plain text, so the compiler does not notice a mismatch: a name
    // changed here must change wherever the window is asked for.
    Janelas().Formularios.insert(
        QStringLiteral("frmEstudoGuias"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmEstudoGuias;
            form->peTipoGuia = entradas.value(QStringLiteral("peTipoGuia")).toInt();
            form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
            return form;
        });
    Janelas().Formularios.insert(
        QStringLiteral("frmCadGuias"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmCadGuias;
            form->peTipoCadastroGuia = entradas.value(QStringLiteral("peTipoCadastroGuia")).toInt();
            return form;
        });
    // The deviation tree reads the open worksheet's grid; without one there is nothing to show.
    Janelas().Formularios.insert(
        QStringLiteral("frmInformaParametrosPalavraGuia"), [](const EntradasJanela&) -> QWidget* {
            frmCadItens* planilha = frmCadItens::Aberta();
            if (!planilha)
                return nullptr;
            auto* form = new frmInformaParametrosPalavraGuia(*planilha->flxItem);
            // The tree is filled here, before the form is handed back, because this road does not
            // pass through the form's own Mostra.
            form->CarregaInformacoes();
            return form;
        });
}

void MostraInformacoesDesvioPerigo() {
    if (frmCadItens* planilha = frmCadItens::Aberta())
        frmInformaParametrosPalavraGuia::Mostra(*planilha->flxItem);
}

void InsereGuiaDesvioPerigo() {
    frmCadItens* planilha = frmCadItens::Aberta();
    if (!planilha)
        return;
    qint16 row = 0, col = 0;
    planilha->flxItem->jvk_ReturnPosition(row, col);
    // Built on the cell's position before the wizard can change the cell. Escrita is reached only
    // when a guide was really inserted, so a wizard that inserts nothing does not count as a
    // write.
    EscritaPlanilha escrita(*planilha->flxItem, row, col);
    if (mod_HazopPalavraGuia::InsereGuiaCelulaAtual(*planilha->flxItem))
        escrita.Escrita(row);
}

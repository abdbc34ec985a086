/*
 * Keeps the main window's menus, status panels and active-screen name in step with the sheet in
 * front. Activation records the screen in the study, adjusts the item menus for the worksheet and
 * refreshes the icons; deactivation turns the shared item commands off, and closing also clears
 * the screen and the hint. Each step that needs the main window is skipped when there is none.
 */
#include "worksheet/forms/MenusPlanilha.h"

#include "data/cls_Estudo.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

namespace MenusPlanilha {

namespace {

// A name the window does not know is ignored, so one absent menu does not stop the others from
// being set.
void Habilita(mdiPrincipal& w, const char* nome, bool bHabilitado) {
    if (QAction* a = w.Menu(QString::fromLatin1(nome)))
        a->setEnabled(bHabilitado);
}

void Mostra(mdiPrincipal& w, const char* nome, bool bVisivel) {
    if (QAction* a = w.Menu(QString::fromLatin1(nome)))
        a->setVisible(bVisivel);
}

// The new-item drop-down entries a methodology offers are shown; none is hidden again.
void MostraEntradaNovo(mdiPrincipal& w, const char* chave) {
    QAction* novo = w.Botao(QStringLiteral("tbarItens"), QStringLiteral("NOVO"));
    if (!novo || !novo->menu())
        return;
    for (QAction* a : novo->menu()->actions())
        if (a->property("Key").toString() == QLatin1String(chave))
            a->setVisible(true);
}

void MenusItens(mdiPrincipal& w, int iMetodologia) {
    static const char* const kGuias[] = {
        "mnuEstudoDadosDadosGuiasHAZOP",  "mnuEstudoDadosDadosGuiasPHA",
        "mnuEstudoDadosDadosGuiasFMEA",   "mnuEstudoDadosDadosGuiasHACCP",
        "mnuEstudoDadosDadosGuiasWHATIF",
    };
    // 1 and 2 are both HAZOP; Check-List (7) has no guide menu.
    const int iGuia = iMetodologia <= 2 ? 0 : iMetodologia - 2;
    // Code 3 gives index 1 (PHA) and 6 gives 4 (WHATIF), while 7 gives 5, which matches no entry
    // and hides all five. Code 0 would also give index 0, hence the separate test for at least 1.
    for (int i = 0; i < 5; ++i)
        Mostra(w, kGuias[i], iMetodologia >= 1 && i == iGuia);
    if (iMetodologia == 3)
        MostraEntradaNovo(w, "NOVOPOSICAO");
    if (iMetodologia >= 1 && iMetodologia <= 3)
        MostraEntradaNovo(w, "NOVOCOPIA");
    for (const char* nome : {"mnuEstudoDadosDados", "mnuEditarColarItem", "mnuEditarCopiarItem"})
        Habilita(w, nome, true);
    Habilita(w, "mnuEstudoDadosDadosInfoDesvioPerigo", iMetodologia == 2);
}

} // namespace

void Ativada(const QString& sNomeForm) {
    if (!gEstudo)
        return;
    // Told before the main window is looked up, so the study knows its screen even when a sheet
    // runs alone.
    gEstudo->EspecificarTelaAtiva(sNomeForm);
    mdiPrincipal* w = mdiPrincipal::Instancia();
    if (!w)
        return;
    if (sNomeForm == QLatin1String("frmCadItens"))
        MenusItens(*w, gEstudo->EstudoAtual());
    w->RefreshIcones();
}

void Desativada() {
    if (mdiPrincipal* w = mdiPrincipal::Instancia())
        for (const char* nome :
             {"mnuEstudoDadosDados", "mnuEditarColarItem", "mnuEditarCopiarItem"})
            Habilita(*w, nome, false);
}

void Fechada(const QString& sNomeForm) {
    // The name is compared first, so closing a sheet that is not in front leaves the other
    // screen's record alone.
    if (gEstudo && gEstudo->TelaAtiva() == sNomeForm)
        gEstudo->EspecificarTelaAtiva(QString());
    Desativada();
    Status(2, QString());
    // Closed by the user: the study panel's command ("Estrutura do Estudo") runs, as from its
    // menu item.
    mdiPrincipal* w = mdiPrincipal::Instancia();
    // A close made by code must not run the command; only the user's own close does, and only
    // while the panel is visible.
    if (w && gMenu && !w->FechandoPorCodigo() && w->panZUV->isVisible())
        gMenu->FazOperacao(41);
}

void Status(int iPos, const QString& sTexto) {
    if (mdiPrincipal* w = mdiPrincipal::Instancia())
        w->InformaStatus(iPos, sTexto);
}

Carregando::Carregando() {
    Status(4, QStringLiteral("Carregando..."));
}

// Clearing in the destructor removes the text on every way out of the load, early returns and
// exceptions included.
Carregando::~Carregando() {
    Status(4, QString());
}

} // namespace MenusPlanilha

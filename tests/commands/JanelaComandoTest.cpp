#include "commands/JanelaComando.h"
#include "data/cls_Estudo.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/hazop/forms/frmEstudoGuias.h"
#include "shell/JanelasShell.h"
#include "shell/frmDadosUsuario.h"
#include "team_cost/forms/JanelasCusto.h"
#include "tests/commands/ComandoFixture.h"
#include "wizard/forms/JanelasAssistente.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

using zk::test::ComandoFixture;

// The windows the commands open, as listed: code, window, inputs, how shown.
struct JanelaListada {
    // The number passed to Faz, and the value the program's table must hold at the same position.
    int codigo;
    const char* janela;
    // Inputs as name=value pairs joined by ";", in the exact form Texto writes; empty when the
    // window takes none.
    const char* entradas;
    // Either "modal" or "non-modal"; the tests compare only with "modal", so a misspelt word would
    // count as non-modal.
    const char* modo;
};
// The order matters: the first test compares this list with JanelasComando() index by index, so a
// new window needs its row at the same position in both. Titles are UTF-8 and must match to the
// letter, including the two spellings "Consequências" and "Conseqüências".
const JanelaListada kListadas[] = {
    {80, "frmDadosEstudo", "", "modal"},
    {81, "frmCadSumario", "", "modal"},
    {82, "frmRisco", "", "modal"},
    {83, "frmCadEstudoMembros", "", "modal"},
    {84, "frmRevisaoInformacoes", "", "modal"},
    {87, "frmEstudoGuias", "peTipoGuia=2;psTitulo=Parâmetros", "modal"},
    {88, "frmEstudoGuias", "peTipoGuia=1;psTitulo=Palavras-Guia", "modal"},
    {89, "frmEstudoGuias", "peTipoGuia=3;psTitulo=Causas", "modal"},
    {90, "frmEstudoGuias", "peTipoGuia=4;psTitulo=Eventos / Consequências", "modal"},
    {91, "frmEstudoGuiasPHA", "peTipoGuia=1;psTitulo=Perigo / Evento", "modal"},
    {92, "frmEstudoGuiasPHA", "peTipoGuia=2;psTitulo=Causas", "modal"},
    {93, "frmEstudoGuiasPHA", "peTipoGuia=3;psTitulo=Consequências", "modal"},
    {94, "frmSetorFatores", "", "modal"},
    {109, "frmInformaParametrosPalavraGuia", "", "modal"},
    {110, "frmEstudoModosFalha", "", "modal"},
    {111, "frmCadCatFalhasEstudo", "", "modal"},
    {114, "frmDadosUsuario", "DadosExibir=2", "modal"},
    {117, "frmEstudoGuiasHACCP", "peTipoGuia=1;psTitulo=Perigos Biológicos", "modal"},
    {119, "frmEstudoGuiasWHATIF", "peTipoGuia=1;psTitulo=Eventos / Conseqüências", "modal"},
    {121, "frmEstudoGuiasHACCP", "peTipoGuia=2;psTitulo=Perigos Físicos", "modal"},
    {122, "frmEstudoGuiasHACCP", "peTipoGuia=3;psTitulo=Perigos Químicos", "modal"},
    {123, "frmEstudoGuiasHACCP", "peTipoGuia=4;psTitulo=Outros Perigos", "modal"},
    {124, "frmEstudoGuiasCHECKLIST", "psTitulo=Conformidades", "modal"},
    {125, "frmEstudoGuiasFMEA", "peTipoGuia=1;psTitulo=Eventos / Efeitos / Conseqüências", "modal"},
    {130, "frmCustoPessoas", "", "non-modal"},
    {131, "frmCustoOrganizacao", "", "non-modal"},
    {150, "frmDadosUsuario", "DadosExibir=1", "modal"},
    {152, "frmListaMembros", "", "modal"},
    {153, "frmCadGuias", "peTipoCadastroGuia=3", "modal"},
    {154, "frmCadGuias", "peTipoCadastroGuia=1", "modal"},
    {155, "frmCadGuias", "peTipoCadastroGuia=2", "modal"},
    {156, "frmCadCampos", "Metodologia=1", "modal"},
    {157, "frmCadGuiasPHA", "peTipoCadastroGuia=1", "modal"},
    {158, "frmCadGuiasPHA", "peTipoCadastroGuia=4", "modal"},
    {159, "frmCadGuiasPHA", "peTipoCadastroGuia=5", "modal"},
    {160, "frmCadGuiasPHA", "peTipoCadastroGuia=2", "modal"},
    {161, "frmCadGuiasPHA", "peTipoCadastroGuia=3", "modal"},
    {162, "frmCadCampos", "Metodologia=3", "modal"},
    {163, "frmCadFatoresPHA", "", "modal"},
    {164, "frmCadModosFalha", "", "modal"},
    {165, "frmCadCatFalhasDefault", "", "modal"},
    {166, "frmCadCampos", "Metodologia=4", "modal"},
    {167, "frmCusto", "", "non-modal"},
    {170, "frmCadCampos", "Metodologia=5", "modal"},
    {171, "frmCadGuiasWhatIf", "", "modal"},
    {172, "frmCadCampos", "Metodologia=6", "modal"},
    {173, "frmCadGuiasHACCP", "peTipoCadastroGuia=1", "modal"},
    {174, "frmCadGuiasHACCP", "peTipoCadastroGuia=2", "modal"},
    {175, "frmCadGuiasHACCP", "peTipoCadastroGuia=3", "modal"},
    {176, "frmCadGuiasHACCP", "peTipoCadastroGuia=4", "modal"},
    {177, "frmCadCampos", "Metodologia=7", "modal"},
    {178, "frmCadGuiasCHECKLIST", "", "modal"},
    {179, "frmCadGuiasFMEA", "", "modal"},
};

// Turns a window's inputs into the text form of the list, so that a mismatch prints readably. The
// map iterates in key order, which makes the result independent of the order in which inputs were
// set: psTitulo "Causas" and peTipoGuia 3 give "peTipoGuia=3;psTitulo=Causas". An empty map gives
// an empty text.
QString Texto(const QVariantMap& entradas) {
    QStringList partes;
    // Numeric inputs first, then the title, as the list writes them.
    for (auto it = entradas.begin(); it != entradas.end(); ++it)
        if (it.key() != "psTitulo")
            partes << it.key() + "=" + it.value().toString();
    // Tested apart from the loop because a title can be the only input, as for code 124, which
    // gives "psTitulo=Conformidades" with no leading separator.
    if (entradas.contains("psTitulo"))
        partes << "psTitulo=" + entradas.value("psTitulo").toString();
    return partes.join(';');
}

// Names of the windows inside the main window's area, in the order they were created. The name is
// read from the widget each frame holds, not from the frame itself.
QStringList Filhas(const mdiPrincipal& w) {
    QStringList nomes;
    for (QMdiSubWindow* sub : w.mdiArea->subWindowList())
        nomes << sub->widget()->objectName();
    return nomes;
}

TEST(CommandWindowTable, HoldsEveryListedWindowWithItsInputs) {
    const auto tabela = JanelasComando();
    // Stops the test on a different length, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(tabela.size(), std::size(kListadas));
    for (size_t i = 0; i < tabela.size(); ++i) {
        SCOPED_TRACE(kListadas[i].codigo);
        EXPECT_EQ(tabela[i].codigo, kListadas[i].codigo);
        EXPECT_EQ(QString(tabela[i].janela), QString(kListadas[i].janela));
        EXPECT_EQ(Texto(EntradasDe(tabela[i])), QString::fromUtf8(kListadas[i].entradas));
        EXPECT_EQ(tabela[i].modal, QString(kListadas[i].modo) == "modal");
        // Code 94 must be the one entry that asks for a sector description; the flag must be false
        // everywhere else.
        EXPECT_EQ(tabela[i].exigeSetorDesc, tabela[i].codigo == 94);
    }
}

using CommandWindows = ComandoFixture;

TEST_F(CommandWindows, EachCodeShowsItsWindowWithItsInputs) {
    Abre(CreateStudy("janelas.zuv", 1, {"Setor A"}));
    frmCadItens itens; // the active worksheet, for 94 and 109
    itens.psSetorDesc = "Setor A";
    gEstudo->SetTelaAtiva("frmCadItens");
    RegistraTodasFalsas();
    for (const JanelaListada& j : kListadas) {
        SCOPED_TRACE(j.codigo);
        // Both records are emptied on each pass, so the checks below see what this code alone did.
        feitas.clear();
        ui.clear();
        Faz(j.codigo);
        ASSERT_EQ(feitas.size(), 1);
        EXPECT_EQ(feitas[0].nome, QString(j.janela));
        EXPECT_EQ(Texto(feitas[0].entradas), QString::fromUtf8(j.entradas));
        EXPECT_FALSE(feitas[0].dicaLigada);
        EXPECT_TRUE(ui.messages.isEmpty());
        if (QString(j.modo) == "modal") {
            EXPECT_EQ(ui.dialogs, QList<QString>{j.janela});
        } else {
            EXPECT_TRUE(ui.dialogs.isEmpty());
            // A non-modal window stays open for the rest of the loop, so the check is that the
            // area contains it, not that it is the only one.
            EXPECT_TRUE(Filhas(*w).contains(j.janela));
            EXPECT_EQ(w->NomeJanelaAtiva(), QString(j.janela));
        }
        // The flag is static and outlives a worksheet, so a command that left it false would
        // affect the ones after it.
        EXPECT_TRUE(frmCadItens::bInformaDescricao);
    }
}

TEST_F(CommandWindows, AnOpenChildWindowComesToTheFrontInsteadOfASecondCopy) {
    RegistraTodasFalsas();
    Faz(167);
    Faz(130);
    Faz(167);
    EXPECT_EQ(feitas.size(), 2);
    // Still in creation order: bringing frmCusto forward changes the active window, not its place
    // in this list.
    EXPECT_EQ(Filhas(*w), (QStringList{"frmCusto", "frmCustoPessoas"}));
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCusto");
}

TEST_F(CommandWindows, FactorsOpenOnlyForTheWorksheetsSector) {
    Abre(CreateStudy("fatores.pha", 3, {"Setor A"}));
    RegistraTodasFalsas();
    Faz(94); // no worksheet was opened
    {
        // Lives only in this block, so it is gone before the worksheet with a sector is made.
        frmCadItens itens; // a worksheet that loaded no sector
        Faz(94);
    }
    EXPECT_TRUE(feitas.isEmpty());
    frmCadItens itens;
    // The sector is the one thing that differs from the refused attempt above, so it alone decides
    // that the window opens.
    itens.psSetorDesc = "Setor A";
    Faz(94);
    ASSERT_EQ(feitas.size(), 1);
    EXPECT_EQ(feitas[0].nome, "frmSetorFatores");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(CommandWindows, ACodeWhoseWindowIsNotRegisteredDoesNothing) {
    Abre(CreateStudy("vazio.zuv", 1, {"Setor A"}));
    frmCadItens itens;
    itens.psSetorDesc = "Setor A";
    gEstudo->SetTelaAtiva("frmCadItens");
    for (const JanelaListada& j : kListadas)
        Faz(j.codigo);
    // A code that is not in the list at all must be as silent as a listed one with no window
    // registered.
    Faz(254);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(frmCadItens::bInformaDescricao);
}

// The windows built so far, registered by their own subsystems as start-up does.
TEST_F(CommandWindows, ShellAndTeamWindowsOpenThroughTheirRegistration) {
    InstalaJanelasShell();
    InstalaJanelasCusto();
    Abre(CreateStudy("equipe.zuv", 1, {"Setor A"}));
    QList<int> modos;
    // Notes which mode the dialog was opened in, then ends it as cancelled. It is queued once
    // before each of the two commands that open frmDadosUsuario.
    auto lerModo = [&modos](QDialog& dlg) {
        if (auto* f = qobject_cast<frmDadosUsuario*>(&dlg))
            modos << f->DadosExibir;
        return int(QDialog::Rejected);
    };
    ui.dialogScripts.push_back(lerModo);
    Faz(150);
    ui.dialogScripts.push_back(lerModo);
    Faz(114);
    Faz(152);
    // The team window opens centred on the main window, not over its menu in the corner.
    w->setGeometry(50, 40, 760, 520);
    w->show();
    QPoint centroEquipe;
    ui.dialogScripts.push_back([&centroEquipe](QDialog& dlg) {
        centroEquipe = dlg.geometry().center();
        return int(QDialog::Rejected);
    });
    Faz(83);
    // Allows four pixels, across and down together, for rounding when the two centres are worked
    // out.
    EXPECT_LE((centroEquipe - w->geometry().center()).manhattanLength(), 4);
    EXPECT_EQ(ui.dialogs, (QList<QString>{"frmDadosUsuario", "frmDadosUsuario", "frmListaMembros",
                                          "frmCadEstudoMembros"}));
    // In the order run: code 150 opens with 1, then code 114 with 2.
    EXPECT_EQ(modos, (QList<int>{1, 2}));
    // The cost analyses open in a window of their own beside the main window, one at a time.
    Faz(167);
    Faz(167);
    EXPECT_TRUE(Filhas(*w).isEmpty());
    QList<QWidget*> custos;
    // Looked up among the application's top-level windows, because this window is not a child of
    // the main window's area. Hidden ones are skipped, so the count below covers only what the
    // user would see.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->objectName() == "frmCusto" && janela->isVisible())
            custos << janela;
    ASSERT_EQ(custos.size(), 1);
    EXPECT_TRUE(custos[0]->isWindow());
    // Closed here by hand, as it stands apart from the main window.
    custos[0]->close();
}

TEST_F(CommandWindows, StudyAndGuideWindowsOpenThroughTheirRegistration) {
    InstalaJanelasAssistente();
    InstalaJanelasHazop();
    Abre(CreateStudy("guias.zuv", 1, {"Setor A"}));
    Faz(109); // no worksheet: refused, nothing made
    EXPECT_EQ(ui.messages.size(), 1);
    Faz(80);
    Faz(81);
    Faz(82);
    QStringList guias;
    for (int codigo : {87, 88, 89, 90}) {
        ui.dialogScripts.push_back([&guias](QDialog& dlg) {
            // A dialog of another type adds nothing to the list, so the comparison of titles at
            // the end would fail.
            if (auto* f = qobject_cast<frmEstudoGuias*>(&dlg))
                guias << QString::number(f->peTipoGuia) + " " + f->psTitulo;
            return int(QDialog::Rejected);
        });
        Faz(codigo);
    }
    frmCadItens itens;
    gEstudo->SetTelaAtiva("frmCadItens");
    Faz(109);
    // The first, refused 109 left no entry; the one at the end comes from the second call, made
    // with a worksheet present.
    EXPECT_EQ(ui.dialogs, (QList<QString>{"frmDadosEstudo", "frmCadSumario", "frmRisco",
                                          "frmEstudoGuias", "frmEstudoGuias", "frmEstudoGuias",
                                          "frmEstudoGuias", "frmInformaParametrosPalavraGuia"}));
    EXPECT_EQ(guias, (QStringList{"2 Parâmetros", "1 Palavras-Guia", "3 Causas",
                                  "4 Eventos / Consequências"}));
}

} // namespace

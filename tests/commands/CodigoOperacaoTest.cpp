#include "commands/CodigoOperacao.h"
#include "commands/JanelaComando.h"
#include "commands/RecusaComando.h"
#include "data/cls_Estudo.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/shell/Shell.h"
#include "shell/MenuPrincipal.h"
#include "tests/commands/ComandoFixture.h"
#include "worksheet/forms/frmCadItens.h"

#include <QAction>
#include <QSet>

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

using zk::test::ComandoFixture;

// The list of live codes: code, the menu items that send it, the family.
struct CodigoListado {
    // Codes are unique and ascend through the list with gaps; 6, 43, 97 and 129 are among the
    // absent ones, and a test below feeds them to the dispatcher.
    int codigo;
    // Names are separated by one space, menu before menu2, because the text is compared whole with
    // what Menus() builds. Code 94 has two senders; 127 and 128 have none and use an empty string.
    const char* menus;
    const char* familia;
};
// Rows are matched with CodigosOperacao() by index, so order counts: a new code goes in at the
// same position in both tables, and the fixed total in the first test changes with it.
const CodigoListado kListados[] = {
    {1, "mnuArquivoNovo", "arquivo"},
    {2, "mnuArquivoAbrir", "arquivo"},
    {3, "mnuArquivoSalvar1", "arquivo"},
    {4, "mnuArquivoSalvarComo", "arquivo"},
    {5, "mnuArquivoFechar", "arquivo"},
    {7, "mnuArquivoImprimir", "arquivo"},
    {8, "mnuArquivo_Sair", "arquivo"},
    {20, "mnuEditarRecortar", "editar"},
    {21, "mnuEditarCopiar1", "editar"},
    {22, "mnuEditarColar1", "editar"},
    {23, "mnuEditarCopiarItem", "editar"},
    {24, "mnuEditarColarItem", "editar"},
    {25, "mnuEditarLocalizar", "editar"},
    {26, "mnuEditarSubstituir", "editar"},
    {27, "mnuEditarInserirSimbolo", "editar"},
    {40, "mnuExibirBarra", "exibir"},
    {41, "mnuExibirEstrutura", "exibir"},
    {42, "mnuExibirStatus", "exibir"},
    {44, "mnuExibirTamanhoIconesMedio", "exibir"},
    {45, "mnuExibirTamanhoIconesGrande", "exibir"},
    {46, "mnuExibirLegenda", "exibir"},
    {60, "mnuNavegarIrSetor", "navegacao"},
    {61, "mnuNavegarIdentificacaoEstudo", "navegacao"},
    {62, "mnuNavegarDadosEstudo", "navegacao"},
    {63, "mnuNavegarResultados", "navegacao"},
    {64, "mnuNavegarIrItem", "navegacao"},
    {65, "mnuNavegarInicioPlanilha", "navegacao"},
    {66, "mnuNavegarFimPlanilha", "navegacao"},
    {80, "mnuEstudoInformacoesIdentificacao", "janela"},
    {81, "mnuEstudoSumario", "janela"},
    {82, "mnuEstudoClassRisco", "janela"},
    {83, "mnuEstudoEquipe", "janela"},
    {84, "mnuEstudoRevisaoInfo", "janela"},
    {85, "mnuEstudoRevisaoAbrir", "navegacao"},
    {86, "mnuEstudoRevisaoFechar", "navegacao"},
    {87, "mnuEstudoHAZOPParametrosPalavrasGuias", "janela"},
    {88, "mnuEstudoHAZOPPalavrasGuia", "janela"},
    {89, "mnuEstudoHAZOPCausas", "janela"},
    {90, "mnuEstudoHAZOPEventosConsequencias", "janela"},
    {91, "mnuEstudoPHAPerigoEventos", "janela"},
    {92, "mnuEstudoPHACausas", "janela"},
    {93, "mnuEstudoPHAConsequencias", "janela"},
    {94, "mnuEstudoPHAFatores mnuEstudoDadosDadosGuiasPHAFatores", "janela"},
    {95, "mnuEstudoNovoSetor", "navegacao"},
    {96, "mnuEstudoDadosDadosNovoItem1", "navegacao"},
    {98, "mnuEstudoDadosDadosExcluirItem", "navegacao"},
    {99, "mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo", "guias"},
    {100, "mnuEstudoDadosDadosGuiasHAZOPCausas", "guias"},
    {101, "mnuEstudoDadosDadosGuiasHAZOPEventosConsequencias", "guias"},
    {102, "mnuEstudoDadosDadosGuiasPHAPerigoEvento", "guias"},
    {103, "mnuEstudoDadosDadosGuiasPHACausas", "guias"},
    {104, "mnuEstudoDadosDadosGuiasPHAConsequencias", "guias"},
    {105, "mnuEstudoDadosDadosRemanejar", "navegacao"},
    {106, "mnuEstudoDadosDadosConteudoRevi", "navegacao"},
    {107, "mnuEstudoDadosDadosComparacao", "navegacao"},
    {108, "mnuEstudoDadosDadosAuditoria", "navegacao"},
    {109, "mnuEstudoDadosDadosInfoDesvioPerigo", "janela"},
    {110, "mnuEstudoFMEAModosDeFalha", "janela"},
    {111, "mnuEstudoFMEACategoriaDeFalha", "janela"},
    {112, "mnuEstudoDadosDadosGuiasFMEAModosDeFalha", "guias"},
    {113, "mnuEstudoDadosDadosGuiasFMEACategoriasDeFalha", "guias"},
    {114, "mnuEstudoInformacoesProprietario", "janela"},
    {115, "mnuEstudoExcluirSetor", "navegacao"},
    {116, "mnuEstudoDadosDadosGuiasHACCPDefinirPCC", "guias"},
    {117, "mnuEstudoHACCPPerigo", "janela"},
    {118, "mnuEstudoDadosDadosGuiasHACCPPerigo", "guias"},
    {119, "mnuEstudoWhatIfEventosConsequencia", "janela"},
    {120, "mnuEstudoDadosDadosGuiasWHATIFEventosConsequencias", "guias"},
    {121, "mnuEstudoHACCPPerigosFisicos", "janela"},
    {122, "mnuEstudoHACCPPerigosQuimicos", "janela"},
    {123, "mnuEstudoHACCPPerigosOutros", "janela"},
    {124, "mnuEstudoCHECKLISTConformidades", "janela"},
    {125, "mnuEstudoFMEAEventEfeitConseq", "janela"},
    {126, "mnuEstudoDadosDadosGuiasFMEAEventEfeitConseq", "guias"},
    {127, "", "guias"},
    {128, "", "guias"},
    {130, "mnuEstudoAnaliseCustoPessoas", "janela"},
    {131, "mnuEstudoAnaliseCustoOrganizacao", "janela"},
    {150, "mnuFerramentasDadosUsuario", "janela"},
    {151, "mnuFerramentasApoio", "exibir"},
    {152, "mnuFerramentasListaMembros", "janela"},
    {153, "mnuFerramentasHAZOPBancoParametrosPalavrasGuia", "janela"},
    {154, "mnuFerramentasHAZOPBancoCausas", "janela"},
    {155, "mnuFerramentasHAZOPBancoEventosConsequencias", "janela"},
    {156, "mnuFerramentasHAZOPCampos", "janela"},
    {157, "mnuFerramentasPHAPerigoEvento", "janela"},
    {158, "mnuFerramentasPHAPerigo", "janela"},
    {159, "mnuFerramentasPHAEventos", "janela"},
    {160, "mnuFerramentasPHACausas", "janela"},
    {161, "mnuFerramentasPHAConsequencias", "janela"},
    {162, "mnuFerramentasPHACampos", "janela"},
    {163, "mnuFerramentasPHAFatores", "janela"},
    {164, "mnuFerramentasFMEAModosFalha", "janela"},
    {165, "mnuFerramentasFMEACategoriaFalha", "janela"},
    {166, "mnuFerramentasFMEACampos", "janela"},
    {167, "mnuFerramaentasAnaliseCusto", "janela"},
    {170, "mnuFerramentasHACCPCampos", "janela"},
    {171, "mnuFerramentasWhatIFBancoEventosConsequencias", "janela"},
    {172, "mnuFerramentasWhatIFCampos", "janela"},
    {173, "mnuFerramentasHACCPPerigosBiologicos", "janela"},
    {174, "mnuFerramentasHACCPPerigosFisicos", "janela"},
    {175, "mnuFerramentasHACCPPerigosQuimicis", "janela"},
    {176, "mnuFerramentasHACCPPerigosOutros", "janela"},
    {177, "mnuFerramentasCheckListCampos", "janela"},
    {178, "mnuFerramentasCheckListConformidades", "janela"},
    {179, "mnuFerramentasFMEAEventEfeitConseq", "janela"},
    {250, "mnuUtilidadesAutoSalvamento", "exibir"},
    {251, "mnuUtilidadesCompacta", "exibir"},
    {252, "mnuUtilidadesSegInsereSenha", "exibir"},
    {253, "mnuUtilidadesSegAlteraSenha", "exibir"},
    {254, "mnuUtilidadesBarraFerramentas", "exibir"},
    {301, "mnuAjudaConteudoAjuda", "exibir"},
    {302, "mnuAjudaIndice", "exibir"},
    {303, "mnuAjudaSobre", "exibir"},
    {304, "mnuAjudaExibirMensagemInicial", "exibir"},
    {305, "mnuAjudaSuporteTecnico", "exibir"},
};

QString Familia(FamiliaComando f) {
    switch (f) {
    case FamiliaComando::Arquivo:
        return "arquivo";
    case FamiliaComando::Exibir:
        return "exibir";
    case FamiliaComando::Editar:
        return "editar";
    case FamiliaComando::Navegacao:
        return "navegacao";
    case FamiliaComando::Guias:
        return "guias";
    case FamiliaComando::Janela:
        return "janela";
    }
    // Reached only by a value outside the six cases; the empty result matches no row, so the
    // comparison fails and shows it.
    return {};
}

// Joins the non-null senders with a space: one name gives just that name, two give "first second",
// and none gives an empty string, which equals the "" listed for 127 and 128.
QString Menus(const OperacaoDef& o) {
    QStringList menus;
    for (const char* m : {o.menu, o.menu2})
        if (m)
            menus << m;
    return menus.join(' ');
}

TEST(CodeTable, HoldsEveryListedCodeWithItsSendersAndFamily) {
    const auto tabela = CodigosOperacao();
    // Both size checks are fatal because the loop indexes the two tables together; with unequal
    // lengths it could read past the end of the shorter one.
    ASSERT_EQ(tabela.size(), std::size(kListados));
    // Catches a row added to or dropped from both tables at once, which the check above would let
    // through.
    ASSERT_EQ(tabela.size(), 116u);
    for (size_t i = 0; i < tabela.size(); ++i) {
        SCOPED_TRACE(kListados[i].codigo);
        EXPECT_EQ(tabela[i].codigo, kListados[i].codigo);
        EXPECT_EQ(Menus(tabela[i]), QString(kListados[i].menus));
        EXPECT_EQ(Familia(tabela[i].familia), QString(kListados[i].familia));
        // Compares addresses, not contents: the lookup has to return the table's own entry, so a
        // copy with equal fields fails.
        EXPECT_EQ(OperacaoPorCodigo(kListados[i].codigo), &tabela[i]);
    }
}

// Every code the main window can send is live or one of the named no-ops; every sender named by
// the table exists and sends that code.
TEST(CodeTable, CoversEveryCodeTheMainWindowSends) {
    const QSet<int> semAcao{43, 97};
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        SCOPED_TRACE(item.nome);
        if (item.tag) {
            // The tag holds the code as text. Text that is not a number becomes 0, which has no
            // table entry, so it fails here as an unknown code.
            const int tag = QString(item.tag).toInt();
            EXPECT_TRUE(OperacaoPorCodigo(tag) || semAcao.contains(tag)) << tag;
            if (item.codigo)
                EXPECT_EQ(item.codigo, tag);
        }
        if (item.codigo && !(item.flags & kSubmenu))
            EXPECT_TRUE(OperacaoPorCodigo(item.codigo) || semAcao.contains(item.codigo));
    }
    for (const OperacaoDef& o : CodigosOperacao()) {
        for (const char* menu : {o.menu, o.menu2}) {
            if (!menu)
                continue;
            const ItemMenuDef* item = ItemMenuPorNome(menu);
            // Fatal, since item is dereferenced next; a failure ends the whole test, leaving later
            // rows and the buttons unchecked.
            ASSERT_NE(item, nullptr) << menu;
            // codigo wins when it is nonzero; otherwise the number comes from the tag. With
            // neither, the result is 0 and the comparison fails.
            const int enviado = item->codigo ? item->codigo : QString(item->tag).toInt();
            EXPECT_EQ(enviado, o.codigo) << menu;
        }
    }
    // Buttons with another kind of action are skipped. Unlike menu items, a button may not send 43
    // or 97: its code needs a table entry.
    for (const BotaoDef& botao : BotoesBandas())
        if (botao.acao == AcaoBotao::Codigo)
            EXPECT_NE(OperacaoPorCodigo(botao.codigo), nullptr) << botao.toolbar << botao.chave;
}

using Dispatcher = ComandoFixture;

TEST_F(Dispatcher, DoesNothingForACodeWithoutAnAction) {
    RegistraTodasFalsas();
    // Covers gaps beside live codes (6 between 5 and 7, 129 between 128 and 130, 300 and 306
    // around 301 to 305), the two no-op menu codes, and zero, negative and extreme integers.
    for (int codigo : {0, 6, 43, 97, 129, 300, 306, 1000, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(codigo);
        // Starts from off so that the check after the call proves FazOperacao switched the hint
        // on, even though the code has no action.
        frmCadItens::bInformaDescricao = false;
        Faz(codigo);
        EXPECT_TRUE(frmCadItens::bInformaDescricao);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(feitas.isEmpty());
}

TEST_F(Dispatcher, TurnsTheFieldHintOffWhileACommandRunsAndOnAfterIt) {
    RegistraTodasFalsas();
    Faz(82);
    ASSERT_EQ(feitas.size(), 1);
    EXPECT_FALSE(feitas[0].dicaLigada);
    EXPECT_TRUE(frmCadItens::bInformaDescricao);
    EXPECT_EQ(static_cast<clsMenu*>(gMenu.get())->ItemMenuAtual(), 0);
}

TEST_F(Dispatcher, TurnsTheFieldHintBackOnWhenACommandRaisesAnError) {
    // Only this window is registered, under the name code 82 asks for, and its factory throws
    // before any window exists.
    Janelas().Formularios.insert(
        "frmRisco", [](const EntradasJanela&) -> QWidget* { throw std::runtime_error("falha"); });
    // The exception has to reach the caller, and the switch and the current item still have to be
    // reset on the way out.
    EXPECT_THROW(Faz(82), std::runtime_error);
    EXPECT_TRUE(frmCadItens::bInformaDescricao);
    EXPECT_EQ(static_cast<clsMenu*>(gMenu.get())->ItemMenuAtual(), 0);
}

// Clicking every menu item of the main window, with a study open, runs its code: the window of
// a form-opening code is made, and any message shown is one of the refusals.
TEST_F(Dispatcher, EveryMenuItemOfTheMainWindowRunsItsCodeOrShowsItsRefusal) {
    Abre(CreateStudy("menus.zuv", 1, {"Setor A"}));
    RegistraTodasFalsas();
    Janelas().ArquivoAjuda = zk::folder::helpFolder() + "/ajuda.html";
    QList<QUrl> abertas;
    // The opener collects URLs instead of launching anything. It holds a reference to the local
    // abertas, so it has to be removed before the test ends.
    zk::shell::setOpener([&abertas](const QUrl& url) {
        abertas << url;
        return true;
    });
    QSet<QString> recusas;
    for (const RecusaDef& r : RecusasComando())
        recusas << QString::fromUtf8(r.texto);
    // Closing the revision asks before it does anything.
    recusas << QString::fromUtf8("Deseja fechar a revisão atual ? \r\n\r\nAtenção, com a revisão "
                                 "fechada os dados só poderão ser visualizados ");
    // New, open, save as, close and exit change the study or end the program: tested apart.
    const QSet<int> aParte{1, 2, 4, 5, 8};
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        if (!item.codigo || (item.flags & kSubmenu) || aParte.contains(item.codigo))
            continue;
        SCOPED_TRACE(item.nome);
        ui.clear();
        feitas.clear();
        w->Menu(item.nome)->trigger();
        for (const auto& m : ui.messages)
            EXPECT_TRUE(recusas.contains(m.prompt)) << m.prompt.toStdString();
        if (const JanelaComandoDef* j = JanelaPorCodigo(item.codigo)) {
            // A message counts as a refusal, in which case no window is required; without one the
            // form must have been made exactly once.
            if (j->codigo != 94 && ui.messages.isEmpty()) // 94 waits for a worksheet
                EXPECT_EQ(feitas.size(), 1);
        }
        EXPECT_TRUE(frmCadItens::bInformaDescricao);
    }
    EXPECT_EQ(abertas.size(), 2); // help contents and index
    zk::shell::setOpener(nullptr);
}

} // namespace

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

// The list of live codes: code, the menu items that send it, the family's chapter.
struct CodigoListado {
    int codigo;
    const char* menus;
    const char* capitulo;
};
const CodigoListado kListados[] = {
    {1, "mnuArquivoNovo", "7.102"},
    {2, "mnuArquivoAbrir", "7.102"},
    {3, "mnuArquivoSalvar1", "7.102"},
    {4, "mnuArquivoSalvarComo", "7.102"},
    {5, "mnuArquivoFechar", "7.102"},
    {7, "mnuArquivoImprimir", "7.102"},
    {8, "mnuArquivo_Sair", "7.102"},
    {20, "mnuEditarRecortar", "7.104"},
    {21, "mnuEditarCopiar1", "7.104"},
    {22, "mnuEditarColar1", "7.104"},
    {23, "mnuEditarCopiarItem", "7.104"},
    {24, "mnuEditarColarItem", "7.104"},
    {25, "mnuEditarLocalizar", "7.104"},
    {26, "mnuEditarSubstituir", "7.104"},
    {27, "mnuEditarInserirSimbolo", "7.104"},
    {40, "mnuExibirBarra", "7.103"},
    {41, "mnuExibirEstrutura", "7.103"},
    {42, "mnuExibirStatus", "7.103"},
    {44, "mnuExibirTamanhoIconesMedio", "7.103"},
    {45, "mnuExibirTamanhoIconesGrande", "7.103"},
    {46, "mnuExibirLegenda", "7.103"},
    {60, "mnuNavegarIrSetor", "7.105"},
    {61, "mnuNavegarIdentificacaoEstudo", "7.105"},
    {62, "mnuNavegarDadosEstudo", "7.105"},
    {63, "mnuNavegarResultados", "7.105"},
    {64, "mnuNavegarIrItem", "7.105"},
    {65, "mnuNavegarInicioPlanilha", "7.105"},
    {66, "mnuNavegarFimPlanilha", "7.105"},
    {80, "mnuEstudoInformacoesIdentificacao", "7.107"},
    {81, "mnuEstudoSumario", "7.107"},
    {82, "mnuEstudoClassRisco", "7.107"},
    {83, "mnuEstudoEquipe", "7.107"},
    {84, "mnuEstudoRevisaoInfo", "7.107"},
    {85, "mnuEstudoRevisaoAbrir", "7.105"},
    {86, "mnuEstudoRevisaoFechar", "7.105"},
    {87, "mnuEstudoHAZOPParametrosPalavrasGuias", "7.107"},
    {88, "mnuEstudoHAZOPPalavrasGuia", "7.107"},
    {89, "mnuEstudoHAZOPCausas", "7.107"},
    {90, "mnuEstudoHAZOPEventosConsequencias", "7.107"},
    {91, "mnuEstudoPHAPerigoEventos", "7.107"},
    {92, "mnuEstudoPHACausas", "7.107"},
    {93, "mnuEstudoPHAConsequencias", "7.107"},
    {94, "mnuEstudoPHAFatores mnuEstudoDadosDadosGuiasPHAFatores", "7.107"},
    {95, "mnuEstudoNovoSetor", "7.105"},
    {96, "mnuEstudoDadosDadosNovoItem1", "7.105"},
    {98, "mnuEstudoDadosDadosExcluirItem", "7.105"},
    {99, "mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo", "7.106"},
    {100, "mnuEstudoDadosDadosGuiasHAZOPCausas", "7.106"},
    {101, "mnuEstudoDadosDadosGuiasHAZOPEventosConsequencias", "7.106"},
    {102, "mnuEstudoDadosDadosGuiasPHAPerigoEvento", "7.106"},
    {103, "mnuEstudoDadosDadosGuiasPHACausas", "7.106"},
    {104, "mnuEstudoDadosDadosGuiasPHAConsequencias", "7.106"},
    {105, "mnuEstudoDadosDadosRemanejar", "7.105"},
    {106, "mnuEstudoDadosDadosConteudoRevi", "7.105"},
    {107, "mnuEstudoDadosDadosComparacao", "7.105"},
    {108, "mnuEstudoDadosDadosAuditoria", "7.105"},
    {109, "mnuEstudoDadosDadosInfoDesvioPerigo", "7.107"},
    {110, "mnuEstudoFMEAModosDeFalha", "7.107"},
    {111, "mnuEstudoFMEACategoriaDeFalha", "7.107"},
    {112, "mnuEstudoDadosDadosGuiasFMEAModosDeFalha", "7.106"},
    {113, "mnuEstudoDadosDadosGuiasFMEACategoriasDeFalha", "7.106"},
    {114, "mnuEstudoInformacoesProprietario", "7.107"},
    {115, "mnuEstudoExcluirSetor", "7.105"},
    {116, "mnuEstudoDadosDadosGuiasHACCPDefinirPCC", "7.106"},
    {117, "mnuEstudoHACCPPerigo", "7.107"},
    {118, "mnuEstudoDadosDadosGuiasHACCPPerigo", "7.106"},
    {119, "mnuEstudoWhatIfEventosConsequencia", "7.107"},
    {120, "mnuEstudoDadosDadosGuiasWHATIFEventosConsequencias", "7.106"},
    {121, "mnuEstudoHACCPPerigosFisicos", "7.107"},
    {122, "mnuEstudoHACCPPerigosQuimicos", "7.107"},
    {123, "mnuEstudoHACCPPerigosOutros", "7.107"},
    {124, "mnuEstudoCHECKLISTConformidades", "7.107"},
    {125, "mnuEstudoFMEAEventEfeitConseq", "7.107"},
    {126, "mnuEstudoDadosDadosGuiasFMEAEventEfeitConseq", "7.106"},
    {127, "", "7.106"},
    {128, "", "7.106"},
    {130, "mnuEstudoAnaliseCustoPessoas", "7.107"},
    {131, "mnuEstudoAnaliseCustoOrganizacao", "7.107"},
    {150, "mnuFerramentasDadosUsuario", "7.107"},
    {151, "mnuFerramentasApoio", "7.103"},
    {152, "mnuFerramentasListaMembros", "7.107"},
    {153, "mnuFerramentasHAZOPBancoParametrosPalavrasGuia", "7.107"},
    {154, "mnuFerramentasHAZOPBancoCausas", "7.107"},
    {155, "mnuFerramentasHAZOPBancoEventosConsequencias", "7.107"},
    {156, "mnuFerramentasHAZOPCampos", "7.107"},
    {157, "mnuFerramentasPHAPerigoEvento", "7.107"},
    {158, "mnuFerramentasPHAPerigo", "7.107"},
    {159, "mnuFerramentasPHAEventos", "7.107"},
    {160, "mnuFerramentasPHACausas", "7.107"},
    {161, "mnuFerramentasPHAConsequencias", "7.107"},
    {162, "mnuFerramentasPHACampos", "7.107"},
    {163, "mnuFerramentasPHAFatores", "7.107"},
    {164, "mnuFerramentasFMEAModosFalha", "7.107"},
    {165, "mnuFerramentasFMEACategoriaFalha", "7.107"},
    {166, "mnuFerramentasFMEACampos", "7.107"},
    {167, "mnuFerramaentasAnaliseCusto", "7.107"},
    {170, "mnuFerramentasHACCPCampos", "7.107"},
    {171, "mnuFerramentasWhatIFBancoEventosConsequencias", "7.107"},
    {172, "mnuFerramentasWhatIFCampos", "7.107"},
    {173, "mnuFerramentasHACCPPerigosBiologicos", "7.107"},
    {174, "mnuFerramentasHACCPPerigosFisicos", "7.107"},
    {175, "mnuFerramentasHACCPPerigosQuimicis", "7.107"},
    {176, "mnuFerramentasHACCPPerigosOutros", "7.107"},
    {177, "mnuFerramentasCheckListCampos", "7.107"},
    {178, "mnuFerramentasCheckListConformidades", "7.107"},
    {179, "mnuFerramentasFMEAEventEfeitConseq", "7.107"},
    {250, "mnuUtilidadesAutoSalvamento", "7.103"},
    {251, "mnuUtilidadesCompacta", "7.103"},
    {252, "mnuUtilidadesSegInsereSenha", "7.103"},
    {253, "mnuUtilidadesSegAlteraSenha", "7.103"},
    {254, "mnuUtilidadesBarraFerramentas", "7.103"},
    {301, "mnuAjudaConteudoAjuda", "7.103"},
    {302, "mnuAjudaIndice", "7.103"},
    {303, "mnuAjudaSobre", "7.103"},
    {304, "mnuAjudaExibirMensagemInicial", "7.103"},
    {305, "mnuAjudaSuporteTecnico", "7.103"},
};

QString Capitulo(FamiliaComando f) {
    switch (f) {
    case FamiliaComando::Arquivo:
        return "7.102";
    case FamiliaComando::Exibir:
        return "7.103";
    case FamiliaComando::Editar:
        return "7.104";
    case FamiliaComando::Navegacao:
        return "7.105";
    case FamiliaComando::Guias:
        return "7.106";
    case FamiliaComando::Janela:
        return "7.107";
    }
    return {};
}

QString Menus(const OperacaoDef& o) {
    QStringList menus;
    for (const char* m : {o.menu, o.menu2})
        if (m)
            menus << m;
    return menus.join(' ');
}

TEST(CodeTable, HoldsEveryListedCodeWithItsSendersAndFamily) {
    const auto tabela = CodigosOperacao();
    ASSERT_EQ(tabela.size(), std::size(kListados));
    ASSERT_EQ(tabela.size(), 116u);
    for (size_t i = 0; i < tabela.size(); ++i) {
        SCOPED_TRACE(kListados[i].codigo);
        EXPECT_EQ(tabela[i].codigo, kListados[i].codigo);
        EXPECT_EQ(Menus(tabela[i]), QString(kListados[i].menus));
        EXPECT_EQ(Capitulo(tabela[i].familia), QString(kListados[i].capitulo));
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
            ASSERT_NE(item, nullptr) << menu;
            const int enviado = item->codigo ? item->codigo : QString(item->tag).toInt();
            EXPECT_EQ(enviado, o.codigo) << menu;
        }
    }
    for (const BotaoDef& botao : BotoesBandas())
        if (botao.acao == AcaoBotao::Codigo)
            EXPECT_NE(OperacaoPorCodigo(botao.codigo), nullptr) << botao.toolbar << botao.chave;
}

using Dispatcher = ComandoFixture;

TEST_F(Dispatcher, DoesNothingForACodeWithoutAnAction) {
    RegistraTodasFalsas();
    for (int codigo : {0, 6, 43, 97, 129, 300, 306, 1000, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(codigo);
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
    Janelas().Formularios.insert(
        "frmRisco", [](const EntradasJanela&) -> QWidget* { throw std::runtime_error("falha"); });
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
            if (j->codigo != 94 && ui.messages.isEmpty()) // 94 waits for a worksheet
                EXPECT_EQ(feitas.size(), 1);
        }
        EXPECT_TRUE(frmCadItens::bInformaDescricao);
    }
    EXPECT_EQ(abertas.size(), 2); // help contents and index
    zk::shell::setOpener(nullptr);
}

} // namespace

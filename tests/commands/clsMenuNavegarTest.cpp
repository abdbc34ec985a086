#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "tests/commands/PlanilhaComando.h"
#include "worksheet/forms/frmCadItensInserir.h"

#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

using namespace zk;
using NavigationCommands = zk::test::PlanilhaComando;

qint16 LinhaAtual(const CelvixLib::Celvix& flx) {
    qint16 row = 0, col = 0;
    flx.jvk_ReturnPosition(row, col);
    return row;
}

TEST_F(NavigationCommands, FirstAndLastRowDoNothingOnAnotherWindow) {
    Planilha(1, {"x1", "x2"}, 1, 5);
    flx->jvk_GoTo(3, 1);
    auto* outra = new QWidget;
    outra->setObjectName("frmRisco");
    w->MostraFilha(outra);
    Faz(66);
    Faz(65);
    EXPECT_EQ(LinhaAtual(*flx), 3);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(NavigationCommands, MoveItemAsksWithTheItemsPositionAndSkipsADeletedItem) {
    Planilha(1, {"x1"}, 1, 7);
    QString titulo;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        titulo = static_cast<frmCadItensInserir&>(dlg).psTitle;
        return 0;
    });
    flx->jvk_GoTo(7, 1);
    Faz(105);
    EXPECT_EQ(titulo, "Posição Atual: 7");
    EXPECT_EQ(flx->jvk_GetValue(7, 1), "r7c1");

    QString texto = "Item excluído";
    flx->jvk_MergeCells(6, texto, true);
    ui.clear();
    flx->jvk_GoTo(6, 0);
    Faz(105);
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(NavigationCommands, CellCommandsRefuseByTheCellsStateWithTheirTexts) {
    Planilha(1, {"x1", "x2"}, 2, 3);
    RegistraTodasFalsas();
    RegistraFalsa("frmCadItensCorrespondencia", true);
    QString texto = "Item excluído";
    flx->jvk_MergeCells(3, texto, true);
    flx->jvk_CellBackColor(2, 1, "12648384");
    struct Caso {
        int codigo;
        qint16 row;
        const char* mensagem; // null: the window opens
    };
    const Caso casos[] = {
        {106, 3, "Não é possível exibir a alteração do conteúdo em um item excluido."},
        {106, 1, "Este item não sofreu nenhuma alteração de conteúdo."},
        {107, 2, "Não existe comparação para um novo item."},
        {107, 3, nullptr}, // a deleted item is compared like any other
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo * 10 + caso.row);
        ui.clear();
        feitas.clear();
        flx->jvk_GoTo(caso.row, 1);
        Faz(caso.codigo);
        if (caso.mensagem) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | ui::vbInformation);
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
            EXPECT_TRUE(feitas.isEmpty());
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
            ASSERT_EQ(feitas.size(), 1);
            EXPECT_EQ(feitas[0].nome, "frmCadItensCorrespondencia");
            EXPECT_EQ(feitas[0].entradas.value("piRow").toInt(), 3);
        }
    }
}

TEST_F(NavigationCommands, CloseRevisionAnsweredNoOrCancelledChangesNothing) {
    Abre(CreateStudy("revisao.zuv", 1, {"Setor A"}, 2));
    const int revisoes = w->cboRevisao->count();
    const QString atual = gEstudo->PkeyRevisao();
    ASSERT_EQ(gEstudo->StatusRevisao(), 1);
    RegistraFalsa("frmDataFinalRevisao", true);

    ui.messageAnswers.push_back(ui::vbNo);
    Faz(86);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt,
              "Deseja fechar a revisão atual ? \r\n\r\nAtenção, com a revisão fechada os dados só "
              "poderão ser visualizados ");
    EXPECT_EQ(ui.messages[0].style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_TRUE(feitas.isEmpty());

    ui.clear();
    ui.messageAnswers.push_back(ui::vbYes); // the date dialog is then cancelled
    Faz(86);
    EXPECT_EQ(feitas.size(), 1);
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    EXPECT_EQ(gEstudo->PkeyRevisao(), atual);
    EXPECT_EQ(w->cboRevisao->count(), revisoes);
}

TEST_F(NavigationCommands, NewRevisionAfterTheLastWasClosedBecomesTheCurrentOpenOne) {
    Abre(CreateStudy("nova.zuv", 1, {"Setor A"}, 1));
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
    w->CarregaRevisoes();
    const int revisoes = w->cboRevisao->count();
    ui.clear();
    Faz(85);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(w->cboRevisao->count(), revisoes + 1);
    EXPECT_EQ(w->cboRevisao->currentIndex(), revisoes);
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    EXPECT_GT(gEstudo->PkeyRevisao(), QString("101"));
}

TEST_F(NavigationCommands, SectorWorksheetAsksBeforeDroppingTheOpenSheetsEdits) {
    Abre(CreateStudy("setor.zuv", 1, {"Setor A"}));
    if (gEstudo->PkeySetor().trimmed().isEmpty())
        gEstudo->SetPkeySetor(gEstudo->Database->GetField("seto_pkey", "setor", "1 = 1"));
    w->MostraFilha(new zk::test::PlanilhaNaoSalva("frmCadItens"));
    QStringList abertos;
    Janelas().PlanilhaItens = [&](const QString& setor, const QString& desc) -> QWidget* {
        abertos << setor + "|" + desc;
        auto* p = new QWidget;
        p->setObjectName("frmCadItens");
        return p;
    };
    ui.messageAnswers.push_back(ui::vbNo);
    Faz(62);
    EXPECT_TRUE(abertos.isEmpty());
    ui.messageAnswers.push_back(ui::vbYes);
    Faz(62);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], gEstudo->PkeySetor() + "|Setor A");
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
}

} // namespace

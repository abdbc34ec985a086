#include "tests/commands/ComandoFixture.h"

#include "commands/JanelaComando.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/forms/frmCadItens.h"

#include <QCloseEvent>
#include <QDialog>

namespace zk::test {

void ComandoFixture::SetUp() {
    ZuvFixture::SetUp();
    Janelas() = JanelasExternas{};
    InstalaMenu();
    gMenu = CriaMenuDispatcher();
    w = std::make_unique<mdiPrincipal>();
    w->Carrega();
    ui.clear();
}

void ComandoFixture::TearDown() {
    w.reset();
    Janelas() = JanelasExternas{};
    gMenu.reset();
    SetMenuDispatcherFactory(nullptr);
    frmCadItens::bInformaDescricao = true;
    ZuvFixture::TearDown();
}

void ComandoFixture::Abre(const QString& path) {
    QString p = path;
    w->Abre(p);
    ASSERT_EQ(gEstudo->FileName(), path);
    ui.clear();
}

void ComandoFixture::RegistraFalsa(const QString& nome, bool modal) {
    Janelas().Formularios.insert(nome, [this, nome, modal](const EntradasJanela& e) -> QWidget* {
        feitas.append({nome, e, frmCadItens::bInformaDescricao});
        QWidget* janela = modal ? new QDialog : new QWidget;
        janela->setObjectName(nome);
        return janela;
    });
}

void ComandoFixture::RegistraTodasFalsas() {
    for (const JanelaComandoDef& j : JanelasComando())
        RegistraFalsa(QString::fromLatin1(j.janela), j.modal);
    RegistraFalsa(QStringLiteral("frmBarraFerramentas"), true);
}

frmCadItens* ComandoFixture::AbrePlanilhaItens(const QString& sPkeySetor) {
    auto* itens = new frmCadItens;
    itens->psPkeySetor = sPkeySetor;
    itens->psSetorDesc = "Setor 1";
    itens->Carrega();
    w->MostraFilha(itens);
    gEstudo->SetTelaAtiva("frmCadItens");
    return itens;
}

void PlanilhaNaoSalva::closeEvent(QCloseEvent* e) {
    if (ui::MsgBox("Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?",
                   ui::vbYesNo | ui::vbQuestion, "ZUV - KEL") == ui::vbNo)
        e->ignore();
    else
        e->accept();
}

} // namespace zk::test

#include "tests/commands/ComandoFixture.h"

#include "commands/JanelaComando.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/DescartaJanelas.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace zk::test {

void ComandoFixture::SetUp() {
    ZuvFixture::SetUp();
    Janelas() = JanelasExternas{};
    InstalaMenu();
    gMenu = CriaMenuDispatcher();
    w = std::make_unique<mdiPrincipal>();
    w->Carrega();
    // Drops whatever start-up recorded, so a test sees only its own messages.
    ui.clear();
}

void ComandoFixture::TearDown() {
    // The window goes first, while the dispatcher it may call still exists.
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
    // A failure here returns from Abre only; the calling test carries on.
    ASSERT_EQ(gEstudo->FileName(), path);
    ui.clear();
}

void ComandoFixture::RegistraFalsa(const QString& nome, bool modal) {
    // The lambda keeps this, so the entry must not outlive the fixture; TearDown empties the
    // table.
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

void ComandoFixture::Banda(const char* banda, const char* chave) {
    QAction* a = w->Botao(QString::fromLatin1(banda), QString::fromLatin1(chave));
    if (!a) {
        ADD_FAILURE() << "no button " << banda << "/" << chave;
        return;
    }
    a->trigger();
}

void ComandoFixture::Entrada(const char* chave) {
    QAction* novo = w->Botao(QStringLiteral("tbarItens"), QStringLiteral("NOVO"));
    if (novo && novo->menu())
        for (QAction* a : novo->menu()->actions())
            if (a->property("Key").toString() == QLatin1String(chave))
                a->trigger();
}

void ComandoFixture::ClicaNo(const QString& chave) {
    for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == chave) {
            // The signal is emitted directly, without a mouse event, and only for the first node
            // with that key.
            emit w->trvEstudo->itemClicked(*it, 0);
            return;
        }
    ADD_FAILURE() << "no tree node " << chave.toStdString();
}

void ComandoFixture::DescartaPlanilhas() {
    // Marked as saved first, so that closing asks nothing.
    if (frmCadItens* itens = frmCadItens::Aberta())
        itens->SetItensSalvos(true);
    if (frmResultados* res = frmResultados::Aberta())
        res->bResultadosSalvos = true;
    if (w)
        DescartaJanelas(*w);
    // Carries out pending deleteLater() calls at once instead of leaving them for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlanilhaNaoSalva::closeEvent(QCloseEvent* e) {
    // Any answer but No lets the sheet close.
    if (ui::MsgBox("Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?",
                   ui::vbYesNo | ui::vbQuestion, "ZUV - KEL") == ui::vbNo)
        e->ignore();
    else
        e->accept();
}

} // namespace zk::test

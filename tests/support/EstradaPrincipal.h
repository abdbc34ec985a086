#pragma once

#include "commands/clsMenu.h"
#include "data/cls_Estudo.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

namespace zk::test {

// The main window over a study file with one sector, as the program opens it: the dispatcher,
// the worksheet's windows and the methodology's windows installed. Base makes the study and
// names its file (path).
template <class Base> class EstradaSobre : public Base {
protected:
    // Adds the sector descricao to the open study, closes it and opens it in the main window
    // with instala's windows.
    void AbreComSetor(const QString& descricao, const std::function<void()>& instala) {
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = descricao;
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
        gEstudo->FecharEstudo();

        Janelas() = JanelasExternas{};
        InstalaJanelasPlanilha();
        InstalaMenu();
        gMenu = CriaMenuDispatcher();
        instala();
        w = std::make_unique<mdiPrincipal>();
        w->Carrega();
        w->show();
        Abre();
    }
    // Closes the main window and takes back what AbreComSetor installed.
    void FechaJanela() {
        if (frmCadItens* itens = frmCadItens::Aberta())
            itens->SetItensSalvos(true);
        if (w)
            for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
                delete sub;
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Janelas() = JanelasExternas{};
        gMenu.reset();
        SetMenuDispatcherFactory(nullptr);
        frmCadItens::bInformaDescricao = true;
    }
    void Abre() {
        QString p = this->path;
        w->Abre(p);
        ASSERT_EQ(gEstudo->FileName(), this->path);
        this->ui.clear();
    }
    // The sector's worksheet, opened from the study tree.
    frmCadItens* AbrePlanilha() {
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == "DE" + setor)
                emit w->trvEstudo->itemClicked(*it, 0);
        frmCadItens* itens = frmCadItens::Aberta();
        EXPECT_NE(itens, nullptr);
        this->ui.clear();
        return itens;
    }
    // Saves with the Save command, closes the study and opens it again with its worksheet.
    frmCadItens* SalvaFechaReabre(frmCadItens& itens) {
        gMenu->FazOperacao(3);
        EXPECT_TRUE(itens.bItensSalvos());
        gMenu->FazOperacao(5);
        EXPECT_EQ(gEstudo->EstudoAtual(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Abre();
        return AbrePlanilha();
    }

    QString setor;
    std::unique_ptr<mdiPrincipal> w;
};

// A fixture whose test names the study file.
class ComArquivo : public ZuvFixture {
protected:
    QString path;
};

// A methodology's road as a user walks it: a study made with the wizard (the test walks the
// pages), one sector, then the study opened in the main window.
class EstradaPrincipal : public EstradaSobre<ComArquivo> {
protected:
    // Creates the study through the wizard for peTipoEstudo, walking its pages with paginas,
    // then adds the sector and opens the study in the main window with instala's windows.
    void Prepara(int peTipoEstudo, const std::function<void(frmHAZOPCadEstudo&)>& paginas,
                 const std::function<void()>& instala) {
        {
            frmHAZOPCadEstudo frm;
            ConfiguraAssistente(frm);
            frm.MostraEstudo = [](const QString& sArquivo) { gEstudo->AbrirEstudo(sArquivo); };
            frm.peTipoEstudo = peTipoEstudo;
            ui.fileAnswers.push_back(path);
            ui.dialogScripts.push_front([&paginas](QDialog& dlg) {
                QApplication::setActiveWindow(&dlg);
                auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
                paginas(f);
                for (int i = 0; i < 8 && f.isVisible(); ++i)
                    f.cmdProximo->click();
                return dlg.result();
            });
            ASSERT_EQ(zk::ui::ShowModal(frm), QDialog::Accepted);
        }
        ASSERT_EQ(gEstudo->EstudoAtual(), peTipoEstudo);
        AbreComSetor("Setor da estrada", instala);
    }
    void TearDown() override {
        FechaJanela();
        KeepOutput(path);
        ZuvFixture::TearDown();
    }
};

} // namespace zk::test

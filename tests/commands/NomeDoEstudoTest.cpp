// What a study's file name does on the roads that name a study: the command line, Arquivo >
// Abrir, a recent file, a drop on the window, Salvar Como and a new study.
#include "data/ArquivosRecentes.h"
#include "data/ErrorReporter.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/wizard/TelaAssistente.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "wizard/forms/frmSelecionaMetodologia.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

#include <string>

#include <unistd.h>

namespace {

using zk::test::ComandoFixture;

class NomeDoEstudo : public ComandoFixture {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaAssistenteNovoEstudo();
        antes_ = QDir::currentPath();
        SetErrorReporter(this, [this](int n, const QString& d) {
            erros << QStringLiteral("%1: %2").arg(n).arg(d);
        });
    }
    void TearDown() override {
        ReleaseErrorReporter(this);
        QDir::setCurrent(antes_);
        ComandoFixture::TearDown();
    }

    // Arquivo > Novo: a HAZOP study through the whole wizard, saved as sArquivo.
    void NovoPeloAssistente(const QString& sArquivo) {
        ui.dialogScripts.push_back([](QDialog& dlg) {
            static_cast<frmSelecionaMetodologia&>(dlg).cmdHazop->click();
            return dlg.result();
        });
        ui.dialogScripts.push_back([](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
            zk::test::CaminhaAteCriar(f);
            // A refused name keeps the wizard on its last page.
            if (f.result() != QDialog::Accepted)
                f.reject();
            return dlg.result();
        });
        ui.fileAnswers.push_back(sArquivo);
        Faz(1);
    }
    // Arquivo > Abrir, the dialog answered with sArquivo.
    void PeloAbrir(const QString& sArquivo) {
        ui.fileAnswers.push_back(sArquivo);
        Faz(2);
    }
    // Arquivo > Salvar Como of the study at sAberto, the dialog answered with sArquivo.
    void SalvaComo(const QString& sAberto, const QString& sArquivo) {
        Abre(sAberto);
        ui.fileAnswers.push_back(sArquivo);
        Faz(4);
    }
    // A file dropped on the main window, as the desktop's file manager drops it.
    void Solta(const QString& sArquivo) {
        QMimeData dados;
        dados.setUrls({QUrl::fromLocalFile(sArquivo)});
        QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(w.get(), &entra);
        QDropEvent solta(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &solta);
    }
    QStringList Avisos() const {
        QStringList t;
        for (const auto& m : ui.messages)
            t << m.prompt;
        return t + erros;
    }
    void Limpa() {
        ui.clear();
        erros.clear();
    }
    QStringList erros; // what reached the error window: its code and description

private:
    QString antes_;
};

// A study named relative to the folder the program runs in is listed by its whole path, on
// every road that lists a study, and that entry opens it again from a start in another folder.
TEST_F(NomeDoEstudo, ARelativeNameIsListedWholeOnEveryRoadAndOpensFromAnotherFolder) {
    ASSERT_TRUE(QDir().mkpath(folder.file("estudos")));
    ASSERT_TRUE(QDir().mkpath(folder.file("outra")));
    const QString raiz = QFileInfo(folder.file("estudos")).canonicalFilePath();
    const QString aberto = CreateStudy("aberto.zuv", 1, {"Setor A"});
    const struct {
        const char* estrada;
        const char* arquivo;
        bool existe; // the road opens a study already there
        std::function<void(const QString&)> segue;
    } estradas[] = {
        {"command line", "linha.zuv", true, [&](const QString& p) { w->Carrega(p); }},
        {"Arquivo > Abrir", "abrir.zuv", true, [&](const QString& p) { PeloAbrir(p); }},
        {"dropped on the window", "solto.zuv", true, [&](const QString& p) { Solta(p); }},
        {"Salvar Como", "copia.zuv", false, [&](const QString& p) { SalvaComo(aberto, p); }},
        {"Arquivo > Novo", "novo.zuv", false, [&](const QString& p) { NovoPeloAssistente(p); }},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.estrada);
        const QString inteiro = raiz + "/" + e.arquivo;
        if (e.existe)
            CreateStudy(QStringLiteral("estudos/") + e.arquivo, 1, {"Setor A"});
        QDir::setCurrent(raiz);
        Limpa();
        e.segue(e.arquivo);
        EXPECT_EQ(Avisos(), QStringList());
        ASSERT_NE(gEstudo->EstudoAtual(), 0);
        EXPECT_EQ(mod_Generic::ArquivosRecentes(gZuv->Database).value(0), inteiro);
        Faz(5);

        // The next start, from another folder, opens it from the list.
        QDir::setCurrent(folder.file("outra"));
        w->CarregaArquivosRecentes();
        w->mnuArquivoSep1_Click(1);
        EXPECT_EQ(Avisos(), QStringList());
        EXPECT_EQ(gEstudo->FileName(), inteiro);
        EXPECT_EQ(mod_Generic::ArquivosRecentes(gZuv->Database).count(inteiro), 1);
        Faz(5);
    }
}

} // namespace

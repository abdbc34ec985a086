/*
 * Runs the File menu's commands by number through Faz against real study files, then checks which
 * study is open, what was asked or told and what lies on disk. A test queues its replies in
 * ui.fileAnswers and ui.messageAnswers before the command and reads the recorded requests and
 * messages after it; a file request with no reply queued counts as cancelled. The open study is
 * the shared gEstudo, so its FileName and EstudoAtual show what the last command left behind.
 * Hooks set in Janelas() stand in for the sheet's save, the methodology choice and printing.
 */
#include "data/ArquivosRecentes.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/cls_Zuv.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/OutroUsuario.h"
#include "tests/support/ProcessoFilho.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace zk;
using zk::test::ComandoFixture;
using zk::test::PlanilhaNaoSalva;

// Description and patterns alternate between bars. The text also ends in a bar, and that empty
// last piece must not turn into a filter of its own.
const QString kAbrirListado = QString::fromUtf8(
    "Todos os arquivos do ZUV-KEL|*.zuv;*.pha;*.fme;*.hac;*.whf;*.chl|ZUV File|*.zuv|PHA "
    "File|*.pha|FMEA File|*.fme|HACCP File|*.hac|CHECK-LIST File|*.chl|");

// A file that cannot be opened gives the same empty bytes as an empty file, so this alone does not
// tell the two apart.
QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the company through the open study's own connection. The studies made here carry "Empresa
// " and the file name they were created with, so after a copy the text still names the original
// and shows where the data came from.
QString Empresa() {
    return gEstudo->Database->GetField("estu_empresa", "estudo", QString());
}

using FileCommands = ComandoFixture;

TEST(CommonDialogFilter, TurnsBarSeparatedPairsIntoQtsForm) {
    // The semicolons between patterns become spaces and the pairs are joined by ";;": six pairs go
    // in and six filters come out, with nothing after the last one.
    EXPECT_EQ(ui::QtFilter(kAbrirListado),
              "Todos os arquivos do ZUV-KEL (*.zuv *.pha *.fme *.hac *.whf *.chl);;ZUV File "
              "(*.zuv);;PHA File (*.pha);;FMEA File (*.fme);;HACCP File (*.hac);;CHECK-LIST File "
              "(*.chl)");
    // The spaces around the bar are trimmed, so they reach neither the description nor the
    // pattern.
    EXPECT_EQ(ui::QtFilter("WHAT-IF File | *.whf"), "WHAT-IF File (*.whf)");
    EXPECT_EQ(ui::QtFilter(""), "");
}

TEST_F(FileCommands, OpenCancelledChangesNothingAndAChosenFileOpens) {
    const QString a = CreateStudy("a.zuv", 1, {"Setor A"});
    const QString b = CreateStudy("b.pha", 3, {"Setor B"});
    Abre(a);
    // No file reply is queued here, so the request is recorded and the command ends as a cancelled
    // one.
    Faz(2);
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].filter, ui::QtFilter(kAbrirListado));
    EXPECT_TRUE(ui.fileRequests[0].fileName.isEmpty());
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_EQ(gEstudo->EstudoAtual(), 1);

    ui.fileAnswers.push_back(b);
    Faz(2);
    EXPECT_EQ(gEstudo->FileName(), b);
    // The current study's number comes from the file just opened: b.pha was created with 3, a.zuv
    // with 1.
    EXPECT_EQ(gEstudo->EstudoAtual(), 3);
}

// A study this user may not read is refused by one check and told the same way on every road
// to it: the command line, Arquivo > Abrir and the recent files. Permissions do not bind root:
// as root the roads run in a child process that has become an unprivileged user.
TEST_F(FileCommands, AStudyThisUserMayNotReadIsToldSoOnEveryRoad) {
    // The reason for skipping matters only as root. An ordinary user is already bound by the
    // file's mode and needs no child process.
    if (const QString motivo = zk::test::SemFilho(); ::geteuid() == 0 && !motivo.isEmpty())
        GTEST_SKIP() << "as root the roads need a child process: " << motivo.toStdString();
    const QString path = CreateStudy("f.hac", 5, {"Setor A"});
    Abre(path);
    Faz(5); // closed again, it stays among the recent files
    ASSERT_EQ(gEstudo->EstudoAtual(), 0);
    // A start with auto-save on writes no setting, which that user could not.
    ASSERT_TRUE(gZuv->SetMinutosAutoSalvamento("10"));
    // The folder is opened to other users so that they can reach the file. The refusal then comes
    // from the file's own mode, set to 0 next, and not from a folder they cannot enter.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    ui.clear();
    // As root the lambda runs in a child process, whose changes to ui and gEstudo are not seen
    // here. What it saw is therefore gathered as text and returned, and the expectations are
    // checked outside.
    const std::optional<QString> ditos = zk::test::ComoOutroUsuario([&] {
        QStringList vistos;
        // Labels what one road said, notes a study that opened in spite of the mode, and clears ui
        // so that the next road starts with no messages.
        auto colhe = [&](const char* estrada) {
            for (const auto& m : ui.messages)
                vistos << QString(estrada) + ": " + m.prompt;
            if (gEstudo->EstudoAtual() != 0)
                vistos << QString(estrada) + ": opened";
            ui.clear();
        };
        w->Carrega(path);
        colhe("command line");
        ui.fileAnswers.push_back(path);
        Faz(2);
        colhe("Arquivo > Abrir");
        // Entry 1 of the recent files is the study closed above, the last one used.
        w->mnuArquivoSep1_Click(1);
        colhe("recent file");
        return vistos.join('\n');
    });
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    // Both modes are put back before this check, which may end the test early.
    ASSERT_TRUE(ditos.has_value()) << "no unprivileged user to run the roads as";
    const QString recusa = "Não foi possível abrir o arquivo de estudo 'f.hac'.\n\nO arquivo \"" +
                           QDir::toNativeSeparators(path) +
                           "\" não pode ser lido: não há permissão de leitura.";
    QStringList esperados;
    for (const char* estrada : {"command line", "Arquivo > Abrir", "recent file"})
        esperados << QString(estrada) + ": " + recusa;
    // One comparison of the joined text covers the order of the roads, the wording, and that no
    // road spoke twice or opened the study.
    EXPECT_EQ(*ditos, esperados.join('\n')) << ditos->toStdString();
}

TEST_F(FileCommands, SaveAsOffersTheFilterOfTheStudysMethodology) {
    struct Caso {
        int estudo;
        const char* filtro;
    };
    // Studies 1 and 2 share the ZUV filter; the other five have one each.
    const Caso casos[] = {
        {1, "ZUV File | *.zuv"},        {2, "ZUV File | *.zuv"},   {3, "PHA File | *.pha"},
        {4, "FMEA File | *.fme"},       {5, "HACCP File | *.hac"}, {6, "WHAT-IF File | *.whf"},
        {7, "CHECK-LIST File | *.chl"},
    };
    const QString a = CreateStudy("filtro.zuv", 1);
    Abre(a);
    const QByteArray antes = Conteudo(a);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estudo);
        ui.clear();
        // Changes the current methodology while the same file stays open, so the filter asked for
        // has to follow the number and not the file's extension, which is .zuv throughout.
        gEstudo->SetEstudoAtual(c.estudo);
        Faz(4); // cancelled
        ASSERT_EQ(ui.fileRequests.size(), 1);
        EXPECT_EQ(ui.fileRequests[0].filter, ui::QtFilter(c.filtro));
        EXPECT_TRUE(ui.messages.isEmpty());
    }
    gEstudo->SetEstudoAtual(1);
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_TRUE(gEstudo->Database->Connected());
    // Seven cancelled requests must leave the file the same byte for byte.
    EXPECT_EQ(Conteudo(a), antes);
}

TEST_F(FileCommands, SaveAsOntoANewNameContinuesOnTheCopyWithTheActiveSheetsEdits) {
    const QString a = CreateStudy("original.zuv", 1, {"Setor A"});
    Abre(a);
    QString salvaEm;
    // Notes which file is open at the moment the sheet is saved, which shows whether the save
    // comes before or after the change to the copy.
    Janelas().SalvaTelaAtiva = [&salvaEm] { salvaEm = gEstudo->FileName(); };
    const QString b = folder.file("copia.zuv");
    ui.fileAnswers.push_back(b);
    Faz(4);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(gEstudo->FileName(), b);
    EXPECT_EQ(salvaEm, b); // the sheet is saved into the copy, not the original
    // The copy keeps the company text written under the original's name, so the data was carried
    // over and not created anew.
    EXPECT_EQ(Empresa(), "Empresa original.zuv");
    EXPECT_EQ(gEstudo->EstudoAtual(), 1);
    EXPECT_TRUE(QFileInfo(a).size() > 0);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - copia.zuv");
    test::KeepOutput(b);
}

TEST_F(FileCommands, SaveAsAddsTheMethodologysExtensionOpensTheCopyAndListsItAsRecent) {
    const struct {
        int estudo;
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {1, "linha_reator_v2", "linha_reator_v2.zuv"},
        {3, "analise", "analise.pha"},
        {1, "com.ponto", "com.ponto.zuv"}, // a dot inside the name is no extension
        {1, "caixa.ZUV", "caixa.ZUV"},     // the methodology's own, in any case, is kept
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        ui.clear();
        // The source ends in .x, so the extension added can only come from the methodology: study
        // 3 with "analise" typed must give analise.pha.
        const QString a = CreateStudy(QStringLiteral("origem%1.x").arg(c.estudo), c.estudo);
        Abre(a);
        ui.fileAnswers.push_back(folder.file(c.digitado));
        Faz(4);
        const QString esperado = folder.file(c.gravado);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_EQ(gEstudo->FileName(), esperado);
        EXPECT_TRUE(QFileInfo(esperado).size() > 0);
        EXPECT_EQ(mod_Generic::ArquivosRecentes(gZuv->Database).value(0), esperado);
        // Entries waiting for deletion are still children of the window, and findChild could
        // return an old one that holds the previous round's path.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old entries
        const auto* recente = w->findChild<QAction*>("mnuArquivoSep1_1");
        ASSERT_NE(recente, nullptr);
        EXPECT_EQ(recente->data().toString(), esperado);
    }
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAsksAndNoKeepsEverything) {
    const QString outro = CreateStudy("outro.zuv", 1, {"Outro"});
    const QString a = CreateStudy("meu.zuv", 1, {"Setor A"});
    Abre(a);
    // Counts the sheet's saves: a refused replacement must cause none, an accepted one exactly
    // one.
    int salvas = 0;
    Janelas().SalvaTelaAtiva = [&salvas] { ++salvas; };
    const QByteArray antes = Conteudo(outro);

    ui.fileAnswers.push_back(outro);
    ui.messageAnswers.push_back(ui::vbNo);
    Faz(4);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Deseja substituir o arquivo existente?");
    EXPECT_EQ(ui.messages[0].style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_EQ(Conteudo(outro), antes);
    EXPECT_EQ(salvas, 0);

    ui.clear();
    ui.fileAnswers.push_back(outro);
    ui.messageAnswers.push_back(ui::vbYes);
    Faz(4);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(gEstudo->FileName(), outro);
    // The file replaced now holds the data of meu.zuv, not what it was created with.
    EXPECT_EQ(Empresa(), "Empresa meu.zuv");
    EXPECT_EQ(salvas, 1);
    EXPECT_TRUE(QFileInfo::exists(a));
}

TEST_F(FileCommands, SaveAsOntoTheOpenFileIsRefused) {
    const QString a = CreateStudy("proprio.zuv", 1);
    Abre(a);
    const QByteArray antes = Conteudo(a);
    // The "./" makes the path differ as text from the open file's, though both lead to the same
    // file, so comparing the strings as typed would miss it.
    ui.fileAnswers.push_back(QDir(folder.path()).filePath("./proprio.zuv"));
    Faz(4);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].style, ui::vbInformation);
    EXPECT_TRUE(ui.messages[0].prompt.contains("próprio estudo aberto"));
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_TRUE(gEstudo->Database->Connected());
    EXPECT_EQ(Conteudo(a), antes);
}

TEST_F(FileCommands, AFailedCopyLeavesTheOriginalOpen) {
    const QString a = CreateStudy("fica.zuv", 1, {"Setor A"});
    Abre(a);
    int salvas = 0;
    Janelas().SalvaTelaAtiva = [&salvas] { ++salvas; };
    const QString somenteLeitura = folder.file("somente-leitura");
    ASSERT_TRUE(QDir().mkpath(somenteLeitura));
    QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::ExeOwner);
    // The super-user writes into a read-only folder; a missing folder stops everyone.
    QStringList destinos{folder.file("nao-existe/copia.zuv")};
    if (geteuid() != 0)
        destinos << somenteLeitura + "/copia.zuv";
    for (const QString& destino : destinos) {
        SCOPED_TRACE(destino.toStdString());
        ui.clear();
        ui.fileAnswers.push_back(destino);
        Faz(4);
        // Either a message or a dialog will do; what matters is that the failure does not pass in
        // silence.
        EXPECT_FALSE(ui.messages.isEmpty() && ui.dialogs.isEmpty()); // the failure is said
        EXPECT_EQ(gEstudo->FileName(), a);
        EXPECT_EQ(gEstudo->EstudoAtual(), 1);
        EXPECT_EQ(Empresa(), "Empresa fica.zuv");
        // The sheet's edits are saved only once the copy is in place, so a failed copy must not
        // have started that save.
        EXPECT_EQ(salvas, 0);
        EXPECT_FALSE(QFileInfo::exists(destino));
    }
    QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FileCommands, CloseEmptiesTheWindowAndDoesNothingWithoutAStudy) {
    Faz(5);
    EXPECT_TRUE(ui.messages.isEmpty());
    Abre(CreateStudy("fechar.zuv", 1, {"Setor A"}));
    // The tree must hold something first, or finding it empty after the close would prove nothing.
    ASSERT_GT(w->trvEstudo->topLevelItemCount(), 0);
    Faz(5);
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    EXPECT_EQ(w->trvEstudo->topLevelItemCount(), 0);
    EXPECT_TRUE(w->panZUV->isHidden());
    EXPECT_FALSE(w->Menu("mnuExibirEstrutura")->isChecked());
    EXPECT_FALSE(w->Botao("tBarFile", "TreeView")->isChecked());
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(FileCommands, CloseAndExitStopWhenAnUnsavedSheetIsKept) {
    const QString a = CreateStudy("sair.zuv", 1, {"Setor A"});
    Abre(a);
    w->show();
    // The window is shown above so that isVisible can later tell whether Exit closed it. This
    // child is the unsaved sheet both commands must ask about.
    w->MostraFilha(new PlanilhaNaoSalva("frmCadItens"));

    ui.messageAnswers.push_back(ui::vbNo);
    Faz(5);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_EQ(gEstudo->EstudoAtual(), 1);
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 1);

    ui.messageAnswers.push_back(ui::vbNo);
    Faz(8);
    // The list is not cleared between the commands: one question from Close and one from Exit make
    // 2.
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 1);

    // Yes lets the sheet go, and the same Exit command now closes the window.
    ui.messageAnswers.push_back(ui::vbYes);
    Faz(8);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FileCommands, SaveShowsItsStatusWhileTheActiveSheetIsSaved) {
    QString durante;
    // Reads panel 4 from inside the save, the one moment its text should stand there; after the
    // command it must be empty again.
    Janelas().SalvaTelaAtiva = [this, &durante] { durante = w->TextoStatus(4); };
    Faz(3);
    EXPECT_EQ(durante, "Salvando.....");
    EXPECT_EQ(w->TextoStatus(4), "");
}

TEST_F(FileCommands, NewStudyAndPrintGoThroughTheMainWindow) {
    int escolhas = 0, impressoes = 0;
    // An empty result means no methodology was chosen, so the command stops after asking and the
    // count is all there is to check.
    Janelas().SelecionaMetodologia = [&escolhas]() -> std::optional<int> {
        ++escolhas;
        return std::nullopt;
    };
    Janelas().Impressao = [&impressoes] { ++impressoes; };
    Faz(1);
    EXPECT_EQ(escolhas, 1);
    Faz(7); // no study: nothing to print
    EXPECT_EQ(impressoes, 0);
    Abre(CreateStudy("imprime.zuv", 1));
    Faz(7);
    EXPECT_EQ(impressoes, 1);
}

} // namespace

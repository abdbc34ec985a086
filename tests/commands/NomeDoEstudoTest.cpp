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
    QStringList Avisos() const { return ui.prompts() + erros; }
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

// A name the system's encoding (UTF-8) cannot read reaches the program with "�" in its place,
// which names no file: the refusal says so instead of calling the file missing.
TEST_F(NomeDoEstudo, ANameThatIsNotUtf8IsToldSoOnEveryRoadThatOpens) {
    const QString estudo = CreateStudy("qualquer.zuv", 1, {"Setor A"});
    const QByteArray latin1 = QFile::encodeName(folder.file("")) + "/inspe\xe7\xe3o.chl";
    ASSERT_EQ(::rename(QFile::encodeName(estudo).constData(), latin1.constData()), 0);
    const QString comoChega = QFile::decodeName(latin1);
    ASSERT_TRUE(comoChega.contains(QChar::ReplacementCharacter));
    const QString recusa =
        "Não foi possível abrir o arquivo de estudo '" + QFileInfo(comoChega).fileName() +
        "'.\n\nO nome do arquivo \"" + QDir::toNativeSeparators(comoChega) +
        "\" não está codificado em UTF-8 (cada \"\uFFFD\" é um caractere que não pôde ser lido), "
        "e o ZUV-KEL não consegue abrir o arquivo por esse nome. Renomeie o arquivo e abra-o "
        "novamente.";
    const struct {
        const char* estrada;
        std::function<void()> segue;
    } estradas[] = {
        {"command line", [&] { w->Carrega(comoChega); }},
        {"dropped on the window", [&] { Solta(comoChega); }},
        {"Arquivo > Abrir", [&] { PeloAbrir(comoChega); }},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.estrada);
        Limpa();
        e.segue();
        EXPECT_EQ(Avisos(), QStringList{recusa});
        EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    }
}

// A name too long for the names written beside the file while it is saved (the longest, a
// compaction's hidden copy ".<name>.compacta" with its journal, adds 18 bytes) would open, but
// no save of it could succeed: every road that names a study refuses it, naming the file, and
// the longest name taken goes on each road to a closed and compacted study.
TEST_F(NomeDoEstudo, ANameTooLongToSaveIsRefusedOnEveryRoadThatNamesAStudy) {
    const long maximo = ::pathconf(QFile::encodeName(folder.file("")).constData(), _PC_NAME_MAX);
    ASSERT_GT(maximo, 40);
    const int limite = int(maximo) - 18;
    // A name of so many bytes, an accented letter among them.
    auto nome = [&](int bytes, char letra) {
        return folder.file(QString(bytes - 6, QLatin1Char(letra)) + QStringLiteral("ç.zuv"));
    };
    // A study under that name, copied whole: the engine could not have written it there.
    auto existente = [&](int bytes, char letra) {
        const QString p = nome(bytes, letra);
        EXPECT_TRUE(QFile::copy(CreateStudy(QStringLiteral("curto.zuv"), 1, {"Setor A"}), p));
        QFile::remove(folder.file("curto.zuv"));
        return p;
    };
    const QString aberto = CreateStudy("aberto.zuv", 1, {"Setor A"});
    const struct {
        const char* estrada;
        char letra;
        bool abre; // an existing study is opened, not written
        std::function<void(const QString&)> segue;
    } estradas[] = {
        {"command line", 'l', true, [&](const QString& p) { w->Carrega(p); }},
        {"Arquivo > Abrir", 'a', true, [&](const QString& p) { PeloAbrir(p); }},
        {"Salvar Como", 'c', false, [&](const QString& p) { SalvaComo(aberto, p); }},
        {"Arquivo > Novo", 'n', false,
         [&](const QString& p) {
             Abre(aberto);
             NovoPeloAssistente(p);
         }},
    };
    for (const auto& e : estradas)
        for (const int bytes : {limite, limite + 1, int(maximo)}) {
            SCOPED_TRACE(std::string(e.estrada) + ", " + std::to_string(bytes) + " bytes");
            const QString p = e.abre ? existente(bytes, e.letra) : nome(bytes, e.letra);
            ASSERT_EQ(QFile::encodeName(QFileInfo(p).fileName()).size(), bytes);
            Limpa();
            e.segue(p);
            if (bytes <= limite) {
                EXPECT_EQ(Avisos(), QStringList());
                EXPECT_EQ(gEstudo->FileName(), p);
                ASSERT_TRUE(gEstudo->Database->sqlExec("update estudo set estu_planta = 'U-1'"));
                Faz(5);
                EXPECT_EQ(Avisos(), QStringList());
                continue;
            }
            const QString motivo = "O nome do arquivo \"" + QDir::toNativeSeparators(p) +
                                   "\" é longo demais: o ZUV-KEL não conseguiria gravar o estudo "
                                   "com esse nome. Use um nome de no máximo " +
                                   QString::number(limite) +
                                   " caracteres (cada letra acentuada conta como dois).";
            EXPECT_EQ(Avisos(), QStringList{e.abre ? "Não foi possível abrir o arquivo de "
                                                     "estudo '" +
                                                         QFileInfo(p).fileName() + "'.\n\n" + motivo
                                                   : motivo});
            if (e.abre) {
                EXPECT_EQ(gEstudo->EstudoAtual(), 0);
            } else {
                EXPECT_FALSE(QFileInfo::exists(p));
                // Save-as leaves the user on the original, a new study on the open one.
                EXPECT_EQ(gEstudo->FileName(), aberto);
            }
            if (gEstudo->EstudoAtual() != 0)
                Faz(5);
        }
}

// An existing file under a name too long to save: Salvar Como and a new study refuse the name
// first, and nothing asks whether to replace the file, which stays as it was. Salvar Como asked
// to replace it, then refused.
TEST_F(NomeDoEstudo, ANameTooLongToSaveIsRefusedBeforeAskingToReplaceItsFile) {
    const long maximo = ::pathconf(QFile::encodeName(folder.file("")).constData(), _PC_NAME_MAX);
    ASSERT_GT(maximo, 40);
    const QString aberto = CreateStudy("aberto.zuv", 1, {"Setor A"});
    const struct {
        const char* estrada;
        char letra;
        std::function<void(const QString&)> segue;
    } estradas[] = {
        {"Salvar Como", 'c', [&](const QString& p) { SalvaComo(aberto, p); }},
        {"Arquivo > Novo", 'n',
         [&](const QString& p) {
             Abre(aberto);
             NovoPeloAssistente(p);
         }},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.estrada);
        const QString p = folder.file(QString(int(maximo) - 4, QLatin1Char(e.letra)) + ".zuv");
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("conteúdo de outro programa");
        }
        Limpa();
        e.segue(p);
        const QStringList avisos = Avisos();
        ASSERT_EQ(avisos.size(), 1) << avisos.join(" | ").toStdString();
        EXPECT_TRUE(avisos[0].contains("é longo demais")) << avisos[0].toStdString();
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("conteúdo de outro programa"));
        EXPECT_EQ(gEstudo->FileName(), aberto);
    }
}

} // namespace

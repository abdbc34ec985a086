// File commands: new, open, save, save as, close, print and exit.
#include "commands/clsMenu.h"

#include "data/ArquivosRecentes.h"
#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "data/mod_Generic.h"
#include "data/mod_Model.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"

#include <QAction>
#include <QFileInfo>

namespace {

const QString kTituloArquivo = QString::fromUtf8(zk::ui::kAppTitle);

// The open dialog's filter; What-If files are reached through the first entry only.
constexpr auto kFiltroAbrir = "Todos os arquivos do ZUV-KEL|*.zuv;*.pha;*.fme;*.hac;*.whf;*.chl|"
                              "ZUV File|*.zuv|PHA File|*.pha|FMEA File|*.fme|HACCP File|*.hac|"
                              "CHECK-LIST File|*.chl|";

struct FiltroSalvarDef {
    int estudo; // CodigoMetodologia
    const char* filtro;
};
constexpr FiltroSalvarDef kFiltrosSalvar[] = {
    {1, "ZUV File | *.zuv"},        {2, "ZUV File | *.zuv"},   {3, "PHA File | *.pha"},
    {4, "FMEA File | *.fme"},       {5, "HACCP File | *.hac"}, {6, "WHAT-IF File | *.whf"},
    {7, "CHECK-LIST File | *.chl"},
};

QString FiltroDaMetodologia(int estudo) {
    for (const FiltroSalvarDef& f : kFiltrosSalvar)
        if (f.estudo == estudo)
            return QString::fromUtf8(f.filtro);
    return {};
}

QString FiltroSalvar(int estudo) {
    const QString filtro = FiltroDaMetodologia(estudo);
    return filtro.isEmpty() ? QString() : zk::ui::QtFilter(filtro);
}

bool HaEstudoAberto() {
    return gEstudo && gEstudo->EstudoAtual() != 0;
}

bool MesmoArquivo(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

void SalvaTelaAtiva() {
    if (Janelas().SalvaTelaAtiva)
        Janelas().SalvaTelaAtiva();
}

} // namespace

void clsMenu::NovoEstudo() {
    if (mdiPrincipal* principal = Principal())
        principal->NovoEstudo();
}

void clsMenu::AbrirEstudo() {
    zk::ui::FileDialogRequest pedido;
    pedido.filter = zk::ui::QtFilter(QString::fromUtf8(kFiltroAbrir));
    QString arquivo = zk::ui::OpenFileDialog(pedido);
    if (arquivo.isEmpty())
        return;
    // The main window closes the open study (its sheets asking first) and opens this one.
    if (mdiPrincipal* principal = Principal())
        principal->Abre(arquivo);
}

void clsMenu::SalvarEstudo() {
    mdiPrincipal* principal = Principal();
    if (principal)
        principal->InformaStatus(4, QStringLiteral("Salvando....."));
    SalvaTelaAtiva();
    if (principal)
        principal->InformaStatus(4, QString());
}

void clsMenu::SalvarEstudoComo() {
    if (!HaEstudoAberto())
        return;
    zk::ui::FileDialogRequest pedido;
    pedido.filter = FiltroSalvar(gEstudo->EstudoAtual());
    // A name typed without the study's extension gets it, as a new study's does.
    const QString destino = mod_Generic::ComExtensaoDoFiltro(
        zk::ui::SaveFileDialog(pedido), FiltroDaMetodologia(gEstudo->EstudoAtual()));
    if (destino.isEmpty())
        return;
    const QString origem = gEstudo->FileName();
    // Copying the study onto itself would leave nothing to copy from.
    if (MesmoArquivo(destino, origem)) {
        zk::ui::MsgBox(QStringLiteral("O arquivo escolhido é o próprio estudo aberto. Escolha "
                                      "outro nome para a cópia."),
                       zk::ui::vbInformation, kTituloArquivo);
        return;
    }
    // A name no save could write is refused before asking to replace the file that has it.
    if (const QString longo = MotivoArquivo::NomeLongo(destino); !longo.isEmpty()) {
        zk::ui::MsgBox(longo, zk::ui::vbOKOnly | zk::ui::vbExclamation, kTituloArquivo);
        return;
    }
    const bool substitui = mod_Generic::ArquivoComConteudo(destino);
    if (substitui &&
        zk::ui::MsgBox(QStringLiteral("Deseja substituir o arquivo existente?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion, kTituloArquivo) != zk::ui::vbYes)
        return;

    zk::ui::Hourglass ampulheta;
    // The copy is made whole beside the target and opened before the original is let go, so a
    // failed copy leaves the user on the original, sheets and all.
    if (!gEstudo->DuplicaArquivo(destino)) {
        if (gEstudo->FileName() != origem)
            gEstudo->AbreArquivoDados(origem);
        return;
    }
    // The active sheet's unsaved edits go into the copy only.
    SalvaTelaAtiva();
    if (!substitui)
        mod_Model::CompactaBanco(origem);
    if (gZuv)
        mod_Generic::RegistraArquivoRecente(gZuv->Database, destino);
    if (mdiPrincipal* principal = Principal()) {
        principal->CarregaArquivosRecentes();
        principal->setWindowTitle(QStringLiteral("ZUV-KEL - ") + QFileInfo(destino).fileName());
        principal->Menu(QStringLiteral("mnuEstudoInformacoesProprietario"))
            ->setText(QStringLiteral("Proprietário do Arquivo '") + destino + QLatin1Char('\''));
    }
}

void clsMenu::FecharEstudo() {
    if (!HaEstudoAberto())
        return;
    mdiPrincipal* principal = Principal();
    // Each unsaved sheet asks first; a No keeps the study and every sheet as they are.
    if (principal && !principal->DescarregaJanelas())
        return;
    gEstudo->FecharEstudo();
    if (principal)
        principal->EstadoSemEstudo();
}

void clsMenu::Imprimir() {
    if (mdiPrincipal* principal = Principal())
        principal->Imprime();
}

void clsMenu::Sair() {
    // Closing the main window asks each unsaved sheet; a No keeps the program running.
    if (mdiPrincipal* principal = Principal())
        principal->close();
}

// View, utility and help commands.
#include "commands/clsMenu.h"

#include "data/cls_Estudo.h"
#include "data/forms/frmSenhaArquivoAlterar.h"
#include "data/forms/frmSenhaArquivoNovo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/AbreNoDesktop.h"
#include "shell/cls_Zuv.h"
#include "shell/frmAbout.h"
#include "shell/frmAutoSalvamento.h"
#include "shell/frmCompacta.h"
#include "shell/frmSuporteTecnico.h"
#include "shell/mdiPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kTituloExibir = QString::fromUtf8(zk::ui::kAppTitle);

// Looks a menu action up by its object name. Most callers here use the result without a null test,
// so the name must match one the main window holds.
QAction* Item(mdiPrincipal& principal, const char* nome) {
    return principal.Menu(QString::fromLatin1(nome));
}

// Flips only the mark. Where a command also flips an element's visibility, the two stay in step
// only if they started in step.
void InverteMarca(QAction* item) {
    item->setChecked(!item->isChecked());
}

// Shows a hidden element and hides a shown one.
void InverteVisivel(QWidget* elemento) {
    // isHidden() reports the element's own hidden flag, not whether it is on screen at this
    // moment. A bar inside a window that is not showing still counts as shown, and so gets hidden.
    elemento->setVisible(elemento->isHidden());
}

// Keeps the size marks exclusive: 2 checks the medium entry and 3 the large one, while the small
// entry is cleared for either. With iTamanho 3, medium ends up unchecked and large checked.
void MarcaTamanhos(mdiPrincipal& principal, int iTamanho) {
    Item(principal, "mnuExibirTamanhoIconesPequeno")->setChecked(false);
    Item(principal, "mnuExibirTamanhoIconesMedio")->setChecked(iTamanho == 2);
    Item(principal, "mnuExibirTamanhoIconesGrande")->setChecked(iTamanho == 3);
}

// Parent for the modal dialogs below. It is null when no window of the application is active, and
// the dialog then opens without a parent.
QWidget* Pai() {
    return QApplication::activeWindow();
}

// A page of the program's help, the one road of F1 and of the Help menu; a missing one is said,
// not opened, and so is one the desktop could not open, with the desktop's reason.
void AbreAjuda(const QString& sArquivo) {
    if (!QFileInfo(sArquivo).isFile()) {
        zk::ui::MsgBox(QStringLiteral("O arquivo de ajuda não foi encontrado:\n") + sArquivo,
                       zk::ui::vbExclamation, kTituloExibir);
        return;
    }
    AbreNoDesktop(QUrl::fromLocalFile(sArquivo), QStringLiteral("o arquivo de ajuda"));
}

} // namespace

void clsMenu::ExibirBarra() {
    if (mdiPrincipal* principal = Principal()) {
        InverteVisivel(principal->cBarPrincipal);
        InverteMarca(Item(*principal, "mnuExibirBarra"));
    }
}

void clsMenu::ExibirEstrutura() {
    if (mdiPrincipal* principal = Principal()) {
        QAction* item = Item(*principal, "mnuExibirEstrutura");
        // The mark is flipped first and then read, so the panel follows the new mark instead of
        // being toggled on its own.
        InverteMarca(item);
        principal->MostraPainel(item->isChecked());
    }
}

void clsMenu::ExibirStatus() {
    if (mdiPrincipal* principal = Principal()) {
        InverteVisivel(principal->stbZUV);
        InverteMarca(Item(*principal, "mnuExibirStatus"));
    }
}

void clsMenu::IconesMedios() {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    MarcaTamanhos(*principal, 2);
    principal->SetTamanhoBarraFerramentas(2);
    // The bar is rebuilt after the size change, with 24 for medium and 32 in the large command.
    // Study 0 stands in when no study object exists.
    CriarMenu(principal->tbarCustom, 24, gEstudo ? gEstudo->EstudoAtual() : 0);
}

void clsMenu::IconesGrandes() {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    MarcaTamanhos(*principal, 3);
    if (gEstudo)
        gEstudo->EspecificarTelaAtiva(gEstudo->TelaAtiva());
    principal->SetTamanhoBarraFerramentas(3);
    CriarMenu(principal->tbarCustom, 32, gEstudo ? gEstudo->EstudoAtual() : 0);
}

void clsMenu::ExibirLegenda() {
    if (mdiPrincipal* principal = Principal()) {
        InverteMarca(Item(*principal, "mnuExibirLegenda"));
        InverteVisivel(principal->cbarLegenda);
    }
}

// The dialog starts from the menu mark, which serves as the on/off state. The outcome is applied
// whatever the answer, and without a main window both the action and the timer are passed as null.
void clsMenu::AutoSalvamento() {
    mdiPrincipal* principal = Principal();
    QAction* item = principal ? Item(*principal, "mnuUtilidadesAutoSalvamento") : nullptr;
    frmAutoSalvamento dlg(Pai());
    dlg.pbAutoSalvamento = item && item->isChecked();
    // Cancelar, Esc and the close box turn auto-save off.
    if (zk::ui::ShowModal(dlg) != QDialog::Accepted)
        dlg.pbAutoSalvamento = false;
    frmAutoSalvamento::Aplica(dlg.pbAutoSalvamento, dlg.piMinutos, item,
                              principal ? principal->Timer1 : nullptr);
}

void clsMenu::Compactacao() {
    frmCompacta dlg(Pai());
    zk::ui::ShowModal(dlg);
}

// Does nothing unless a study is open. The dialog only collects the password; it is applied here,
// after the dialog closes and only if it reports the operation as done.
void clsMenu::DefinirSenha() {
    if (!gEstudo || gEstudo->EstudoAtual() == 0)
        return;
    frmSenhaArquivoNovo dlg(Pai());
    zk::ui::ShowModal(dlg);
    if (dlg.pbEfetuouOperacao)
        gEstudo->NewPassword(dlg.psSenha);
}

void clsMenu::AlterarSenha() {
    if (!gEstudo || gEstudo->EstudoAtual() == 0)
        return;
    frmSenhaArquivoAlterar dlg(Pai());
    zk::ui::ShowModal(dlg);
}

void clsMenu::PersonalizarBarra() {
    AbreJanela(QStringLiteral("frmBarraFerramentas"), {}, true);
}

void clsMenu::AjudaConteudo() {
    AbreAjuda(Janelas().ArquivoAjuda);
}

void clsMenu::AjudaIndice() {
    // The index page is looked for in the folder of the main help file: /ajuda/zuv.html would lead
    // to /ajuda/indice.html.
    AbreAjuda(QFileInfo(Janelas().ArquivoAjuda).absolutePath() + QStringLiteral("/indice.html"));
}

void clsMenu::Sobre() {
    frmAbout dlg(Pai());
    zk::ui::ShowModal(dlg);
}

void clsMenu::ExibirMensagemInicial() {
    mdiPrincipal* principal = Principal();
    if (!principal || !gZuv)
        return;
    QAction* item = Item(*principal, "mnuAjudaExibirMensagemInicial");
    // The new setting is worked out from the mark before it is flipped: a checked item stores "0"
    // and then loses its mark. Flipping first would store the opposite of what the menu shows.
    gZuv->SetSetting(QStringLiteral("ShowInitMessage"),
                     item->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    InverteMarca(item);
}

void clsMenu::SuporteTecnico() {
    frmSuporteTecnico dlg(Pai());
    zk::ui::ShowModal(dlg);
}

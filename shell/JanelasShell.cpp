/*
 * Fills the shell's own entries in the shared Janelas() table. It must run before a command asks
 * for one of them, since an entry left empty does nothing.
 */
#include "shell/JanelasShell.h"

#include "shell/FrmNovoEstudo.h"
#include "shell/JanelasExternas.h"
#include "shell/frmDadosUsuario.h"
#include "shell/frmInitMessage.h"
#include "shell/frmIrItem.h"
#include "shell/frmSplash.h"

void InstalaJanelasShell() {
    Janelas().Splash = MostraSplash;
    Janelas().MensagemInicial = MostraMensagemInicial;
    Janelas().AvisoNovoEstudo = MostraAvisoNovoEstudo;
    Janelas().Formularios.insert(
        QStringLiteral("frmDadosUsuario"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmDadosUsuario;
            // DadosExibir becomes 1 when the command gives no such input.
            form->DadosExibir = entradas.value(QStringLiteral("DadosExibir"), 1).toInt();
            return form;
        });
    RegistraJanela<frmIrItem>(QStringLiteral("frmIrItem"));
}

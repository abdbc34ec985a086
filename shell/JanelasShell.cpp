#include "shell/JanelasShell.h"

#include "shell/FrmNovoEstudo.h"
#include "shell/JanelasExternas.h"
#include "shell/frmInitMessage.h"
#include "shell/frmSplash.h"

void InstalaJanelasShell() {
    Janelas().Splash = MostraSplash;
    Janelas().MensagemInicial = MostraMensagemInicial;
    Janelas().AvisoNovoEstudo = MostraAvisoNovoEstudo;
}

#pragma once

#include "shell/PlanilhaMdi.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QToolBar;
class QWidget;

// The command dispatcher: every menu item and tool button ends in one operation code.
// Its subsystem installs a factory; start-up creates gMenu through it.
class MenuDispatcher {
public:
    virtual ~MenuDispatcher() = default;
    // Runs the command of one operation code; a code without an action does nothing.
    virtual void FazOperacao(int ItemMenu) = 0;
    // Fills the personalised toolbar tBar with the buttons of methodology Metodologia (icons of
    // tamanhoPixels: 16, 24 or 32) and shows or hides the band that holds it.
    virtual int CriarMenu(QToolBar* tBar, int tamanhoPixels, int Metodologia) = 0;
};

extern std::unique_ptr<MenuDispatcher> gMenu;

using MenuDispatcherFactory = std::function<std::unique_ptr<MenuDispatcher>()>;
void SetMenuDispatcherFactory(MenuDispatcherFactory factory);
// Null when no dispatcher is installed: commands then do nothing.
std::unique_ptr<MenuDispatcher> CriaMenuDispatcher();

// The inputs a command sets on a window before showing it, by the window's own public variable
// names ("peTipoGuia", "psTitulo", "peTipoCadastroGuia", "Metodologia", "DadosExibir").
using EntradasJanela = QVariantMap;
// Makes a window of a subsystem with its inputs set, not yet shown; the caller owns it and shows
// it (a dialog modally, any other window as a child of the main window). Null when the window
// cannot be made now.
using FabricaJanela = std::function<QWidget*(const EntradasJanela& entradas)>;

// The windows of other subsystems that the main window opens. Each subsystem sets its entries
// when it is linked in; an entry left empty makes its command do nothing.
struct JanelasExternas {
    // The program's help file, set at start.
    QString ArquivoAjuda;
    // Splash and start-up message (modal). The splash runs the work it is given once it is on
    // screen.
    std::function<void(const std::function<void()>& enquantoAberta)> Splash;
    std::function<void()> MensagemInicial;
    // Saves the sheet named by gEstudo->TelaAtiva().
    std::function<void()> SalvaTelaAtiva;
    // The items worksheet and results sheet of a sector; the widget is shown as an MDI child.
    std::function<QWidget*(const QString& sPkeySetor, const QString& sSetorDesc)> PlanilhaItens;
    std::function<QWidget*(const QString& sPkeySetor)> Resultados;
    // The sector's cover sheet, to alter the sector (modal).
    std::function<void(const QString& sPkeySetor)> FolhaRosto;
    // The cover sheet of a new sector (modal): a study shown without sectors starts with it.
    std::function<void()> NovoSetor;
    // The new-study notice (modal).
    std::function<void()> AvisoNovoEstudo;
    // The methodology chooser: the chosen CodigoMetodologia, nothing on cancel.
    std::function<std::optional<int>()> SelecionaMetodologia;
    // The new-study wizard for a methodology; False when the user went back to the chooser (the
    // main window then shows the chooser again). On success it shows the study with
    // mdiPrincipal::MostraEstudo.
    std::function<bool(int peTipoEstudo)> AssistenteNovoEstudo;
    // The item position prompt: the position typed, nothing on cancel.
    std::function<std::optional<int>(const QString& psTitle)> PosicaoItem;
    // The FMEA pickers, given the cell's text: the edited text, nothing on cancel.
    std::function<std::optional<QString>(const QString& sTexto)> ModosFalha;
    std::function<std::optional<QString>(const QString& sTexto)> CategoriasFalha;
    // The print dialog of the open study.
    std::function<void()> Impressao;
    // The windows that commands open, by form name ("frmRisco", "frmCadGuias" ...). Each
    // subsystem adds its own at start; a command whose window is missing does nothing.
    QHash<QString, FabricaJanela> Formularios;
};

JanelasExternas& Janelas();

// Registers window Form under sNomeForm for commands that give it no input.
template <typename Form> void RegistraJanela(const QString& sNomeForm) {
    Janelas().Formularios.insert(sNomeForm,
                                 [](const EntradasJanela&) -> QWidget* { return new Form; });
}

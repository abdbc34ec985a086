#pragma once

#include <QString>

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

// A sheet window shown in the main window (items worksheet, results sheet, cost sheets). The
// sheet's widget implements it; its objectName is its form name ("frmCadItens" ...).
class PlanilhaMdi {
public:
    virtual ~PlanilhaMdi() = default;
    virtual void OperacaoVoltar() = 0;
    virtual void operacaoAvancar() = 0;
    // True while a cell editor is open on the sheet.
    virtual bool EditandoCelula() const = 0;
};

// The windows of other subsystems that the main window opens. Each subsystem sets its entries
// when it is linked in; an entry left empty makes its command do nothing.
struct JanelasExternas {
    // The program's help file, set at start.
    QString ArquivoAjuda;
    // Splash and start-up message (modal).
    std::function<void()> Splash;
    std::function<void()> MensagemInicial;
    // Saves the sheet named by gEstudo->TelaAtiva().
    std::function<void()> SalvaTelaAtiva;
    // The items worksheet and results sheet of a sector; the widget is shown as an MDI child.
    std::function<QWidget*(const QString& sPkeySetor, const QString& sSetorDesc)> PlanilhaItens;
    std::function<QWidget*(const QString& sPkeySetor)> Resultados;
    // The sector's cover sheet, to alter the sector (modal).
    std::function<void(const QString& sPkeySetor)> FolhaRosto;
    // The new-study notice (modal).
    std::function<void()> AvisoNovoEstudo;
    // The methodology chooser: the chosen CodigoMetodologia, nothing on cancel.
    std::function<std::optional<int>()> SelecionaMetodologia;
    // The new-study wizard for a methodology; False when the user went back to the chooser (the
    // main window then shows the chooser again). On success it shows the study with
    // mdiPrincipal::MostraEstudo.
    std::function<bool(int peTipoEstudo)> AssistenteNovoEstudo;
    // The print dialog of the open study.
    std::function<void()> Impressao;
};

JanelasExternas& Janelas();

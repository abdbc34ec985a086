/*
 * Runs one menu operation from its code. FazOperacao stores the code in m_ItemMenu, tests the
 * refusal table against the study and the main window, brings the active sheet forward if the
 * operation asks for it, and then calls the operation's member function. Recusa and
 * AbreJanelaDoCodigo read m_ItemMenu again to find their own table row, so they work only while a
 * command is running. AbreJanela makes a window through its registered factory and owns it when
 * modal; otherwise it hands it to the main window or lets it stand alone.
 */
#include "commands/clsMenu.h"

#include "commands/CodigoOperacao.h"
#include "commands/JanelaComando.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaEmVista.h"
#include "shell/mdiPrincipal.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace {

bool EstudoAberto() {
    return gEstudo && gEstudo->EstudoAtual() != 0;
}

bool TemSenha() {
    return EstudoAberto() && !gEstudo->GetPassword().trimmed().isEmpty();
}

bool ExisteRevisaoAberta() {
    if (!EstudoAberto() || !gEstudo->Database)
        return false;
    Recordset rst;
    // The result of OpenRst is the answer itself; no row is read, and the recordset is closed
    // whatever the result.
    const bool existe = gEstudo->Database->OpenRst(
        rst, QStringLiteral("select * from revisao where revi_fechado = 0"));
    if (rst)
        rst->close();
    return existe;
}

// Whether a condition the dispatcher judges holds now; the worksheet-cell ones are the
// command's own and never hold here.
bool CondicaoVale(CondicaoRecusa condicao, const mdiPrincipal* janela) {
    using C = CondicaoRecusa;
    switch (condicao) {
    case C::SemEstudo:
        return !EstudoAberto();
    case C::SemSetor:
        return !gEstudo || gEstudo->PkeySetor().trimmed().isEmpty();
    case C::TelaNaoItens:
        // The study must name this screen as the active one and the worksheet must really be open;
        // if either is missing, the condition holds.
        return !gEstudo || gEstudo->TelaAtiva().toUpper() != u"FRMCADITENS" ||
               !frmCadItens::Aberta();
    case C::JanelaNaoItens:
        return !janela || janela->NomeJanelaAtiva() != u"frmCadItens";
    case C::RevisaoNaoAberta:
        return !gEstudo || gEstudo->StatusRevisao() != 1;
    case C::RevisaoFechada:
    case C::RevisaoJaFechada:
        return gEstudo && gEstudo->StatusRevisao() == 2;
    case C::RevisaoZeroFechada:
        return EstudoAberto() && gEstudo->VerificaRevisaoZeroFechada();
    case C::RevisaoAbertaExiste:
        return ExisteRevisaoAberta();
    case C::SemRevisao:
        return !gEstudo || gEstudo->PkeyRevisao().isEmpty();
    case C::RevisaoZero:
        // An empty key holds, and so does one that is not a number, because toInt then gives 0.
        // Key 101 still holds and 102 does not.
        return !gEstudo || gEstudo->PkeyRevisao().isEmpty() ||
               gEstudo->PkeyRevisao().toInt() <= 101;
    case C::ComSenha:
        return TemSenha();
    case C::SemSenha:
        // With no study open neither this condition nor ComSenha holds; that state has its own
        // condition, SemEstudo.
        return EstudoAberto() && !TemSenha();
    case C::Sempre:
        return true;
    case C::LinhaExcluida:
    case C::CelulaNaoAlterada:
    case C::CelulaItemNovo:
    case C::ColunaSemGuia:
        return false;
    }
    return false;
}

// A command that acts on the sheet in front shows it to the user before it acts.
void MostraFolha(const OperacaoDef& operacao, mdiPrincipal* principal) {
    QMdiSubWindow* ativa = principal ? principal->mdiArea->activeSubWindow() : nullptr;
    if (!ativa)
        return;
    // Teclas brings the sheet forward only when the keyboard focus is inside it, so a command run
    // with the focus elsewhere leaves the windows as they are.
    if (operacao.folha == NaFolha::Sempre ||
        (operacao.folha == NaFolha::Teclas && ativa->isAncestorOf(QApplication::focusWidget())))
        JanelaEmVista::Ativa(*ativa);
}

void MostraRecusa(const RecusaDef& recusa) {
    zk::ui::MsgBox(QString::fromUtf8(recusa.texto), zk::ui::vbOKOnly | recusa.icone,
                   recusa.titulo ? QString::fromUtf8(recusa.titulo) : QString());
}

} // namespace

void clsMenu::FazOperacao(int ItemMenu) {
    // The worksheet's field hint stays off while the command runs and comes back however the
    // command ends, an error raised by an operation included.
    struct Moldura {
        int& codigo;
        int anterior;
        ~Moldura() {
            frmCadItens::bInformaDescricao = true;
            codigo = anterior;
        }
    };
    frmCadItens::bInformaDescricao = false;
    // The first member refers to m_ItemMenu and the second copies its value, so this must come
    // before the new code is stored. If code 10 dispatches code 20, the inner call puts 10 back
    // and the outer one puts back 0.
    Moldura moldura{m_ItemMenu, m_ItemMenu};
    m_ItemMenu = ItemMenu;

    const OperacaoDef* operacao = OperacaoPorCodigo(ItemMenu);
    // The refusal is judged before the sheet is shown, so a refused command moves no window. A
    // code with no operation ends here without a message.
    if (!operacao || RecusaPeloEstado())
        return;
    MostraFolha(*operacao, Principal());
    if (operacao->acao)
        (this->*operacao->acao)();
}

bool clsMenu::RecusaPeloEstado() {
    const mdiPrincipal* janela = Principal();
    for (const RecusaDef& recusa : RecusasComando()) {
        // Rows marked peloComando wait for the action, which calls Recusa once it knows the row or
        // cell.
        if (recusa.peloComando || !RecusaTemCodigo(recusa, m_ItemMenu))
            continue;
        if (CondicaoVale(recusa.condicao, janela)) {
            MostraRecusa(recusa);
            return true;
        }
    }
    return false;
}

// The condition is not tested here: the caller has already found that it holds. False means only
// that the running code has no message for it.
bool clsMenu::Recusa(CondicaoRecusa condicao) {
    for (const RecusaDef& recusa : RecusasComando()) {
        if (recusa.condicao == condicao && RecusaTemCodigo(recusa, m_ItemMenu)) {
            MostraRecusa(recusa);
            return true;
        }
    }
    return false;
}

mdiPrincipal* clsMenu::Principal() {
    return mdiPrincipal::Instancia();
}

void clsMenu::AbreJanelaDoCodigo() {
    const JanelaComandoDef* def = JanelaPorCodigo(m_ItemMenu);
    if (!def)
        return;
    if (def->exigeSetorDesc) {
        const frmCadItens* itens = frmCadItens::Aberta();
        // A window that needs the sector description opens only with the items worksheet open and
        // its psSetorDesc filled; otherwise the command ends without a message.
        if (!itens || itens->psSetorDesc.isEmpty())
            return;
    }
    AbreJanela(QString::fromLatin1(def->janela), EntradasDe(*def), def->modal);
}

bool clsMenu::AbreJanela(const QString& sNomeForm, const EntradasJanela& entradas, bool bModal,
                         const std::function<void(QDialog&)>& lido) {
    // value gives an empty function for a name nobody registered, which the next test catches.
    const FabricaJanela fabrica = Janelas().Formularios.value(sNomeForm);
    if (!fabrica)
        return false;
    mdiPrincipal* principal = Principal();
    if (!bModal && principal) {
        // A child window already open comes to the front instead of a second copy.
        for (QMdiSubWindow* sub : principal->mdiArea->subWindowList()) {
            // The match is by object name, so a window is found again only if its objectName is
            // the form name it was registered under.
            if (sub->widget() && sub->widget()->objectName() == sNomeForm) {
                JanelaEmVista::Ativa(*sub);
                return true;
            }
        }
    }
    QWidget* janela = fabrica(entradas);
    if (!janela)
        return false;
    if (bModal) {
        // Owns the window until this block ends: lido can still read the closed dialog's fields,
        // but must not keep a pointer to it.
        std::unique_ptr<QWidget> dono(janela);
        if (auto* dlg = qobject_cast<QDialog*>(janela)) {
            zk::ui::ShowModal(*dlg);
            if (lido)
                lido(*dlg);
        }
        return true;
    }
    // A window of its own beside the main window, already shown by its factory.
    if (janela->isVisible())
        return true;
    if (principal) {
        principal->MostraFilha(janela);
    } else {
        // With no main window to take it, the window has to delete itself when it is closed.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
    return true;
}

void InstalaMenu() {
    SetMenuDispatcherFactory([] { return std::make_unique<clsMenu>(); });
}

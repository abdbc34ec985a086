/*
 * Edits a two-level library: a template chosen in one combo fills the combo of items, and an item
 * chosen there fills the list of modes. Each combo entry carries its database key as item data,
 * and the mod_FMEA calls work by that key, not by the name. Creating or deleting goes to mod_FMEA
 * first and changes the combo only when that succeeded. The two index handlers do the loading, so
 * code that refills a combo blocks its signals and then sets the index once, on purpose.
 */
#include "methodologies/fmea/forms/frmCadModosFalha.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/fmea/forms/frmCadEquipamento.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QString::fromLatin1(zk::ui::kAppTitle);

QPushButton* BotaoModos(QWidget* pai, const char* nome, const char* texto, bool bNegrito) {
    return ListaGuias::NovoBotao(pai, nome, QString::fromUtf8(texto), bNegrito);
}

// With nothing chosen the index is -1 and the key comes out empty, so the handlers can test the
// key instead of the index.
QString Chave(const QComboBox& cbo) {
    const int i = cbo.currentIndex();
    return i >= 0 ? cbo.itemData(i).toString() : QString();
}

} // namespace

frmCadModosFalha::frmCadModosFalha(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadModosFalha"));
    setWindowTitle(QStringLiteral("Guias para FMEA"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    // The helper creates the combo and both buttons and hands them back through the member
    // pointers; they hold nothing usable before this call, so it must come before the connections
    // below. NovoRodape does the same for the footer buttons.
    QGroupBox* fraModelo =
        ListaGuias::NovoQuadroModelo(this, cboTemplates, cmdNovoTemplate, cmdExcluirModelo);

    auto* fraItem = new QGroupBox(QStringLiteral("Item"), this);
    cboEquipamentos = new QComboBox(fraItem);
    cboEquipamentos->setObjectName(QStringLiteral("cboEquipamentos"));
    Command1 = BotaoModos(fraItem, "Command1", "&Novo", true);
    Command2 = BotaoModos(fraItem, "Command2", "Excluir", false);
    auto* linhaItem = new QHBoxLayout(fraItem);
    linhaItem->addWidget(cboEquipamentos, 1);
    linhaItem->addWidget(Command1);
    linhaItem->addWidget(Command2);

    auto* fraModos = new QFrame(this);
    fraModos->setObjectName(QStringLiteral("fraModos"));
    fraModos->setFrameShape(QFrame::StyledPanel);
    lvwModosFalha = ListaGuias::NovaLista(fraModos, QStringLiteral("lvwModosFalha"),
                                          QStringLiteral("Modos de Falha"));
    cmdInsere = BotaoModos(fraModos, "cmdInsere", "&Inserir", true);
    cmdAltera = BotaoModos(fraModos, "cmdAltera", "&Alterar", true);
    cmdRemove = BotaoModos(fraModos, "cmdRemove", "&Remover", true);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cmdInsere);
    botoes->addWidget(cmdAltera);
    botoes->addWidget(cmdRemove);
    botoes->addStretch(1);
    auto* linhaModos = new QHBoxLayout(fraModos);
    linhaModos->addWidget(lvwModosFalha, 1);
    linhaModos->addLayout(botoes);

    QHBoxLayout* rodape = ListaGuias::NovoRodape(this, cmdSalvar, cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addWidget(fraItem);
    raiz->addWidget(fraModos, 1);
    raiz->addLayout(rodape);
    resize(620, 480);

    connect(cboTemplates, &QComboBox::currentIndexChanged, this,
            &frmCadModosFalha::EscolheTemplate);
    connect(cboEquipamentos, &QComboBox::currentIndexChanged, this,
            &frmCadModosFalha::EscolheEquipamento);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &frmCadModosFalha::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &frmCadModosFalha::ExcluiModelo);
    connect(Command1, &QPushButton::clicked, this, &frmCadModosFalha::NovoEquipamento);
    connect(Command2, &QPushButton::clicked, this, &frmCadModosFalha::ExcluiEquipamento);
    // The three list buttons go through lambdas because their methods take the list as an
    // argument, which clicked cannot supply.
    connect(cmdInsere, &QPushButton::clicked, this,
            [this] { AdicionaItemGuia(*lvwModosFalha, QStringLiteral("Novo Modo de Falha")); });
    connect(cmdAltera, &QPushButton::clicked, this, [this] { RenomeiaItemGuia(*lvwModosFalha); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveItemGuia(*lvwModosFalha); });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadModosFalha::Salva);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);

    // Filled now, so that a caller can choose a template before the window shows.
    zk::ui::Hourglass ampulheta;
    {
        // The handlers are already connected here, and Qt makes the first entry added to an empty
        // combo current. Unblocked, that would run EscolheTemplate in the middle of the loop. The
        // index is then put back to -1, so the window opens with no template chosen.
        const QSignalBlocker bloqueio(cboTemplates);
        for (const mod_FMEA::EntradaChave& e : mod_FMEA::CarregaComboModosFalhaTemplate())
            cboTemplates->addItem(e.descricao, e.chave);
        cboTemplates->setCurrentIndex(-1);
    }
    // Judged at load only.
    cmdNovoTemplate->setEnabled(cboTemplates->count() < mod_FMEA::kMaxTemplatesModosFalha);
}

// The window goes to the top left corner on its first show only; shown again, it stays where the
// user left it.
void frmCadModosFalha::showEvent(QShowEvent* event) {
    if (!m_bMovida) {
        m_bMovida = true;
        move(0, 0);
    }
    QDialog::showEvent(event);
}

QString frmCadModosFalha::ChaveTemplate() const {
    return Chave(*cboTemplates);
}

QString frmCadModosFalha::ChaveEquipamento() const {
    return Chave(*cboEquipamentos);
}

// Guards the handlers that create and delete items. The message is given here, so a caller that
// gets True only has to return.
bool frmCadModosFalha::TemplatePadrao() const {
    if (!mod_FMEA::ModosFalhaTemplatePadrao(ChaveTemplate()))
        return false;
    zk::ui::MsgBox(QStringLiteral("Não é possível alterar a guia padrão."), zk::ui::vbInformation,
                   kTitulo);
    return true;
}

// Runs on each change of the template combo that is not blocked, and leads on to
// EscolheEquipamento by choosing the first item.
void frmCadModosFalha::EscolheTemplate() {
    // Unsaved changes of the list are dropped.
    lvwModosFalha->clear();
    const QString sChave = ChaveTemplate();
    if (TrimEspacos(sChave).isEmpty())
        return;
    {
        const QSignalBlocker bloqueio(cboEquipamentos);
        cboEquipamentos->clear();
        for (const mod_FMEA::EntradaChave& e : mod_FMEA::CarregaComboEquipamentos(sChave))
            cboEquipamentos->addItem(e.descricao, e.chave);
        // Adding entries has left index 0 current. Without this step the setCurrentIndex(0) below
        // would change nothing, emit nothing, and leave the list of modes empty. Going from -1 to
        // 0 is a real change, so EscolheEquipamento runs exactly once, after the combo is
        // complete.
        cboEquipamentos->setCurrentIndex(-1);
    }
    // A template without items stays at index -1, with the list as cleared at the top.
    if (cboEquipamentos->count() > 0)
        cboEquipamentos->setCurrentIndex(0);
}

// Reads the modes by the key of the current item, so the combo's index must be right before this
// runs.
void frmCadModosFalha::EscolheEquipamento() {
    ListaGuias::Preenche(*lvwModosFalha,
                         mod_FMEA::CarregaModosFalhaEquipamento(ChaveEquipamento()));
}

// Stops without touching the window when the prompt was not confirmed or when the creation gave no
// key.
void frmCadModosFalha::NovoTemplate() {
    frmNovoTemplate prompt(this);
    zk::ui::ShowModal(prompt);
    if (!prompt.mvarEfetuouOperacao)
        return;
    const QString sChave = mod_FMEA::CriaModosFalhaTemplate(prompt.mvarDescricao);
    if (sChave.isEmpty())
        return;
    cboTemplates->addItem(prompt.mvarDescricao, sChave);
    {
        // The new template has no items yet.
        const QSignalBlocker bloqueio(cboEquipamentos);
        cboEquipamentos->clear();
    }
    // The new entry is the last one: with three templates before, it stands at index 3, the count
    // of 4 less 1. The change of index runs EscolheTemplate for it. If the combo was empty before,
    // addItem has already made the entry current and run the handler, and this line changes
    // nothing.
    cboTemplates->setCurrentIndex(cboTemplates->count() - 1);
    lvwModosFalha->clear();
}

void frmCadModosFalha::ExcluiModelo() {
    const QString sChave = ChaveTemplate();
    // Tested before the question, so that nobody confirms a deletion that is then refused.
    if (!mod_FMEA::PodeExcluirModosFalhaTemplate(sChave)) {
        ReportError(-253, QString());
        return;
    }
    if (zk::ui::MsgBox(QStringLiteral("Serão excluídos todos os equipamentos e descrições de modos "
                                      "de falha pertecentes ao modelo.\n"
                                      "Deseja realmente excluir este modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbInformation, kTitulo) != zk::ui::vbYes)
        return;
    // The entry goes only with the template; its items and modes go by the relations.
    if (!mod_FMEA::ExcluiModosFalhaTemplate(sChave))
        return;
    {
        // Removing the current entry makes Qt move on to a neighbour, which would run
        // EscolheTemplate halfway through the clean-up; hence the block, and the index set to -1
        // afterwards.
        const QSignalBlocker bloqueio(cboTemplates);
        cboTemplates->removeItem(cboTemplates->currentIndex());
        cboTemplates->setCurrentIndex(-1);
    }
    {
        // Clearing changes the index too, and would otherwise run EscolheEquipamento with an empty
        // key.
        const QSignalBlocker bloqueio(cboEquipamentos);
        cboEquipamentos->clear();
    }
    if (cboTemplates->count() > 0)
        cboTemplates->setCurrentIndex(0);
    lvwModosFalha->clear();
}

// The checks come before the prompt, so a description is asked for only when the item has a
// template that may be changed.
void frmCadModosFalha::NovoEquipamento() {
    const QString sTemplate = ChaveTemplate();
    if (TrimEspacos(sTemplate).isEmpty()) {
        // An item needs a template to belong to.
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    if (TemplatePadrao())
        return;
    frmCadEquipamento prompt(this);
    zk::ui::ShowModal(prompt);
    if (!prompt.pbEfetuouOperacao)
        return;
    const QString sChave = mod_FMEA::CriaEquipamento(sTemplate, prompt.psModeloDescricao);
    if (sChave.isEmpty())
        return;
    cboEquipamentos->addItem(prompt.psModeloDescricao, sChave);
    // Choosing the new item runs EscolheEquipamento, which ties the list to it. In a combo that
    // was empty, addItem has already done so.
    cboEquipamentos->setCurrentIndex(cboEquipamentos->count() - 1);
}

void frmCadModosFalha::ExcluiEquipamento() {
    // The order matters: with no item chosen the test ends at the index, and the message about the
    // default template does not appear.
    if (cboEquipamentos->currentIndex() < 0 || TemplatePadrao())
        return;
    const QString sChave = ChaveEquipamento();
    if (!mod_FMEA::PodeExcluirEquipamento(sChave)) {
        ReportError(-253, QString());
        return;
    }
    if (zk::ui::MsgBox(QStringLiteral("Serão excluídos todas as descrições de modos de falha "
                                      "pertecentes a este equipamento.\n"
                                      "Deseja realmente excluir este modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbInformation, kTitulo) != zk::ui::vbYes)
        return;
    if (!mod_FMEA::ExcluiEquipamento(sChave))
        return;
    {
        // No other item is chosen in place of the deleted one. As the blocked signals leave the
        // list alone, it is cleared by hand below.
        const QSignalBlocker bloqueio(cboEquipamentos);
        cboEquipamentos->removeItem(cboEquipamentos->currentIndex());
        cboEquipamentos->setCurrentIndex(-1);
    }
    lvwModosFalha->clear();
}

void frmCadModosFalha::Salva() {
    if (cboTemplates->currentIndex() < 0) {
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    bool bSalvou = false;
    {
        // The inner block ends the hourglass before the message shows, so the user does not answer
        // it under a waiting cursor. A save that fails gives no message from this method.
        zk::ui::Hourglass ampulheta;
        bSalvou = mod_FMEA::SalvaModosFalhaEquipamento(ChaveEquipamento(),
                                                       ListaGuias::Textos(*lvwModosFalha));
    }
    if (bSalvou)
        zk::ui::MsgBox(QStringLiteral("Modos de Falha Salvos com sucesso."), zk::ui::vbInformation,
                       kTitulo);
}

void frmCadModosFalha::AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo) {
    ListaGuias::AdicionaItem(this, lista, sTitulo);
}

bool frmCadModosFalha::VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista) {
    return GuiasEstudo::VerificaDadoListBox(sDado, ListaGuias::Textos(lista));
}

void frmCadModosFalha::RenomeiaItemGuia(QTreeWidget& lista) {
    ListaGuias::RenomeiaItem(this, lista);
}

// Like adding and renaming, this changes only the list on screen; the stored modes change when
// Salva runs.
void frmCadModosFalha::RemoveItemGuia(QTreeWidget& lista) {
    ListaGuias::RemoveItem(lista);
}

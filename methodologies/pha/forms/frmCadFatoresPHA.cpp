/*
 * Runs a modal editor in which a combo picks a factor template and a list shows its factors.
 * Choosing an entry reloads the list through mod_PHA, the side buttons work on the list widget,
 * and Salva hands over the list's texts as a full replacement of the stored factors. Creating and
 * deleting a template write to the database at once, so closing the window afterwards does not
 * undo them. The template's key travels as the combo entry's item data, and an empty key stands
 * for no choice throughout.
 */
#include "methodologies/pha/forms/frmCadFatoresPHA.h"

#include "data/CStr.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/pha/mod_PHA.h"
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

} // namespace

frmCadFatoresPHA::frmCadFatoresPHA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadFatoresPHA"));
    setWindowTitle(QStringLiteral("Cadastro de Fatores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    // The helper creates the combo and both buttons and stores them in the members passed to it,
    // so it has to run before the connects below, which use those pointers.
    QGroupBox* fraModelo =
        ListaGuias::NovoQuadroModelo(this, cboTemplates, cmdNovoTemplate, cmdExcluirModelo);

    auto* fraFatores = new QFrame(this);
    fraFatores->setObjectName(QStringLiteral("fraFatores"));
    fraFatores->setFrameShape(QFrame::StyledPanel);
    lvwFatores =
        ListaGuias::NovaLista(fraFatores, QStringLiteral("lvwFatores"), QStringLiteral("Fatores"));
    auto* botoes = new QVBoxLayout;
    // Addresses of the members, so the loop can create each button and store it in its own field.
    // The three arrays run in parallel: index 1 pairs cmdAlteraParametros with its object name and
    // "&Alterar", so a new button needs an entry in each of them and a higher loop bound.
    QPushButton** cmds[] = {&cmdInsereParametro, &cmdAlteraParametros, &cmdRemoveParametro};
    const char* nomes[] = {"cmdInsereParametro", "cmdAlteraParametros", "cmdRemoveParametro"};
    const char* textos[] = {"&Inserir", "&Alterar", "&Remover"};
    for (int i = 0; i < 3; ++i) {
        auto* cmd = new QPushButton(QString::fromLatin1(textos[i]), fraFatores);
        cmd->setObjectName(QString::fromLatin1(nomes[i]));
        QFont negrito = cmd->font();
        negrito.setBold(true);
        cmd->setFont(negrito);
        botoes->addWidget(cmd);
        *cmds[i] = cmd;
    }
    botoes->addStretch(1);
    auto* linhaFatores = new QHBoxLayout(fraFatores);
    linhaFatores->addWidget(lvwFatores, 1);
    linhaFatores->addLayout(botoes);

    QHBoxLayout* rodape = ListaGuias::NovoRodape(this, cmdSalvar, cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addWidget(fraFatores, 1);
    raiz->addLayout(rodape);
    resize(560, 420);

    connect(cmdInsereParametro, &QPushButton::clicked, this,
            [this] { ListaGuias::AdicionaItem(this, *lvwFatores, QString()); });
    connect(cmdAlteraParametros, &QPushButton::clicked, this,
            [this] { ListaGuias::RenomeiaItem(this, *lvwFatores); });
    connect(cmdRemoveParametro, &QPushButton::clicked, this,
            [this] { ListaGuias::RemoveItem(*lvwFatores); });
    connect(cboTemplates, &QComboBox::currentIndexChanged, this,
            &frmCadFatoresPHA::EscolheTemplate);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadFatoresPHA::Salva);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &frmCadFatoresPHA::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &frmCadFatoresPHA::ExcluiModelo);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);

    // Comes last because it fills the combo and clears the list, which must both exist. It leaves
    // no template chosen, so Salva and ExcluiModelo answer with a message until the user picks
    // one.
    CarregaModeloFatores();
}

void frmCadFatoresPHA::CarregaModeloFatores() {
    // QComboBox makes the first entry current by itself when it is added to an empty combo. With
    // signals blocked, that passing choice does not reach EscolheTemplate and load factors nobody
    // asked for.
    const QSignalBlocker bloqueio(cboTemplates);
    cboTemplates->clear();
    for (const mod_PHA::TemplateFatores& t : mod_PHA::CarregaModelosFatores())
        cboTemplates->addItem(t.descricao, t.chave);
    // Takes back the automatic choice of the first entry. The list is then cleared by hand, since
    // the blocked signal cannot do it through EscolheTemplate.
    cboTemplates->setCurrentIndex(-1);
    lvwFatores->clear();
}

void frmCadFatoresPHA::CarregaFatores(const QString& sChaveTemplate) {
    ListaGuias::Preenche(*lvwFatores, mod_PHA::CarregaFatoresTemplate(sChaveTemplate));
}

bool frmCadFatoresPHA::VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista) {
    return GuiasEstudo::VerificaDadoListBox(sDado, ListaGuias::Textos(lista));
}

QString frmCadFatoresPHA::ChaveEscolhida() const {
    const int i = cboTemplates->currentIndex();
    return i >= 0 ? cboTemplates->itemData(i).toString() : QString();
}

void frmCadFatoresPHA::EscolheTemplate(int) {
    // Unsaved changes of the previous template are dropped.
    const QString sChave = ChaveEscolhida();
    // Index -1 arrives here as an empty key and empties the list without a query.
    if (TrimEspacos(sChave).isEmpty())
        lvwFatores->clear();
    else
        CarregaFatores(sChave);
}

// The stored factors are replaced by what the list shows, so a row removed on screen also leaves
// the template. Without a chosen template there is no key to write under, and the window stays
// open.
void frmCadFatoresPHA::Salva() {
    const QString sChave = ChaveEscolhida();
    if (sChave.isEmpty()) {
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    // A refused save has said why; the list stays for another try.
    if (mod_PHA::SalvaFatoresTemplate(sChave, ListaGuias::Textos(*lvwFatores)))
        accept();
}

void frmCadFatoresPHA::NovoTemplate() {
    // Asked at each click: templates may have been added since the editor opened.
    if (!mod_PHA::AceitaNovoFatoresTemplate())
        return;
    frmNovoTemplate prompt(this);
    zk::ui::ShowModal(prompt);
    if (!prompt.mvarEfetuouOperacao)
        return;
    // The template is stored here, before any Salvar. An empty key means it was refused, and the
    // combo is left as it was.
    const QString sChave = mod_PHA::CriaFatoresTemplate(prompt.mvarDescricao);
    if (TrimEspacos(sChave).isEmpty())
        return;
    // The new template starts empty: the factors on screen are not copied.
    cboTemplates->addItem(prompt.mvarDescricao, sChave);
    // addItem appends, so the new entry is the last one: after four entries it gets index 4.
    // Signals are not blocked here, so the choice runs EscolheTemplate, which replaces the factors
    // on screen by the new template's empty list.
    cboTemplates->setCurrentIndex(cboTemplates->count() - 1);
}

// The checks run from cheap to final: a choice must exist, the template must not be a default one,
// and the user must confirm. Each of them returns before the database or the combo is changed.
void frmCadFatoresPHA::ExcluiModelo() {
    const QString sChave = ChaveEscolhida();
    if (sChave.isEmpty()) {
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    if (mod_PHA::FatoresTemplatePadrao(sChave)) {
        zk::ui::MsgBox(QStringLiteral("Não é possível excluir Modelos Padrões do Sistema."),
                       zk::ui::vbInformation, kTitulo);
        return;
    }
    if (zk::ui::MsgBox(QStringLiteral("Serão excluídos todas as guias pertencentes ao modelo.\n"
                                      "Deseja realmente excluir este modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbInformation, kTitulo) != zk::ui::vbYes)
        return;
    // The entry goes only with the template; its factors go by the cascade.
    if (!mod_PHA::ExcluiFatoresTemplate(sChave))
        return;
    // Removing the current entry makes QComboBox move to a neighbour. Blocked signals keep that
    // neighbour's factors from being loaded, and the two lines after the removal set the same
    // state as a freshly opened editor: nothing chosen, list empty.
    const QSignalBlocker bloqueio(cboTemplates);
    cboTemplates->removeItem(cboTemplates->currentIndex());
    cboTemplates->setCurrentIndex(-1);
    lvwFatores->clear();
}

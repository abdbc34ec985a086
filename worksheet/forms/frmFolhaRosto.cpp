/*
 * Edits the cover sheet of one sector, its texts, dates and team, in a modal dialog. Mostra sets
 * the operation and the key before the dialog appears, because showEvent reads both to fill the
 * fields and then enables or locks them by the state of the study. While the dialog is open the
 * team exists only as rows of lvwMembros, and Equipe reads it back from there, as Campos does for
 * the other fields. Salvar runs CriarSetor or AlterarSetor, which check the input, store it and
 * then call the static hooks; the dialog closes only if they return true.
 */
#include "worksheet/forms/frmFolhaRosto.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "worksheet/forms/Painel.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// These four hooks start empty and are shared by all instances. Calling an empty std::function
// throws, so each call below is guarded by a test.
std::function<std::optional<Membro>(const Membro*)> frmFolhaRosto::CadastroMembro;
std::function<std::optional<Membro>()> frmFolhaRosto::ConsultaMembro;
std::function<void(const Membro&)> frmFolhaRosto::InsereListaMembros;
std::function<void(const QString&)> frmFolhaRosto::SetorCriado;

namespace {

QString Titulo() {
    return QString::fromLatin1(zk::ui::kAppTitle);
}

// Names the widget and hands it back with its own type, so creating, naming and assigning it fit
// in one expression.
template <class T> T* Controle(const char* nome, T* w) {
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

// Only builds and connects the controls. Nothing is loaded here, since pOperacao and psPkeySetor
// are assigned after construction.
frmFolhaRosto::frmFolhaRosto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFolhaRosto"));
    setWindowTitle(QStringLiteral("Setor"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* g = new QGridLayout(this);
    panEmpresa = Controle("panEmpresa", Painel(this, QString(), QString()));
    panPlanta = Controle("panPlanta", Painel(this, QString(), QString()));
    panSetor = Controle("panSetor", Painel(this, QString(), QStringLiteral("Setor / Sub-Sistema")));
    txtSetor = Controle("txtSetor", new QLineEdit(this));
    // The limit also cuts text set by code: a stored name of 110 characters would show, and be
    // saved again, with its first 100.
    txtSetor->setMaxLength(100);
    txtDocumento = Controle("txtDocumento", new QLineEdit(this));
    txtDocumento->setMaxLength(120);
    dtpData = Controle("dtpData", new QDateEdit(this));
    dtpData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Today is just a starting value for the end date; it counts only while chkDataEnd is checked.
    dtpDataEnd = Controle("dtpDataEnd", new QDateEdit(QDate::currentDate(), this));
    dtpDataEnd->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkDataEnd = Controle("chkDataEnd", new QPushButton(this));
    chkDataEnd->setCheckable(true);
    chkDataEnd->setText(QStringLiteral("✓"));
    chkDataEnd->setChecked(false);
    g->addWidget(Painel(this, QString(), QStringLiteral("Empresa")), 0, 0);
    g->addWidget(panEmpresa, 0, 1, 1, 4);
    g->addWidget(Painel(this, QString(), QStringLiteral("Projeto / Sistema")), 1, 0);
    g->addWidget(panPlanta, 1, 1, 1, 4);
    g->addWidget(panSetor, 2, 0);
    g->addWidget(txtSetor, 2, 1, 1, 4);
    g->addWidget(Painel(this, QString(), QStringLiteral("Documento(s) de  Referência")), 3, 0);
    g->addWidget(txtDocumento, 3, 1);
    g->addWidget(Painel(this, QString(), QStringLiteral("Data de Criação")), 3, 2);
    g->addWidget(dtpData, 3, 3, 1, 2);
    g->addWidget(Painel(this, QString(), QStringLiteral("Data de Término")), 4, 2);
    g->addWidget(chkDataEnd, 4, 3);
    g->addWidget(dtpDataEnd, 4, 4);

    auto* quadro = new QGroupBox(QStringLiteral("Equipe de Estudo"), this);
    auto* q = new QGridLayout(quadro);
    lvwMembros = Controle("lvwMembros", new QTreeWidget(quadro));
    lvwMembros->setRootIsDecorated(false);
    lvwMembros->setHeaderLabels({QStringLiteral("Membro"), QStringLiteral("Função"),
                                 QStringLiteral("Empresa"), QStringLiteral("Telefone"),
                                 QStringLiteral("Email")});
    auto botao = [&](const char* nome, const QString& dica) {
        auto* b = Controle(nome, new QPushButton(quadro));
        b->setToolTip(dica);
        b->setText(dica);
        return b;
    };
    cmdAdicionar = botao("cmdAdicionar", QStringLiteral("Novo Membro"));
    cmdAlterar = botao("cmdAlterar", QStringLiteral("Editar Membro"));
    cmdRemover = botao("cmdRemover", QStringLiteral("Remover Membro"));
    cmdListaMembros = botao("cmdListaMembros", QStringLiteral("Lista de Membros"));
    q->addWidget(lvwMembros, 0, 0, 4, 1);
    q->addWidget(cmdAdicionar, 0, 1);
    q->addWidget(cmdAlterar, 1, 1);
    q->addWidget(cmdRemover, 2, 1);
    q->addWidget(cmdListaMembros, 3, 1);
    g->addWidget(quadro, 5, 0, 1, 5);

    txtObs = Controle("txtObs", new QPlainTextEdit(this));
    g->addWidget(Painel(this, QString(), QStringLiteral("Observação")), 6, 0);
    g->addWidget(txtObs, 6, 1, 1, 4);
    cmdSalvar = Controle("cmdSalvar", new QPushButton(QStringLiteral("&Salvar"), this));
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = Controle("cmdFechar", new QPushButton(QStringLiteral("&Fechar"), this));
    g->addWidget(cmdSalvar, 7, 3);
    g->addWidget(cmdFechar, 7, 4);

    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Any pOperacao other than 1 is treated as an alteration. On false the dialog stays open with
    // everything typed still in it.
    connect(cmdSalvar, &QPushButton::clicked, this, [this] {
        if (pOperacao == 1 ? CriarSetor() : AlterarSetor())
            accept();
    });
    // A null pointer asks the member dialog for a new member; an empty result adds no row.
    connect(cmdAdicionar, &QPushButton::clicked, this, [this] {
        if (CadastroMembro)
            if (auto m = CadastroMembro(nullptr))
                AdicionaMembro(*m);
    });
    connect(cmdListaMembros, &QPushButton::clicked, this, [this] {
        if (ConsultaMembro)
            if (auto m = ConsultaMembro())
                AdicionaMembro(*m);
    });
    // Shared by the button, the double click and Enter in the list. The last two do not pass
    // through cmdAlterar, so its enabled state is tested here to keep a locked sheet from being
    // edited.
    auto editar = [this] {
        QTreeWidgetItem* item = lvwMembros->currentItem();
        if (!item || !CadastroMembro || !cmdAlterar->isEnabled())
            return;
        // The texts are copied by position, so the columns must keep the order of Membro's fields;
        // Equipe relies on the same order.
        const Membro atual{item->text(0), item->text(1), item->text(2), item->text(3),
                           item->text(4)};
        if (auto m = CadastroMembro(&atual)) {
            delete item; // an edited member moves to the end of the list
            AdicionaMembro(*m);
        }
    };
    connect(cmdAlterar, &QPushButton::clicked, this, editar);
    connect(lvwMembros, &QTreeWidget::itemDoubleClicked, this, editar);
    FiltroEscolhaLista::Instalar(*lvwMembros)->AoEnter(editar);
    // With no current row the question is not asked. Deleting the item takes it out of the tree,
    // but the stored team changes only when the sheet is saved.
    connect(cmdRemover, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = lvwMembros->currentItem();
        if (item && zk::ui::MsgBox(QStringLiteral("Deseja excluir este membro ?"),
                                   zk::ui::vbYesNo | zk::ui::vbQuestion, Titulo()) == zk::ui::vbYes)
            delete item;
    });
    FiltroEnterEsc::Instalar(*this);
}

// The dialog lives on the stack for the length of the modal call. Both members must be set before
// ShowModal, since showing the dialog triggers the loading.
void frmFolhaRosto::Mostra(int pOperacao, const QString& psPkeySetor) {
    frmFolhaRosto dlg(QApplication::activeWindow());
    dlg.pOperacao = pOperacao;
    dlg.psPkeySetor = psPkeySetor;
    zk::ui::ShowModal(dlg);
}

// Fills and locks the controls before the base class handles the event, so the dialog first
// appears with its data.
void frmFolhaRosto::showEvent(QShowEvent* event) {
    CarregaDados();
    AjustaSomenteLeitura();
    QDialog::showEvent(event);
}

// Needs an open study, as gEstudo is used untested. The list and the dates are not locked here:
// the list can still be scrolled, and with Salvar disabled a changed end date is not stored.
void frmFolhaRosto::AjustaSomenteLeitura() {
    const bool aberto = !gEstudo->VerificaRevisaoZeroFechada();
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtSetor, txtDocumento, txtObs, cmdAdicionar, cmdAlterar,
                                         cmdRemover, cmdListaMembros, cmdSalvar})
        w->setEnabled(aberto);
}

// The tree given as parent owns the new item and appends it, so rows follow the order of the
// calls.
void frmFolhaRosto::AdicionaMembro(const Membro& m) {
    new QTreeWidgetItem(lvwMembros, {m.nome, m.funcao, m.empresa, m.telefone, m.email});
}

// Fills the dialog for both operations. A new sector is loaded with an empty key and takes only
// company, plant and date from the result.
void frmFolhaRosto::CarregaDados() {
    const FolhaRosto::Setor s = FolhaRosto::CarregaSetor(pOperacao == 1 ? QString() : psPkeySetor);
    panEmpresa->setText(s.empresa);
    panPlanta->setText(s.planta);
    // A missing or invalid creation date falls back to today.
    dtpData->setDate(s.data.isValid() ? s.data.date() : QDate::currentDate());
    if (pOperacao != 1) {
        txtSetor->setText(s.descri);
        txtDocumento->setText(s.docrefe);
        txtObs->setPlainText(s.obs);
        // The creation date of an existing sector can be read but not changed; Campos still passes
        // it on when saving.
        dtpData->setEnabled(false);
        if (s.dataEnd) {
            dtpDataEnd->setDate(s.dataEnd->date());
            chkDataEnd->setChecked(true);
        }
    } else {
        // A new sector starts with the team of the model sector. This key serves only to load that
        // team; CriarSetor replaces it with the key of the sector it created.
        psPkeySetor = FolhaRosto::SetorModelo();
    }
    // Cleared first, so that loading again does not list each member twice.
    lvwMembros->clear();
    for (const Membro& m : FolhaRosto::CarregaEquipe(psPkeySetor))
        AdicionaMembro(m);
}

// Collects the fields as they stand, without checking them; the callers run their check first.
FolhaRosto::Setor frmFolhaRosto::Campos() const {
    // Typed or pasted text, cleaned before it reaches the study.
    using zk::ui::TextoLimpo;
    FolhaRosto::Setor s;
    s.descri = TextoLimpo(txtSetor->text());
    s.docrefe = TextoLimpo(txtDocumento->text());
    s.obs = TextoLimpo(zk::ui::TextoDe(*txtObs->document()));
    s.data = dtpData->date().startOfDay();
    // Without the check mark dataEnd stays empty, whatever date the control shows.
    if (chkDataEnd->isChecked())
        s.dataEnd = dtpDataEnd->date().startOfDay();
    return s;
}

// Reads the team back in row order, including members added or edited since the loading.
QList<Membro> frmFolhaRosto::Equipe() const {
    QList<Membro> equipe;
    for (int i = 0; i < lvwMembros->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lvwMembros->topLevelItem(i);
        using zk::ui::TextoLimpo;
        equipe.append({TextoLimpo(it->text(0)), TextoLimpo(it->text(1)), TextoLimpo(it->text(2)),
                       TextoLimpo(it->text(3)), TextoLimpo(it->text(4))});
    }
    return equipe;
}

// The check for a new sector: name, document and at least one member. Spaces alone count as empty,
// and one box lists everything that is missing.
bool frmFolhaRosto::VerificaInformacoes() {
    QString falta;
    if (txtSetor->text().trimmed().isEmpty())
        falta += QStringLiteral("-Setor / Sub-Sistema\n");
    if (txtDocumento->text().trimmed().isEmpty())
        falta += QStringLiteral("-Documento(s) de Referência\n");
    if (lvwMembros->topLevelItemCount() == 0)
        falta += QStringLiteral("-Nenhum Membro especificado\n");
    if (falta.isEmpty())
        return true;
    zk::ui::MsgBox(QStringLiteral("Preencha corretamente os campos:\n") + falta,
                   zk::ui::vbInformation, Titulo());
    return false;
}

// The check for an existing sector; unlike VerificaInformacoes it accepts an empty team. With only
// the document missing, the text is "\n- Doc. Referência", so the box shows a blank line before
// it.
bool frmFolhaRosto::Verifica() {
    QString falta;
    if (txtSetor->text().trimmed().isEmpty())
        falta = QStringLiteral("- Nome do Setor");
    if (txtDocumento->text().trimmed().isEmpty())
        falta += QStringLiteral("\n- Doc. Referência");
    if (falta.trimmed().isEmpty())
        return true;
    zk::ui::MsgBox(QStringLiteral("Preencha corretamente os campos: \n") + falta,
                   zk::ui::vbInformation, Titulo());
    return false;
}

// Stores the sector with its team, and only after success updates the key and calls the hooks.
// Each failure returns false, which keeps the dialog open for another try.
bool frmFolhaRosto::CriarSetor() {
    if (!VerificaInformacoes())
        return false;
    QString chave;
    switch (FolhaRosto::CriaSetor(Campos(), Equipe(), chave)) {
    case FolhaRosto::Resultado::CodigosEsgotados:
        zk::ui::MsgBox(QStringLiteral("Não é possível adicionar mais setores ao estudo. O limite "
                                      "máximo foi alcançado."),
                       zk::ui::vbExclamation, Titulo());
        return false;
    case FolhaRosto::Resultado::Falhou:
        return false; // the error window told why
    case FolhaRosto::Resultado::Ok:
        break;
    }
    psPkeySetor = chave;
    // Rows with a blank name are not passed to the global member list.
    if (InsereListaMembros)
        for (const Membro& m : Equipe())
            if (!m.nome.trimmed().isEmpty())
                InsereListaMembros(m);
    if (SetorCriado)
        SetorCriado(chave);
    return true;
}

// Stores the changes under the existing key. SetorCriado is not called here, as no sector was
// added.
bool frmFolhaRosto::AlterarSetor() {
    if (!Verifica())
        return false;
    if (!FolhaRosto::AlteraSetor(psPkeySetor, Campos(), Equipe()))
        return false;
    // Reached only once the sector is stored, so a failed save passes no member on.
    if (InsereListaMembros)
        for (const Membro& m : Equipe())
            InsereListaMembros(m);
    return true;
}

/*
 * Edits the study team of one sector at a time. Choosing a sector loads its people into the shared
 * member list, the user changes them there, and saving hands the whole list back for that sector
 * and closes the window if it succeeds. The chosen sector's key and the closed state of the
 * revision are the shared state that decides which buttons work, so HabilitaBotoes must run after
 * either one changes.
 */
#include "team_cost/forms/frmCadEstudoMembros.h"

#include "data/ModelsDatabase.h"
#include "data/SetorEstudo.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelaPequena.h"
#include "shell/mdiPrincipal.h"
#include "team_cost/forms/ListaMembrosView.h"
#include "team_cost/mod_Membros.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Gives the study's database only while a study is open and connected, otherwise null. The study
// keeps ownership, so the pointer is fetched anew for each use and not stored.
cls_Database* Estudo() {
    return gEstudo && gEstudo->Database && gEstudo->Database->Connected() ? gEstudo->Database.get()
                                                                          : nullptr;
}
} // namespace

frmCadEstudoMembros::frmCadEstudoMembros(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadEstudoMembros"));
    setWindowTitle(QStringLiteral("Equipe de Estudo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cboSetor = new QComboBox(this);
    cboSetor->setObjectName(QStringLiteral("cboSetor"));
    cboSetor->setEditable(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Setor"), this));
    topo->addWidget(cboSetor, 1);
    const lista_membros::Editor e =
        lista_membros::MontaEditor(*this, topo, mod_Membros::kMaxMembros);
    lvwMembros = e.lvwMembros;
    cmdAdicionar = e.cmdAdicionar;
    cmdAlterar = e.cmdAlterar;
    cmdRemover = e.cmdRemover;
    cmdSalvar = e.cmdSalvar;
    cmdFechar = e.cmdFechar;

    // The activated signal comes only from a choice by the user, so filling the list or resetting
    // its index in code loads no team.
    connect(cboSetor, &QComboBox::activated, this,
            [this](int i) { CarregaEquipe(cboSetor->itemData(i).toString()); });
    connect(cmdSalvar, &QPushButton::clicked, this, [this] {
        if (!SalvaEquipe()) {
            // The list stays as the user left it, to try again or to leave.
            zk::ui::MsgBox(QStringLiteral("Não foi possível salvar os dados da Equipe"),
                           zk::ui::vbCritical, QString::fromLatin1(zk::ui::kAppTitle));
            return;
        }
        accept();
    });
    // Esc on the sector list closes; elsewhere it moves back.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);

    m_bRevisaoFechada = gEstudo && Estudo() && gEstudo->VerificaRevisaoZeroFechada();
    CarregaSetor();
    HabilitaBotoes();
}

void frmCadEstudoMembros::CarregaSetor() {
    cboSetor->clear();
    if (cls_Database* db = Estudo())
        for (const SetorEstudo& s : SetoresDoEstudo(*db))
            cboSetor->addItem(s.descricao, s.chave);
    // Qt selects the first entry added to an empty combo box. Resetting to -1 shows no sector, in
    // agreement with the key that is still empty.
    cboSetor->setCurrentIndex(-1);
}

void frmCadEstudoMembros::CarregaEquipe(const QString& sPkeySetor) {
    // Stored before the buttons are updated, because HabilitaBotoes reads it, as SalvaEquipe does
    // later.
    m_sPkeySetor = sPkeySetor;
    cls_Database* db = Estudo();
    lista_membros::Preenche(*lvwMembros,
                            db ? mod_Membros::CarregaEquipe(*db, sPkeySetor) : QList<Membro>());
    HabilitaBotoes();
}

bool frmCadEstudoMembros::SalvaEquipe() {
    cls_Database* db = Estudo();
    cls_Database* modelos = ModelsDatabase();
    return db && modelos && !m_sPkeySetor.isEmpty() &&
           mod_Membros::SalvaEquipe(*db, *modelos, m_sPkeySetor,
                                    lista_membros::Membros(*lvwMembros));
}

// Without a sector all four buttons are off. A closed revision locks adding, editing and removing,
// while "Salvar" depends on the sector alone.
void frmCadEstudoMembros::HabilitaBotoes() {
    const bool bSetor = !m_sPkeySetor.isEmpty();
    cmdSalvar->setEnabled(bSetor);
    for (QPushButton* cmd : {cmdAdicionar, cmdAlterar, cmdRemover})
        cmd->setEnabled(bSetor && !m_bRevisaoFechada);
}

void frmCadEstudoMembros::showEvent(QShowEvent* event) {
    // Centred on the main window, as the wizard is: at the screen's corner it covered the menu.
    if (!posicionada_) {
        // Only the first showing places the window; later ones leave it where the user moved it.
        posicionada_ = true;
        const QWidget* dono = parentWidget() ? parentWidget() : mdiPrincipal::Instancia();
        JanelaPequena::CentralizaNaTela(*this, dono);
    }
    QDialog::showEvent(event);
}

bool frmCadEstudoMembros::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Read again at each activation, since the revision's state may have changed while another
        // window was in front.
        m_bRevisaoFechada = gEstudo && Estudo() && gEstudo->VerificaRevisaoZeroFechada();
        HabilitaBotoes();
    }
    return QDialog::event(event);
}

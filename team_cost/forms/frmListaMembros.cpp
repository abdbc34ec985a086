#include "team_cost/forms/frmListaMembros.h"

#include "data/ModelsDatabase.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "team_cost/forms/ListaMembrosView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmListaMembros::frmListaMembros(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmListaMembros"));
    setWindowTitle(QStringLiteral("Lista de membros presentes no ZUV-KEL"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    move(0, 0);

    lvwMembros = new QTreeWidget(this);
    lvwMembros->setObjectName(QStringLiteral("lvwMembros"));
    lista_membros::Configura(*lvwMembros, QStringLiteral("Membro"));
    const lista_membros::Botoes botoes = lista_membros::CriaBotoes(this);
    cmdAdicionar = botoes.cmdAdicionar;
    cmdAlterar = botoes.cmdAlterar;
    cmdRemover = botoes.cmdRemover;
    cmdSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* lateral = new QVBoxLayout;
    lateral->addWidget(cmdAdicionar);
    lateral->addWidget(cmdAlterar);
    lateral->addWidget(cmdRemover);
    lateral->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lvwMembros, 1);
    meio->addLayout(lateral);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdSalvar);
    rodape->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(meio, 1);
    raiz->addLayout(rodape);
    resize(720, 420);

    connect(cmdAdicionar, &QPushButton::clicked, this,
            [this] { lista_membros::Novo(*lvwMembros, this); });
    connect(cmdAlterar, &QPushButton::clicked, this,
            [this] { lista_membros::Editar(*lvwMembros, this); });
    connect(lvwMembros, &QTreeWidget::itemDoubleClicked, this,
            [this] { lista_membros::Editar(*lvwMembros, this); });
    connect(cmdRemover, &QPushButton::clicked, this,
            [this] { lista_membros::Remover(*lvwMembros); });
    connect(cmdSalvar, &QPushButton::clicked, this, [this] {
        bool ok = false;
        {
            zk::ui::Hourglass ampulheta;
            ok = SalvaListaMembros();
        }
        if (!ok) {
            // The list stays as the user left it, to try again or to leave.
            zk::ui::MsgBox(QStringLiteral("Não foi possível salvar a Lista de Membros."),
                           zk::ui::vbCritical, QString::fromLatin1(zk::ui::kAppTitle));
            return;
        }
        accept();
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);

    zk::ui::Hourglass ampulheta;
    CarregaMembros();
}

void frmListaMembros::CarregaMembros() {
    lista_membros::PreencheDaListaGlobal(*lvwMembros);
}

bool frmListaMembros::SalvaListaMembros() {
    cls_Database* db = ModelsDatabase();
    return db && mod_Membros::SalvaListaMembros(*db, lista_membros::Membros(*lvwMembros));
}

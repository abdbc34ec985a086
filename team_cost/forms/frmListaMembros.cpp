/*
 * Runs the modal editor of the stored member list. The constructor takes the list and its buttons
 * from the shared editor builder and fills the list from the global one. Salvar hands what the
 * list then shows to mod_Membros, and the dialog closes as accepted only when that save worked.
 */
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

    const lista_membros::Editor e = lista_membros::MontaEditor(*this, nullptr, 0);
    lvwMembros = e.lvwMembros;
    cmdAdicionar = e.cmdAdicionar;
    cmdAlterar = e.cmdAlterar;
    cmdRemover = e.cmdRemover;
    cmdSalvar = e.cmdSalvar;
    cmdFechar = e.cmdFechar;

    connect(cmdSalvar, &QPushButton::clicked, this, [this] {
        bool ok = false;
        {
            // The hourglass lives in this inner scope so that it is gone before the message box
            // below can open.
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
    FiltroEnterEsc::Instalar(*this);

    zk::ui::Hourglass ampulheta;
    CarregaMembros();
}

void frmListaMembros::CarregaMembros() {
    lista_membros::PreencheDaListaGlobal(*lvwMembros);
}

bool frmListaMembros::SalvaListaMembros() {
    cls_Database* db = ModelsDatabase();
    // Without a models database the && stops before the pointer is used, and the save counts as
    // failed.
    return db && mod_Membros::SalvaListaMembros(*db, lista_membros::Membros(*lvwMembros));
}

/*
 * Lists the open study's conformity values in two columns, code first and description second, and
 * builds the panel text from those same columns. ChaveGuia reads the template key from the study's
 * database, while the rows come from mod_CHECKLIST, which finds that key for itself.
 */
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasCHECKLIST.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "platform/ui/UiHandler.h"

#include <QTreeWidget>

frmEstudoGuiasCHECKLIST::frmEstudoGuiasCHECKLIST(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuiasCHECKLIST"), parent) {
    setWindowTitle(QStringLiteral("Conformidades Presentes no Estudo"));
    lvwGuia->setColumnCount(2);
    lvwGuia->setHeaderLabels({QStringLiteral("Conformidade"), QStringLiteral("Descrição")});
    lvwGuia->setColumnWidth(0, 100);
}

QString frmEstudoGuiasCHECKLIST::ChaveGuia() const {
    if (!gEstudo || !gEstudo->Database)
        return {};
    return gEstudo->Database->GetField(QStringLiteral("cote_pkey"),
                                       QStringLiteral("Conformidade_Template"), QString());
}

void frmEstudoGuiasCHECKLIST::CarregaPalavras() {
    // Emptying the list first lets a second call refill it without doubling the rows.
    lvwGuia->clear();
    zk::ui::Hourglass ampulheta;
    for (const mod_CHECKLIST::Conformidade& c : mod_CHECKLIST::CarregaConformidadesEstudo())
        new QTreeWidgetItem(lvwGuia, {c.valor, c.descricao});
}

// A row with "A" and "Atende" gives "A: Atende".
QString frmEstudoGuiasCHECKLIST::TextoPainel(const QTreeWidgetItem& item) const {
    return item.text(0) + QStringLiteral(": ") + item.text(1);
}

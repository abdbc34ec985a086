/*
 * Lets the user pick guide entries into a text, with two lists for the deviation column and one
 * for causes or events. Mostra sets the inputs, runs the form modally and returns its text.
 * PreparaGuias and CarregaGuias branch on the same two tests, so the lists shown are the lists
 * filled; any other pCampo changes and fills nothing.
 */
#include "methodologies/hazop/forms/frmGuias.h"

#include "methodologies/hazop/TipoCampoHazop.h"
#include "platform/ui/UiHandler.h"

#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

namespace {

bool DoisBancos(int pCampo) {
    return pCampo == 1 || pCampo == 2;
}
bool UmBanco(int pCampo) {
    return pCampo == 3 || pCampo == 4;
}

} // namespace

frmGuias::frmGuias(QWidget* parent)
    : SeletorGuias(QStringLiteral("frmGuias"), QStringLiteral("Guias para HAZOP"), 2, parent) {}

// The result pairs the pCampo for Mostra with the column type whose key the caller has to find: 99
// gives 1 and DesvioPerigo. A pCampo of 2 does not come from here, but the form treats it like 1.
std::optional<frmGuias::Operacao> frmGuias::DaOperacao(int iOperacao) {
    switch (iOperacao) {
    case 99:
        return Operacao{1, TipoCampoHazop::DesvioPerigo};
    case 100:
        return Operacao{3, TipoCampoHazop::Causas};
    case 101:
        return Operacao{4, TipoCampoHazop::Eventos};
    default:
        return std::nullopt;
    }
}

std::optional<QString> frmGuias::Mostra(int pCampo, const QString& psPkeyCampo,
                                        const QString& psTexto, QWidget* parent) {
    frmGuias form(parent);
    form.pCampo = pCampo;
    form.psPkeyCampo = psPkeyCampo;
    form.psTexto = psTexto;
    zk::ui::ShowModal(form);
    // An absent result means the user gave up, which differs from an accepted text that happens to
    // be empty.
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

void frmGuias::PreparaGuias() {
    if (DoisBancos(pCampo)) {
        panGuia1->setText(QStringLiteral("Parâmetro"));
        panGuia2->setText(QStringLiteral("Palavra - Guia"));
        fraGuia2->setVisible(true);
    } else if (UmBanco(pCampo)) {
        panGuia1->setText(pCampo == 3 ? QStringLiteral("Banco de Causas")
                                      : QStringLiteral("Banco de Eventos e Consequências"));
        // The first list takes the whole width of the text box.
        fraGuia2->setVisible(false);
    }
}

void frmGuias::CarregaGuias() {
    if (DoisBancos(pCampo)) {
        // A bank's key is the column key plus its number: column K gives "K1" for parameters and
        // "K2" for guide words, as numbered in cls_Hazop::CriaGuias.
        PreencheGuias(*lvwGuia1, psPkeyCampo + u'1');
        PreencheGuias(*lvwGuia2, psPkeyCampo + u'2');
    } else if (UmBanco(pCampo)) {
        PreencheGuias(*lvwGuia1, psPkeyCampo + u'1');
    }
}

void frmGuias::PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia) {
    PreencheLista(lista, sChaveGuia);
}

QString frmGuias::Sufixo(const QTreeWidget& lista) const {
    // Causes and events each end a paragraph of their own; parameters and guide words are
    // strung on one line.
    if (&lista == lvwGuia1 && UmBanco(pCampo))
        return QStringLiteral(" \n\n");
    return QStringLiteral(" ");
}

/*
 * Fits the general guide picker to PHA: a bank number and a cell's text go in, and the edited text
 * or nothing comes out. Mostra sets both on the form before Resultado runs it, because the
 * overrides read pCampo to choose the caption and the entries.
 */
#include "methodologies/pha/forms/frmGuiasPHA.h"

#include "data/cls_Estudo.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/cls_Pha.h"

#include <QLabel>

namespace {

// By TipoGuiaPHA - 1: the caption of the list.
constexpr const char* kTitulos[] = {"Perigo / Evento Indesejável", "Causas", "Consequências",
                                    "Perigo", "Evento Indesejável"};

} // namespace

frmGuiasPHA::frmGuiasPHA(QWidget* parent)
    : SeletorGuias(QStringLiteral("frmGuiasPHA"), QStringLiteral("Guias para PHA"), 1, parent,
                   {.bEnterAvancaNaCaixa = true, .bEscVoltaForaDaCaixa = true}) {}

std::optional<QString> frmGuiasPHA::Mostra(int pCampo, const QString& psTexto, QWidget* parent) {
    frmGuiasPHA form(parent);
    form.pCampo = pCampo;
    form.psTexto = psTexto;
    return Resultado(form);
}

// The range check guards the array access, so kTitulos needs an entry for each bank up to kGuias.
// Bank 2 reads index 1, "Causas".
QString frmGuiasPHA::TituloGuia(int pCampo) {
    if (pCampo < TipoCampoPHA::GuiaPerigoEvento || pCampo > TipoCampoPHA::kGuias)
        return {};
    return QString::fromUtf8(kTitulos[pCampo - 1]);
}

// Goes from bank to column number, then to the column's key in the open study. A column key "ABC"
// gives the bank key "ABC1". No open study, a bank without a column or a blank column key gives an
// empty text.
QString frmGuiasPHA::ChaveGuia(int pCampo) {
    const int iCampo = TipoCampoPHA::CampoDaGuia(pCampo);
    cls_Pha* pha = gEstudo ? gEstudo->Estudo_PHA.get() : nullptr;
    if (iCampo == 0 || !pha)
        return {};
    const QString sColuna = pha->RetornaPkeyCampo(iCampo).trimmed();
    return sColuna.isEmpty() ? QString() : sColuna + u'1';
}

void frmGuiasPHA::PreparaGuias() {
    panGuia1->setText(TituloGuia(pCampo));
}

void frmGuiasPHA::CarregaGuias() {
    PreencheGuias(*lvwGuia1, ChaveGuia(pCampo));
}

void frmGuiasPHA::PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia) {
    PreencheLista(lvwGuia, sPkeyGuia);
}

QString frmGuiasPHA::Sufixo(const QTreeWidget&) const {
    // Each entry ends a paragraph of its own.
    return QStringLiteral("\n\n");
}
